// Small marks made of lines.
#pragma once

#include "kestro/paint/painter.hpp"

namespace kestro {

/// Leaves the line width at 1.
void draw_check_mark(Painter& painter, PackedRgb color, int cx, int cy, int size);

// Filled triangles, `size` pixels from base to tip, whose base reaches `size` to each side of the centre.
void draw_triangle_up(Painter& painter, PackedRgb color, int cx, int base_y, int size);
void draw_triangle_down(Painter& painter, PackedRgb color, int cx, int base_y, int size);
void draw_triangle_left(Painter& painter, PackedRgb color, int base_x, int cy, int size);
void draw_triangle_right(Painter& painter, PackedRgb color, int base_x, int cy, int size);

}  // namespace kestro
