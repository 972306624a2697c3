#include "kestro/gui/virtual_list/virtual_list.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/misuse.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/gui/search/word_filter.hpp"

namespace kestro::virtual_list {
namespace {

/// The source must have that row.
std::string filter_text(const RowSource& source, std::size_t index) {
    if (const auto* lazy = std::get_if<Lazy>(&source)) {
        return lazy->text ? lazy->text(index) : lazy->provider(index).haystack();
    }
    return std::get<Rows>(source)[index].haystack();
}

}  // namespace

VirtualList::VirtualList(RowSource source) : source_(std::move(source)) {}

std::size_t VirtualList::source_count() const {
    if (const auto* lazy = std::get_if<Lazy>(&source_)) {
        return lazy->count;
    }
    const auto* rows = std::get_if<Rows>(&source_);
    return rows ? rows->size() : 0;
}

std::size_t VirtualList::row_count() const {
    return filtered_ ? filtered_->size() : source_count();
}

std::size_t VirtualList::source_index(std::size_t position) const {
    if (!filtered_) {
        return position;
    }
    require(position < filtered_->size(), "visible position out of range");
    return (*filtered_)[position];
}

SearchItem VirtualList::row_at(std::size_t index) {
    ++materialized;
    if (const auto* lazy = std::get_if<Lazy>(&source_)) {
        return lazy->provider(index);
    }
    require(std::holds_alternative<Rows>(source_), "row_at on empty virtual list");
    require(index < source_count(), "row index out of range");
    return std::get<Rows>(source_)[index];
}

SearchItem VirtualList::visible_row_at(std::size_t position) {
    return row_at(source_index(position));
}

std::size_t VirtualList::set_query(std::string query) {
    if (filtered_ && query == query_) {
        return row_count();
    }
    const auto selected_index = selected < row_count() ? std::optional(source_index(selected)) : std::nullopt;
    filtered_ = apply_filter(query);
    query_ = std::move(query);
    reselect(selected_index);
    return row_count();
}

std::optional<std::vector<std::size_t>> VirtualList::apply_filter(const std::string& query) {
    const search::WordFilter filter(query);
    if (filter.empty()) {
        return std::nullopt;
    }
    ++filter_runs;
    std::vector<std::size_t> kept;
    for (std::size_t index = 0, count = source_count(); index < count; ++index) {
        if (filter.matches(filter_text(source_, index))) {
            kept.push_back(index);
        }
    }
    return kept;
}

std::optional<std::size_t> VirtualList::filtered_position(std::size_t index) const {
    const auto found = std::ranges::lower_bound(*filtered_, index);
    if (found == filtered_->end() || *found != index) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - filtered_->begin());
}

void VirtualList::reselect(std::optional<std::size_t> index) {
    selected = index && filtered_ ? filtered_position(*index).value_or(0) : 0;
    if (selection) {
        std::erase_if(*selection,
                      [this](std::size_t row) { return filtered_ ? !filtered_position(row) : row >= source_count(); });
    }
    anchor = selected;
    scroll = 0.0;
    scroll_to_selected();
    on_select(*this);
}

void VirtualList::scroll_to_selected() {
    if (row_count() == 0 || !(viewport > 0.0)) {
        return;
    }
    const double top = static_cast<double>(selected) * row_height;
    if (scroll > top) {
        scroll = top;
    } else if (top + row_height > scroll + viewport) {
        scroll = top + row_height - viewport;
    }
    clamp_view();
}

double VirtualList::max_scroll() const {
    return max_skip_nan(0.0, static_cast<double>(row_count()) * row_height - viewport);
}

void VirtualList::clamp_view() {
    scroll = std::min(max_skip_nan(0.0, scroll), max_scroll());
    selected = std::min(selected, saturating_sub(row_count(), 1));
}

RowRange VirtualList::visible_range() const {
    if (!(viewport > 0.0)) {
        return {};
    }
    const auto position = [this](double rows) { return std::min(saturate_cast<std::size_t>(rows), row_count()); };
    return {position(std::floor(scroll / row_height)), position(std::ceil((scroll + viewport) / row_height))};
}

VirtualList numbered_virtual_list(std::size_t count) {
    return VirtualList(Lazy{count, [](std::size_t index) { return SearchItem{fmt::format("Row {}", index + 1)}; }});
}

}  // namespace kestro::virtual_list
