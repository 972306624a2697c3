/*
 * Holds the drawing that the archetypes share. With a current palette, faces are shapes with
 * gradients, borders and shadows; without one they are flat panels and lines in the style's
 * colours. A widget's frame is its face, then a focus ring if it has the focus, then the caption,
 * since later steps cover earlier ones.
 */
#include "archetypes/frame.hpp"

#include <algorithm>
#include <utility>

#include "kestro/base/numbers.hpp"
#include "kestro/paint/draw_text.hpp"
#include "kestro/paint/geometry.hpp"

namespace kestro {
namespace {

// Disabled wins over pressed, and pressed over hovered.
FaceState face_state(const WidgetBase& base) {
    if (!base.enabled) {
        return FaceState::Disabled;
    }
    if (base.pressed) {
        return FaceState::Pressed;
    }
    return base.hovered ? FaceState::Hover : FaceState::Normal;
}

void paint_plain_face(Painter& painter, Style style, const WidgetBase& base) {
    if (base.pressed) {
        // The style is a copy, so the swap ends with this call. The focus rectangle below then
        // takes the former fill colour and stands out from the pressed face.
        std::swap(style.bg, style.border);
    }
    draw_panel(painter, style, base.bounds());
    if (base.focused) {
        painter.set_color(style.border);
        painter.set_line_width(1);
        painter.draw_rect(base.x + 3, base.y + 3, base.width - 6, base.height - 6);
    }
}

}  // namespace

Rgb backdrop_or_background(const Palette& palette) {
    return backdrop_color().value_or(palette.background);
}

void draw_panel(Painter& painter, const Style& style, const Rect& box) {
    draw_panel(painter, style, box.x, box.y, box.right(), box.bottom());
}

void draw_accent_ring(Painter& painter, const Palette& palette, const Style& style, const Rect& box, int inset) {
    ShapeSpec ring = bordered_box(palette, std::max(box.width - 2 * inset, 1), std::max(box.height - 2 * inset, 1),
                                  std::max(palette.radius_md - inset, 0),
                                  face_gradient(palette, Rgb::from_u32(style.bg)), backdrop_or_background(palette));
    ring.border = focus_border(palette);
    draw_shape(painter, box.x + inset, box.y + inset, ring);
}

void paint_widget_face(Painter& painter, const Style& style, const WidgetBase& base) {
    const Palette* palette = current_palette();
    if (!palette) {
        paint_plain_face(painter, style, base);
        return;
    }
    draw_control_face(painter, *palette, base.x, base.y, base.width, base.height, Rgb::from_u32(style.bg),
                      backdrop_or_background(*palette), face_state(base));
    if (base.focused) {
        draw_accent_ring(painter, *palette, style, base.bounds(), 2);
    }
}

void paint_widget_caption(Painter& painter, const Style& style, const WidgetBase& base, Rgb disabled_text_color) {
    const Palette* palette = current_palette();
    const int wanted_padding = palette ? palette->spacing[2] : line_share(style, 0.75, 0);
    // At most half the width, so that a large padding can't push the text start out of a narrow
    // widget.
    const int padding = clamp_to(wanted_padding, 0, std::max(base.width / 2, 0));
    const int width = style.text_width(base.text);
    // In a width of 100 with padding 10, text 60 wide is centred at indent 20. Text 90 wide
    // exceeds the 80 available, so it starts at the padding and runs over on the right.
    const int indent = width > base.width - 2 * padding ? padding : half(base.width - width);
    const Style caption{.font_metrics = style.font_metrics,
                        .text = base.enabled ? style.text : disabled_text_color.to_u32()};
    draw_text_left(painter, caption, base.x + indent, base.y, base.y + base.height, base.text);
}

void paint_widget_frame(Painter& painter, const Style& style, const WidgetBase& base, Rgb disabled_text_color) {
    paint_widget_face(painter, style, base);
    paint_widget_caption(painter, style, base, disabled_text_color);
}

void draw_raised_bar(Painter& painter, const Palette& palette, const Rect& bar, Rgb color) {
    ShapeSpec shape =
        bordered_box(palette, bar.width, bar.height, bar.height / 2, face_gradient(palette, color), palette.surface);
    shape.highlight = palette.highlight;
    shape.set_shadow(palette.shadow_medium);
    draw_shape(painter, bar.x, bar.y, shape);
}

int line_share(const Style& style, double share, int fallback) {
    const auto& metrics = style.font_metrics;
    // Ascent 12 and descent 4 with share 0.75 give 12.
    return metrics ? round_to<int>((metrics->ascent + metrics->descent) * share) : fallback;
}

}  // namespace kestro
