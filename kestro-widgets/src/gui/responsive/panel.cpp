/*
 * Paints one named scenario as a wireframe inside a card. The solved layout is looked up first
 * because the card's subtitle, the scale and the items all depend on it; the card then returns the
 * top of the free area, into which the container is fitted. A footer line reports hidden items and
 * the scale.
 */
#include "kestro/gui/responsive/panel.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/misuse.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/gui/responsive/demo.hpp"

#include "wireframe.hpp"

namespace kestro::responsive {
namespace {

// Kept free below the wireframe for the line drawn near the bottom of the bounds.
constexpr int kFooterHeight = 34;
constexpr int kMinWireframeHeight = 40;

void paint_items(Painter& painter, const PanelPalette& palette, const ResolvedLayout& layout, const Wireframe& frame) {
    for (const auto& [id, rect] : layout.rects) {
        const Rect box = frame.box(rect);
        // Under policies other than `Clip` the list names items that run past the container, so
        // the error colour marks those too, not just items that were cut.
        const bool clipped = std::ranges::find(layout.clipped, id) != layout.clipped.end();
        fill_box(painter, box, id == "main" ? palette.selection : palette.surface);
        stroke_box(painter, box, clipped ? palette.error : palette.border);
        if (box.width > Wireframe::kLabelThreshold && box.height > 16) {
            draw_text_clipped(painter, box.x + 4, box.bottom() - 4, id, palette.text, box.width - 8);
        }
    }
}

}  // namespace

void paint_responsive_panel(Painter& painter, const PanelPalette& palette, const Rect& bounds,
                            std::string_view scenario) {
    const std::optional<ResolvedLayout> layout = layout_scenario(scenario);
    // Has to precede the dereferences below, as an unknown name gives an empty optional.
    require(layout.has_value(), "scenario must be one of wide|medium|narrow");
    const double width = layout->container_width;
    const double height = layout->container_height;
    const int top =
        draw_card(painter, palette, bounds, "Responsive panel",
                  fmt::format("scenario={} {}px; {}", scenario, format_fixed(width, 0), layout_summary(*layout)));

    const int room_x = inner_width(bounds);
    // The lower limit keeps the scale positive when the bounds are too short for card and footer.
    const int room_y = std::max(bounds.bottom() - top - kFooterHeight, kMinWireframeHeight);
    // One factor for both axes keeps the proportions, and 1.0 prevents enlarging. A container of
    // 820 by 360 in a room of 410 by 300 gets min(0.83, 0.5, 1) = 0.5.
    const double scale = std::min({room_y / height, room_x / width, 1.0});
    const Wireframe frame{bounds.x + 10, top, scale, scale};
    stroke_box(painter, {frame.x, frame.y, saturate_cast<int>(width * scale), saturate_cast<int>(height * scale)},
               palette.accent);
    paint_items(painter, palette, *layout, frame);
    draw_list_row(painter, palette, bounds, bounds.bottom() - 12,
                  fmt::format("hidden={} scale={}", id_list_text(layout->hidden), format_fixed(scale, 2)),
                  palette.text_muted);
}

}  // namespace kestro::responsive
