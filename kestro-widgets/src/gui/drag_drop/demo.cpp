/*
 * Draws a card that shows a drag in mid-flight. A real controller is built on each call, given one
 * source and one target, and fed a press and a move but no release, so nothing is dropped. The
 * drawing then reads its hover state. The registered areas are fixed coordinates for the simulated
 * pointer and are independent of where the boxes appear on the page.
 */
#include "kestro/gui/drag_drop/demo.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "kestro/gui/drag_drop/controller.hpp"

namespace kestro::drag_drop {
namespace {

// Serves as the dragged item, the drag label and the row drawn in the source box.
constexpr const char* kItem = "GtkButton";

DragSource demo_source() {
    const auto make_payload = [](double /*x*/, double /*y*/) { return list_items_payload({kItem}, "left"); };
    return DragSource("left", {0, 0, 200, 200}, make_payload).label(kItem);
}

/// A list of three rows that adds what is dropped on it to `dropped`.
DropTarget demo_target(std::vector<std::string>& dropped) {
    // The callback holds a reference, so the vector must outlive the target.
    DropTarget target("right", {300, 0, 200, 200}, [&dropped](const DropEvent& event) {
        const std::vector<std::string> items = event.read_items();
        dropped.insert(dropped.end(), items.begin(), items.end());
        return true;
    });
    target.accepts = {kMimeListItems, clipboard::kMimeUriList, clipboard::kMimeCopiedFiles, clipboard::kMimeTextUtf8,
                      clipboard::kMimeUtf8String};
    // Three rows of 24 from the top of the area: y = 60 gives 60 / 24 = 2.5, below the cap of 3.
    target.slot_at = [](double /*x*/, double y) { return drop_slot_at(y, 0, 24, 3); };
    return target;
}

void draw_source_box(Painter& painter, const PanelPalette& palette, const Rect& box) {
    stroke_box(painter, box, palette.border);
    draw_text_clipped(painter, box.x + 8, box.y + 14, "source: left", palette.text_muted, box.width - 12);
    fill_box(painter, {box.x + 6, box.y + 24, box.width - 12, 20}, palette.selection);
    draw_text_clipped(painter, box.x + 12, box.y + 38, kItem, palette.text, box.width - 24);
}

void draw_target_box(Painter& painter, const PanelPalette& palette, const Rect& box, bool accepted) {
    stroke_box(painter, box, accepted ? palette.success : palette.border);
    draw_text_clipped(painter, box.x + 8, box.y + 14, "target: right (hover)", palette.text_muted, box.width - 12);
    draw_text_clipped(painter, box.x + 8, box.y + 38, "drop here", palette.text_muted, box.width - 24);
    fill_box(painter, {box.x + 4, box.y + 48, box.width - 8, 2}, palette.accent);
}

void draw_negotiation(Painter& painter, const PanelPalette& palette, const Rect& page, int baseline,
                      const DropEvent& hover) {
    const std::string badge = fmt::format("{} via {}", effect_name(hover.effect), hover.mime.value_or("(none)"));
    // The result of draw_tag moves the hint along, so its start follows the badge, whose text
    // varies in length.
    const int hint_offset = 26 + draw_tag(painter, page.x + 18, baseline, badge, palette.selection, palette.text);
    draw_text_clipped(painter, page.x + hint_offset, baseline, "valid hover, release drops", palette.text_muted,
                      std::max(page.width, 20) - 18 - hint_offset);
}

}  // namespace

void drag_drop_page(Painter& painter, const PanelPalette& palette, const Rect& page) {
    // Declared before the controller, and so destroyed after it, because the target registered
    // there refers to this vector.
    std::vector<std::string> dropped;
    DragController drag;
    drag.registry.add_source(demo_source());
    drag.registry.add_target(demo_target(dropped));
    // The point lies in the source's area, and the button is the primary one, without which no
    // gesture starts.
    drag.pointer_down(10, 10, 1);
    // Travels 390 across, far beyond the threshold, and ends inside the target, which spans 300 to
    // 500. This one call both starts the drag and fills the hover.
    drag.pointer_move(400, 60, false, false);

    const int top =
        draw_card(painter, palette, page, "4 Drag-and-drop", "8px threshold, MIME+effect negotiation, Escape cancels");
    // Two columns with a gap of 12: for an inner width of 400, half is 200, so the boxes are 194
    // wide and run from 10 to 204 and from 216 to 410.
    const int half = inner_width(page) / 2;
    draw_source_box(painter, palette, {page.x + 10, top - 14, half - 6, 92});
    draw_target_box(painter, palette, {page.x + half + 16, top - 14, half - 6, 92}, drag.hover_accepted());
    if (drag.hover()) {
        // The boxes end at top - 14 + 92 = top + 78, which puts this baseline 30 below them.
        draw_negotiation(painter, palette, page, top + 108, *drag.hover());
    }
}

}  // namespace kestro::drag_drop
