/*
 * Paints a dialog from back to front: the panel, then the title bar over it, then the children.
 * Whether a palette is current decides between the themed bar and a flat one in the style's own
 * colours.
 */
#include "kestro/archetypes/dialog.hpp"

#include <algorithm>

#include "kestro/paint/draw_text.hpp"

#include "archetypes/frame.hpp"

namespace kestro {
namespace {

constexpr int kTitleBarHeight = 20;

void paint_plain_title_bar(Painter& painter, const Style& style, const Rect& box, std::string_view title) {
    // The fill starts one pixel inside the border, so with box.y at 10 it covers rows 11 to 30 and
    // the divider lies at 31.
    const int divider = box.y + 1 + kTitleBarHeight;
    painter.set_color(style.bg);
    painter.fill_rect(box.x + 1, box.y + 1, box.width - 2, kTitleBarHeight);
    painter.set_color(style.border);
    painter.set_line_width(1);
    painter.draw_line(box.x, divider, box.right(), divider);
    draw_text_left(painter, style, box.x + 6, box.y + 2, box.y + 18, title);
}

void paint_themed_title_bar(Painter& painter, const Palette& palette, const Style& style, const Rect& box,
                            std::string_view title) {
    // A dialog 8 pixels wide or less still gets a face one pixel wide.
    draw_framed_face(painter, palette, box.x + 4, box.y + 4, std::max(box.width - 8, 1), kTitleBarHeight,
                     palette.surface);
    draw_text_left(painter, style, box.x + 10, box.y + 4, box.y + 22, title);
}

}  // namespace

void DialogWidget::paint(Painter& painter, const StyleSet& styles) {
    if (!is_visible()) {
        return;
    }
    const Style& style = styles.get(style_name());
    draw_panel(painter, style, bounds());
    if (const Palette* palette = current_palette()) {
        paint_themed_title_bar(painter, *palette, style, bounds(), text());
    } else {
        paint_plain_title_bar(painter, style, bounds(), text());
    }
    paint_children(painter, styles);
}

}  // namespace kestro
