/*
 * Draws a page card with a dock layout in it: draw_card returns where the free area starts, the
 * layout is arranged in what remains, and a box is painted for each group, docked or floating.
 * Boxes are looked up by group id, so those ids have to be unique. Coordinates saturate on the way
 * to int instead of overflowing.
 */
#include "kestro/gui/docking/panel.hpp"

#include <algorithm>

#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"

namespace kestro::docking {
namespace {

constexpr int kHeaderHeight = 18;
constexpr int kTextInset = 4;
constexpr int kTitleBaseline = 13;
// Offsets from the top of the box. The loop in draw_group needs them ascending, and their count
// caps the body lines shown.
constexpr int kBodyBaselines[] = {34, 49, 64, 79};

Rect to_pixels(const RectF& area) {
    return {saturate_cast<int>(area.x), saturate_cast<int>(area.y), saturate_cast<int>(area.width),
            saturate_cast<int>(area.height)};
}

std::string joined_titles(const TabGroup& group) {
    std::vector<std::string_view> titles;
    for (const PanelSpec& panel : group.panels) {
        titles.push_back(panel.title);
    }
    return join(titles, " | ");
}

void draw_group_text(Painter& painter, const Rect& box, int baseline, std::string_view text, Rgb color) {
    draw_text_clipped(painter, saturating_add(box.x, kTextInset), saturating_add(box.y, baseline), text, color,
                      saturating_sub(box.width, 2 * kTextInset));
}

void draw_group(Painter& painter, const PanelPalette& palette, const Rect& box, const TabGroup& group) {
    fill_box(painter, box, palette.surface);
    stroke_box(painter, box, palette.border);
    fill_box(painter, {box.x, box.y, box.width, kHeaderHeight}, palette.selection);
    draw_group_text(painter, box, kTitleBaseline, joined_titles(group), palette.text);

    const std::vector<std::string>& body = group.active_panel().body;
    const std::size_t count = std::min(body.size(), std::size(kBodyBaselines));
    // Stops at the first baseline outside the box: a height of 60 shows the lines at 34 and 49.
    for (std::size_t i = 0; i < count && kBodyBaselines[i] < box.height; ++i) {
        draw_group_text(painter, box, kBodyBaselines[i], body[i], palette.text_muted);
    }
}

}  // namespace

void draw_dock_page(Painter& painter, const PanelPalette& palette, const Rect& bounds, std::string_view title,
                    std::string_view subtitle, DockLayout& layout) {
    const int top = draw_card(painter, palette, bounds, title, subtitle);
    const double width = std::max(bounds.width - 20.0, 0.0);
    // Keeps 12 free at the bottom: bounds 300 high, with top 50 below their upper edge, leave 238.
    // The result is at least 40, even where that overruns the card.
    const double height = std::max(bounds.height - 12.0 - (top - bounds.y), 40.0);
    const DockGeometry geometry = layout.layout(bounds.x + 10.0, top, width, height);
    for (const TabGroup* group : layout.groups()) {
        draw_group(painter, palette, to_pixels(geometry.groups.at(group->id)), *group);
    }
}

}  // namespace kestro::docking
