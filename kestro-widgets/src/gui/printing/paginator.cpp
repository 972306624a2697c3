#include "kestro/gui/printing/paginator.hpp"

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/overloaded.hpp"
#include "kestro/base/text.hpp"

namespace kestro::printing {
namespace {

constexpr double kRuleHeight = 1.0;

struct Size {
    double width;
    double height;
};

/// With the caption, and before it is fitted to the page.
Size image_size(const DocBlock::Image& block, double content_width) {
    const auto points = [](std::uint32_t pixels) { return pixels * 72.0 / 150.0; };
    const double natural = points(block.image.width);
    const double width = block.width_pt.value_or(std::min(natural, content_width));
    return {width, points(block.image.height) * (natural != 0 ? width / natural : 1.0) + block.caption_height()};
}

template <typename T>
std::vector<T> move_out(std::vector<T>& items, std::size_t first, std::size_t count) {
    const auto begin = std::make_move_iterator(items.begin()) + static_cast<std::ptrdiff_t>(first);
    return {begin, begin + static_cast<std::ptrdiff_t>(count)};
}

/// The pages so far, and the cursor: the y at which the next piece starts.
class Flow {
public:
    Flow(const PrintDocument& document, const PageSetup& setup)
        : document_(document),
          layout_{.setup = setup},
          left_(setup.margins.left),
          width_(setup.content_width()),
          height_(setup.content_height()),
          top_(setup.margins.top + setup.header_height),
          bottom_(top_ + height_) {}

    PrintLayout run() && {
        new_page();
        for (; block_ < document_.blocks.size(); ++block_) {
            std::visit([this](const auto& block) { flow(block); }, document_.blocks[block_].content);
        }
        if (layout_.pages.size() > 1 && layout_.pages.back().blocks.empty()) {
            layout_.pages.pop_back();
        }
        for (PrintPage& page : layout_.pages) {
            page.header = expand_page_template(document_.header, page.index, layout_.pages.size(), document_.title);
            page.footer = expand_page_template(document_.footer, page.index, layout_.pages.size(), document_.title);
        }
        return std::move(layout_);
    }

private:
    bool page_is_empty() const { return !(cursor_ > top_); }

    void new_page() {
        layout_.pages.push_back({.index = layout_.pages.size()});
        cursor_ = top_;
    }

    void make_room(double height) {
        if (!page_is_empty() && cursor_ + height > bottom_) {
            new_page();
        }
    }

    void space_before(double space) {
        if (!page_is_empty()) {
            cursor_ += space;
            if (cursor_ >= bottom_) {
                new_page();
            }
        }
    }

    PlacedBlock& place(std::string_view kind, double height) {
        std::vector<PlacedBlock>& blocks = layout_.pages.back().blocks;
        blocks.push_back({.kind = kind, .block = block_, .x = left_, .y = cursor_, .width = width_, .height = height});
        cursor_ += height;
        return blocks.back();
    }

    PlacedBlock& place_whole(std::string_view kind, double height) {
        make_room(height);
        return place(kind, height);
    }

    /// How much of a block must stay on the page of the heading before it.
    double first_part(const DocBlock& block) const {
        return std::visit(
            Overloaded{
                [](const DocBlock::Paragraph& paragraph) { return 2 * paragraph.line_height; },
                [&](const DocBlock::Table& table) {
                    const TableLayout measured = layout_table_rows(table, width_);
                    return measured.header_row_height + (measured.rows.empty() ? 0.0 : measured.rows[0].height);
                },
                [&](const DocBlock::Chart& chart) { return std::min(chart.height, height_); },
                [&](const DocBlock::Image& image) { return std::min(image_size(image, width_).height, height_); },
                [&](const DocBlock::Rule&) { return std::min(kRuleHeight, height_); },
                [&](const DocBlock::Spacer& spacer) { return std::min(spacer.height, height_); },
                [](const DocBlock::PageBreak&) { return 0.0; },
            },
            block.content);
    }

    /// How many of the remaining lines go on this page, leaving no single line at the foot of this page or the head
    /// of the next where that can be helped.
    std::size_t lines_to_take(std::size_t remaining, double line_height) const {
        const auto fitting = saturate_cast<std::size_t>((bottom_ - cursor_) / line_height);
        if (remaining <= fitting) {
            return remaining;
        }
        const bool widow = remaining - fitting == 1;
        if (widow && fitting > 2) {
            return fitting - 1;
        }
        return !page_is_empty() && (widow || fitting == 1) ? 0 : fitting;
    }

    void flow(const DocBlock::Paragraph& paragraph) {
        space_before(paragraph.space_before);
        Lines lines = wrap_text(paragraph.text, width_, paragraph.font_size, paragraph.bold);
        if (paragraph.heading_level && block_ + 1 < document_.blocks.size()) {
            make_room(static_cast<double>(lines.size()) * paragraph.line_height + paragraph.space_after +
                      first_part(document_.blocks[block_ + 1]));
        }
        for (std::size_t next = 0; next < lines.size();) {
            if (next > 0 || (!page_is_empty() && lines_to_take(lines.size(), paragraph.line_height) == 0)) {
                new_page();
            }
            std::size_t count = lines_to_take(lines.size() - next, paragraph.line_height);
            if (count == 0) {
                count = 1;
                layout_.warnings.push_back(
                    fmt::format("text line {} taller than a page; placed overflowing", next + 1));
            }
            PlacedBlock& piece =
                place(paragraph.heading_level ? "heading" : "text", static_cast<double>(count) * paragraph.line_height);
            piece.lines = move_out(lines, next, count);
            piece.continued = next > 0;
            next += count;
        }
        cursor_ += paragraph.space_after;
    }

