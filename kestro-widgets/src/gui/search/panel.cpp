/*
 * Draws a search card: a query box, a count of matches and the rows that fit. The list supplies
 * the matches, the card's heading gives the first baseline, and the rows step down from there. The
 * count covers the matches found, including those cut off for lack of height.
 */
#include "kestro/gui/search/panel.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/gui/search/word_filter.hpp"

namespace kestro::search {
namespace {

constexpr int kCountWidth = 90;
constexpr int kRowStep = 22;
constexpr int kMaxRows = 24;
constexpr int kHeightAroundRows = 92;

void draw_query_box(Painter& painter, const PanelPalette& palette, const Rect& rect, int baseline,
                    std::string_view query, std::string_view placeholder) {
    const int width = inner_width(rect);
    stroke_box(painter, {rect.x + 10, baseline - 14, width, 22}, palette.accent);
    const std::string text = query.empty() ? std::string(placeholder) : fmt::format("> {}|", query);
    const Rgb color = query.empty() ? palette.text_muted : palette.text;
    // The count shares this baseline at the right, so the text gives up `kCountWidth` to keep
    // clear of it.
    draw_text_clipped(painter, rect.x + 18, baseline, text, color, width - kCountWidth);
}

// Raising the height to 92 first keeps the room from going negative. A height of 200 leaves 108,
// and 108 / 22 gives 4 rows; a card too short for one still gets one.
std::size_t rows_that_fit(int height) {
    const int room = std::max(height, kHeightAroundRows) - kHeightAroundRows;
    return static_cast<std::size_t>(std::clamp(room / kRowStep, 1, kMaxRows));
}

// Ranges come from the name alone, so an item matched through its description or keywords shows a
// plain label. Otherwise the first range is shown, its end exclusive: "chart" in "StockLineChart"
// gives 9-14.
std::string row_text(const SearchItem& item, std::string_view query) {
    const std::vector<MatchRange> ranges = match_ranges(item.name, query);
    if (ranges.empty()) {
        return item.label();
    }
    return fmt::format("{}  [match {}-{}]", item.label(), ranges.front().start, ranges.front().end);
}

}  // namespace

void draw_search_filter(Painter& painter, const PanelPalette& palette, const Rect& rect, std::string_view title,
                        std::string_view subtitle, std::string_view placeholder, const SearchFilterList& list) {
    const std::vector<const SearchItem*> matches = list.matches();
    const int top = draw_card(painter, palette, rect, title, subtitle);
    draw_query_box(painter, palette, rect, top, list.query, placeholder);

    const std::string count = fmt::format("{} of {}", matches.size(), list.items.size());
    // Subtracting the estimated width makes the count end about 18 units from the right edge,
    // however many digits it has.
    const int count_x = rect.right() - 18 - estimated_text_width(count);
    draw_text_clipped(painter, count_x, top, count, palette.text_muted, kCountWidth);

    int baseline = top + 26;
    if (matches.empty()) {
        draw_list_row(painter, palette, rect, baseline, "(no matches)", palette.text_muted);
    }
    // Rows past the limit are dropped without scrolling, so a selection beyond it highlights
    // nothing.
    const std::size_t shown = std::min(matches.size(), rows_that_fit(rect.height));
    for (std::size_t row = 0; row < shown; ++row, baseline += kRowStep) {
        const std::string text = row_text(*matches[row], list.query);
        draw_list_row(painter, palette, rect, baseline, text, palette.text, row == list.selected);
    }
}

}  // namespace kestro::search
