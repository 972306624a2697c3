#include "kestro/spreadsheet/sheet_axis.hpp"

#include <algorithm>

#include "kestro/base/numbers.hpp"

namespace kestro {
namespace {

/// `index` itself, unless it is the first that is scrolled out.
int skip_scrolled(const SheetAxis& axis, int index) {
    return index == axis.frozen() ? index + axis.scroll : index;
}

}  // namespace

int SheetAxis::frozen() const {
    return std::min(wanted_frozen, count());
}

std::int64_t SheetAxis::offset_of(int index) const {
    std::int64_t offset = 0;
    for (int i = skip_scrolled(*this, 0); i < std::min(index, count()); i = skip_scrolled(*this, i + 1)) {
        offset += size_of(i);
    }
    return offset;
}

std::optional<int> SheetAxis::index_at(std::int64_t offset) const {
    for (int i = skip_scrolled(*this, 0); offset >= 0 && i < count(); i = skip_scrolled(*this, i + 1)) {
        offset -= size_of(i);
        if (offset < 0) {
            return i;
        }
    }
    return std::nullopt;
}

std::pair<int, int> SheetAxis::visible(int room) const {
    const int first = frozen() + scroll;
    const std::vector<Slot> shown = slots(room);
    return {first, shown.empty() ? first : std::max(first, shown.back().index + 1)};
}

std::vector<SheetAxis::Slot> SheetAxis::slots(int room) const {
    std::vector<Slot> shown;
    int offset = 0;
    for (int i = skip_scrolled(*this, 0); i < count() && offset < room; i = skip_scrolled(*this, i + 1)) {
        shown.push_back({i, offset, size_of(i)});
        offset = saturating_add(offset, size_of(i));
    }
    return shown;
}

void SheetAxis::scroll_into_view(int index, int room) {
    if (index < frozen()) {
        return;
    }
    scroll = std::min(scroll, index - frozen());
    while (index >= visible(room).second && scroll < count()) {
        ++scroll;
    }
}

}  // namespace kestro
