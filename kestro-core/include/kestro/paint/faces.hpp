// The panels, cards and control faces that widgets are made of, and the colour that lies behind them.
#pragma once

#include <cstdint>
#include <optional>

#include "kestro/base/scope_guard.hpp"
#include "kestro/paint/painter.hpp"
#include "kestro/paint/shape.hpp"
#include "kestro/style/palette.hpp"
#include "kestro/style/style.hpp"

namespace kestro {

/// What this thread's shapes are being drawn on, when a container has said so.
std::optional<Rgb> backdrop_color();

/// The channels are clamped to 0..255.
void set_backdrop_color(std::optional<Rgb> color);

/// Paints a widget with `color` as the backdrop.
template <typename Child>
void with_backdrop(Rgb color, Child& child, Painter& painter, const StyleSet& styles) {
    const ScopeGuard restore([previous = backdrop_color()] { set_backdrop_color(previous); });
    set_backdrop_color(color);
    child.paint(painter, styles);
}

enum class FaceState : std::uint8_t { Normal, Hover, Pressed, Focused, Disabled };

/// A flat box with the palette's ordinary border, for a widget to adjust and draw.
ShapeSpec bordered_box(const Palette& palette, int w, int h, int radius, const Gradient& fill, Rgb backdrop);

ShapeBorder focus_border(const Palette& palette);

/// An elevated box under a theme; without one, the style's plain fill and outline.
void draw_panel(Painter& painter, const Style& style, int x0, int y0, int x1, int y1);

/// A card whose corners and shadow grow with its size.
void draw_elevated_box(Painter& painter, const Palette& palette, int x, int y, int w, int h, Rgb fill, Rgb backdrop);

void draw_control_face(Painter& painter, const Palette& palette, int x, int y, int w, int h, Rgb fill, Rgb backdrop,
                       FaceState state);

/// A control face with fully round ends.
void draw_pill_face(Painter& painter, const Palette& palette, int x, int y, int w, int h, Rgb fill, Rgb backdrop,
                    FaceState state);

/// The recessed face of an entry.
void draw_field_face(Painter& painter, const Palette& palette, int x, int y, int w, int h, Rgb backdrop, bool focused);

/// The recessed face of a list or a view.
void draw_framed_face(Painter& painter, const Palette& palette, int x, int y, int w, int h, Rgb backdrop);

/// The band behind a selected row, a little smaller than the row.
void draw_selection_face(Painter& painter, const Palette& palette, int x, int y, int w, int h, Rgb backdrop);

}  // namespace kestro
