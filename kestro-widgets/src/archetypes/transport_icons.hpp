// The pictures on the debugger's buttons.
#pragma once

#include <array>

#include "kestro/archetypes/debug_transport.hpp"
#include "kestro/paint/pen.hpp"

namespace kestro {

inline constexpr Rgb kTransportBackground{232, 232, 236};
inline constexpr Rgb kTransportGrey{158, 158, 158};

/// Fills it row by row with single-pixel lines; a triangle without height is left out.
void fill_triangle(Painter& painter, Rgb color, std::array<Point, 3> corners);

/// A shaft two pixels wide and a head five pixels long whose point is `tip`.
void draw_arrow(Painter& painter, Point from, Point tip, Rgb color);

/// The marker of a stepping position, centred on `at`.
void draw_step_marker(Painter& painter, Point at, bool disabled);

/// `origin` is the middle of the button's top edge. A disabled icon is grey.
void paint_transport_icon(Painter& painter, TransportButton button, Point origin, bool enabled);

}  // namespace kestro
