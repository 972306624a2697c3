/*
 * Draws the backgrounds of panels, controls, fields and selections. The palette-based functions
 * describe a face as a ShapeSpec, mostly starting from bordered_box, adjust its border, highlight
 * or shadow, and pass it to draw_shape. The backdrop colour goes along because soft edges and
 * shadows are blended against it. draw_panel takes this route only with a current palette and a
 * non-empty box, and otherwise draws a plain panel with rectangles, lines and arcs.
 */
#include "kestro/paint/faces.hpp"

#include <algorithm>

namespace kestro {
namespace {

// Each thread has its own value; while it is empty, draw_panel uses the palette's background.
thread_local std::optional<Rgb> current_backdrop;

using ArcOperation = void (Painter::*)(int, int, int, int, int, int);

// Passing the member function lets filling and outlining share one geometry. Angles run
// anticlockwise from three o'clock, so the top-right corner starts at 0 and the top-left one at a
// quarter turn.
void draw_corners(Painter& painter, ArcOperation arc, int x0, int y0, int x1, int y1, int radius) {
    constexpr int kQuarter = kFullCircle / 4;
    const int size = 2 * radius;
    (painter.*arc)(x0, y0, size, size, kQuarter, kQuarter);
    (painter.*arc)(x1 - size, y0, size, size, 0, kQuarter);
    (painter.*arc)(x1 - size, y1 - size, size, size, 3 * kQuarter, kQuarter);
    (painter.*arc)(x0, y1 - size, size, size, 2 * kQuarter, kQuarter);
}

void fill_plain_panel(Painter& painter, const Style& style, int x0, int y0, int x1, int y1) {
    const int w = x1 - x0;
    const int h = y1 - y0;
    const int r = style.radius;
    painter.set_color(style.bg);
    // Corners that would meet are not rounded: a radius of 10 in a box 20 high gives a plain
    // rectangle.
    if (r < 1 || 2 * r >= std::min(w, h)) {
        painter.fill_rect(x0, y0, w, h);
        return;
    }
    // The two rectangles form a cross that leaves only the corner squares to the arcs. For a box
    // of 100 by 40 with radius 8, one spans columns 8 to 92 and the other rows 8 to 32.
    painter.fill_rect(x0 + r, y0, w - 2 * r, h);
    painter.fill_rect(x0, y0 + r, w, h - 2 * r);
    draw_corners(painter, &Painter::fill_arc, x0, y0, x1, y1, r);
}

void outline_plain_panel(Painter& painter, const Style& style, int x0, int y0, int x1, int y1) {
    const int r = style.radius;
    painter.set_color(style.fg);
    // A style with border width 0 still gets a line one pixel wide.
    painter.set_line_width(std::max(style.border_width, 1));
    if (r < 1) {
        painter.draw_rect(x0, y0, x1 - x0, y1 - y0);
        return;
    }
    painter.draw_line(x0 + r, y0, x1 - r, y0);
    painter.draw_line(x1, y0 + r, x1, y1 - r);
    painter.draw_line(x0, y0 + r, x0, y1 - r);
    painter.draw_line(x0 + r, y1, x1 - r, y1);
    draw_corners(painter, &Painter::draw_arc, x0, y0, x1, y1, r);
}

// Focused falls under the default and keeps the fill, because control_face shows focus through the
// border.
Rgb face_color(const Palette& palette, Rgb fill, FaceState state) {
    switch (state) {
        case FaceState::Hover: return fill.lighten(0.07F);
        case FaceState::Pressed: return fill.darken(0.12F);
        case FaceState::Disabled: return fill.mix(palette.text_muted, 0.6F);
        default: return fill;
    }
}

ShapeSpec control_face(const Palette& palette, int w, int h, int radius, Rgb fill, Rgb backdrop, FaceState state) {
    const Gradient gradient = face_gradient(palette, face_color(palette, fill, state));
    ShapeSpec spec = bordered_box(palette, w, h, radius, gradient, backdrop);
    spec.border = state == FaceState::Focused ? focus_border(palette) : ShapeBorder{palette.border_color, 1};
    spec.highlight = palette.highlight;
    // Pressed and disabled controls keep the shadow_none that bordered_box set, so they look flat.
    if (state != FaceState::Pressed && state != FaceState::Disabled) {
        spec.set_shadow(palette.shadow_medium);
    }
    return spec;
}

const Shadow& shadow_for_size(const Palette& palette, float w, float h) {
    const float em = palette.font_size;
    // Sizes are judged in multiples of the font size. At font size 10, a box of at least 75 by 45
    // gets the large shadow, and one 15 to 40 high and at least 30 wide the medium one. Everything
    // else gets shadow_none, including heights between 40 and 45.
    if (h >= 4.5F * em && w >= 7.5F * em) {
        return palette.shadow_large;
    }
    return h >= 1.5F * em && h <= 4 * em && w >= 3 * em ? palette.shadow_medium : palette.shadow_none;
}

}  // namespace

std::optional<Rgb> backdrop_color() {
    return current_backdrop;
}

void set_backdrop_color(std::optional<Rgb> color) {
    // The round trip stores the colour as its packed pixel value represents it.
    current_backdrop = color ? std::optional(Rgb::from_u32(color->to_u32())) : std::nullopt;
}

// The common starting point of most faces; callers override single fields afterwards, so a field
// set here is a default.
ShapeSpec bordered_box(const Palette& palette, int w, int h, int radius, const Gradient& fill, Rgb backdrop) {
    ShapeSpec spec{.w = w, .h = h, .radius = radius, .backdrop = backdrop};
    spec.border = {palette.border_color, palette.border_width};
    spec.set_fill(fill);
    spec.set_shadow(palette.shadow_none);
    return spec;
}

ShapeBorder focus_border(const Palette& palette) {
    return {palette.focus_color, palette.focus_width};
}

void draw_panel(Painter& painter, const Style& style, int x0, int y0, int x1, int y1) {
    if (const Palette* palette = current_palette(); palette != nullptr && x1 > x0 && y1 > y0) {
        draw_elevated_box(painter, *palette, x0, y0, x1 - x0, y1 - y0, Rgb::from_u32(style.bg),
                          backdrop_color().value_or(palette->background));
        return;
    }
    fill_plain_panel(painter, style, x0, y0, x1, y1);
    outline_plain_panel(painter, style, x0, y0, x1, y1);
}

void draw_elevated_box(Painter& painter, const Palette& palette, int x, int y, int w, int h, Rgb fill, Rgb backdrop) {
    // The radius stops at half the shorter side, at most 6 for a box of 30 by 12, and the outer
    // max keeps it from going negative.
    const int radius = std::max(std::min({radius_for_size(palette, w, h), w / 2, h / 2}), 0);
    ShapeSpec spec = bordered_box(palette, w, h, radius, face_gradient(palette, fill), backdrop);
    spec.highlight = palette.highlight;
    spec.set_shadow(shadow_for_size(palette, static_cast<float>(w), static_cast<float>(h)));
    draw_shape(painter, x, y, spec);
}

void draw_control_face(Painter& painter, const Palette& palette, int x, int y, int w, int h, Rgb fill, Rgb backdrop,
                       FaceState state) {
    const int radius = std::min({palette.radius_md, h / 2, w / 2});
    draw_shape(painter, x, y, control_face(palette, w, h, radius, fill, backdrop, state));
}

void draw_pill_face(Painter& painter, const Palette& palette, int x, int y, int w, int h, Rgb fill, Rgb backdrop,
                    FaceState state) {
    // The radius depends on the height alone; for a box narrower than it is high, the rasteriser
    // lowers it to half the width.
    draw_shape(painter, x, y, control_face(palette, w, h, h / 2, fill, backdrop, state));
}

void draw_field_face(Painter& painter, const Palette& palette, int x, int y, int w, int h, Rgb backdrop, bool focused) {
    const int radius = std::min(palette.radius_md, h / 2);
    ShapeSpec spec = bordered_box(palette, w, h, radius, {palette.field_top, palette.field_bottom}, backdrop);
    if (focused) {
        spec.border = focus_border(palette);
    }
    draw_shape(painter, x, y, spec);
}

void draw_framed_face(Painter& painter, const Palette& palette, int x, int y, int w, int h, Rgb backdrop) {
    const int radius = std::min({palette.radius_lg, h / 2, w / 2});
    draw_shape(painter, x, y, bordered_box(palette, w, h, radius, {palette.field_top, palette.field_bottom}, backdrop));
}

void draw_selection_face(Painter& painter, const Palette& palette, int x, int y, int w, int h, Rgb backdrop) {
    const int radius = std::min(palette.radius_md, (h - 4) / 2);
    // The face is inset by 4 pixels at the sides and 2 at top and bottom: a row of 100 by 24 gets
    // a face of 92 by 20. The lower limit of 1 matters because draw_shape skips empty sizes.
    ShapeSpec spec{.w = std::max(w - 8, 1), .h = std::max(h - 4, 1), .radius = radius, .backdrop = backdrop};
    spec.set_fill(face_gradient(palette, palette.selection));
    spec.set_shadow(palette.shadow_none);
    draw_shape(painter, x + 4, y + 2, spec);
}

}  // namespace kestro