    void flow(const DocBlock::Table& table) {
        space_before(table.space_before);
        TableLayout measured = layout_table_rows(table, width_);
        double total = measured.header_row_height;
        for (const RowLayout& row : measured.rows) {
            total += row.height;
        }
        if (table.keep_together && total <= height_) {
            make_room(total);
        }
        for (std::size_t next = place_rows(measured, 0, true); next < measured.rows.size();) {
            new_page();
            next += place_rows(measured, next, table.repeat_header);
        }
        cursor_ += table.space_after;
    }

    /// Places one piece of a table and returns how many rows it took.
    std::size_t place_rows(TableLayout& table, std::size_t first, bool with_header) {
        const double header = with_header ? table.header_row_height : 0.0;
        double body = 0.0;
        const auto overflows = [&](std::size_t row) {
            return cursor_ + header + body + table.rows[row].height > bottom_;
        };
        if (first < table.rows.size() && overflows(first)) {
            if (!page_is_empty()) {
                new_page();
            }
            if (overflows(first)) {
                layout_.warnings.push_back(
                    fmt::format("table row {} taller than a page; placed overflowing", first + 1));
            }
        }
        std::size_t end = first;
        for (; end < table.rows.size() && (end == first || !overflows(end)); ++end) {
            body += table.rows[end].height;
        }
        PlacedBlock& piece = place("table", header + body);
        piece.rows = move_out(table.rows, first, end - first);
        piece.header_cells = with_header ? std::optional(table.header_cells) : std::nullopt;
        piece.header_row_height = header;
        piece.continued = first > 0;
        return end - first;
    }

    void flow(const DocBlock::Chart& chart) {
        space_before(chart.space_before);
        if (chart.height > height_) {
            layout_.warnings.emplace_back("chart height clamped to page content");
        }
        place_whole("chart", std::min(chart.height, height_));
        cursor_ += chart.space_after;
    }

    void flow(const DocBlock::Image& image) {
        space_before(image.space_before);
        Size size = image_size(image, width_);
        if (size.width > width_ || size.height > height_) {
            const double scale = std::min(width_ / size.width, height_ / size.height);
            size = {size.width * scale, size.height * scale};
            layout_.warnings.push_back(fmt::format("image scaled to {}x{}pt to fit page", format_whole(size.width),
                                                   format_whole(size.height)));
        }
        PlacedBlock& piece = place_whole("image", size.height);
        piece.x = left_ + (width_ - size.width) / 2;
        piece.width = size.width;
        cursor_ += image.space_after;
    }

    void flow(const DocBlock::Rule& rule) {
        space_before(rule.space_before);
        place_whole("rule", kRuleHeight);
        cursor_ += rule.space_after;
    }

    void flow(const DocBlock::Spacer& spacer) {
        space_before(0.0);
        place_whole("spacer", spacer.height);
    }

    void flow(DocBlock::PageBreak /*page_break*/) {
        if (!layout_.pages.back().blocks.empty()) {
            new_page();
        }
    }

    const PrintDocument& document_;
    PrintLayout layout_;
    double left_;
    double width_;
    double height_;
    double top_;
    double bottom_;
    double cursor_ = 0.0;
    std::size_t block_ = 0;
};

}  // namespace

std::string PrintLayout::summary() const {
    return fmt::format("{} pages, {}, {} warning(s)", pages.size(), setup.summary(), warnings.size());
}

PrintLayout paginate(const PrintDocument& document, const std::optional<PageSetup>& setup) {
    return Flow(document, setup ? *setup : document.setup).run();
}

Result<std::vector<std::size_t>> parse_page_range(const std::optional<std::string>& selection, std::size_t page_count) {
    std::vector<bool> selected(page_count, !selection);
    bool outside = false;
    for (const std::string_view piece : split(selection ? std::string_view(*selection) : "", ',')) {
        const std::string_view item = trim(piece);
        if (item.empty()) {
            continue;
        }
        const std::size_t dash = item.find('-');
        const auto first = parse_int<std::int64_t>(trim(item.substr(0, dash)));
        const auto last = dash == std::string_view::npos ? first : parse_int<std::int64_t>(trim(item.substr(dash + 1)));
        if (!first || !last || *last < *first) {
            return failure(fmt::format("bad page range {}", quote(item)));
        }
        outside = outside || *first < 1 || std::cmp_greater(*last, page_count);
        if (!outside) {
            std::fill(selected.begin() + *first - 1, selected.begin() + *last, true);
        }
    }
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < page_count; ++i) {
        if (selected[i]) {
            indices.push_back(i);
        }
    }
    if (selection && (outside || indices.empty())) {
        return failure(fmt::format("page range {} outside 1..{}", quote(*selection), page_count));
    }
    return indices;
}

}  // namespace kestro::printing
