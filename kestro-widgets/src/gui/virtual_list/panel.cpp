#include "kestro/gui/virtual_list/panel.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"

namespace kestro::virtual_list {
namespace {

constexpr double kMinRowHeight = 13.0;
constexpr double kMaxRowHeight = 96.0;
constexpr double kHeightAroundViewport = 118.0;
constexpr int kMinRowStep = 16;
constexpr int kMaxRowStep = 48;
constexpr int kTrackLength = 88;
constexpr double kMinThumbLength = 6.0;

std::string subtitle(const VirtualList& list, RowRange range) {
    return fmt::format("lazy provider; visible {}..{} ({} materialized){}", range.first, range.end, range.size(),
                       list.query().empty() ? "" : "; query " + quote(list.query()));
}

std::string status(const VirtualList& list) {
    const std::size_t count = list.row_count();
    const std::string rows = count > 0 ? fmt::format("selected row {} of {}", list.selected + 1, count) : "0 rows";
    return rows + "; filter scan O(total), draw O(visible)";
}

void draw_count_tag(Painter& painter, const PanelPalette& palette, const Rect& rect, std::size_t count) {
    const std::string text = group_digits(std::to_string(count)) + " rows";
    // From a million rows on, the tag moves left to stay on the card.
    const int inset = std::max(120, estimated_text_width(text) + 24);
    draw_tag(painter, rect.right() - inset, rect.y + 22, text, palette.selection, palette.text);
}

/// Returns the baseline that follows the last row drawn.
int draw_rows(Painter& painter, const PanelPalette& palette, const Rect& rect, int baseline, VirtualList& list,
              RowRange range) {
    if (range.size() == 0) {
        draw_list_row(painter, palette, rect, baseline, "(no rows)", palette.text_muted);
        return baseline + 22;
    }
    const int step = std::clamp(saturate_cast<int>(list.row_height), kMinRowStep, kMaxRowStep);
    for (std::size_t position = range.first; position < range.end; ++position) {
        const SearchItem row = list.visible_row_at(position);
        if (baseline <= rect.bottom() - 28) {
            draw_list_row(painter, palette, rect, baseline, row.label(), palette.text, position == list.selected);
            baseline += step;
        }
    }
    return baseline;
}

void draw_scroll_bar(Painter& painter, const PanelPalette& palette, const Rect& track, const VirtualList& list) {
    const double content = list.row_height * static_cast<double>(list.row_count());
    const double share = content > 0.0 ? std::min(1.0, list.viewport / content) : 1.0;
    const double fraction = list.max_scroll() > 0.0 ? list.scroll / list.max_scroll() : 0.0;
    const int length = saturate_cast<int>(std::max(track.height * share, kMinThumbLength));
    const int offset = saturate_cast<int>(fraction * (track.height - length));
    fill_box(painter, track, palette.border);
    fill_box(painter, {track.x, track.y + offset, track.width, length}, palette.accent);
}

}  // namespace

void fit_to_panel(VirtualList& list, const Rect& rect, double row_height) {
    list.row_height = std::min(max_skip_nan(row_height, kMinRowHeight), kMaxRowHeight);
    list.viewport = std::max(list.row_height, rect.height - kHeightAroundViewport);
}

void draw_virtual_list(Painter& painter, const PanelPalette& palette, const Rect& rect, std::string_view title,
                       VirtualList& list, double row_height) {
    fit_to_panel(list, rect, row_height);
    list.clamp_view();
    const RowRange range = list.visible_range();
    list.last_drawn = range.size();
    ++list.draws;

    const int top = draw_card(painter, palette, rect, title, subtitle(list, range));
    draw_count_tag(painter, palette, rect, list.row_count());
    const int below_rows = draw_rows(painter, palette, rect, top, list, range);
    draw_scroll_bar(painter, palette, {rect.right() - 18, top, 6, kTrackLength}, list);
    draw_text_clipped(painter, rect.x + 16, std::min(rect.bottom() - 10, below_rows + 4), status(list),
                      palette.text_muted, saturating_sub(rect.width, 20));
}

}  // namespace kestro::virtual_list
