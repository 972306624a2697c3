// A series drawn as a smooth, glowing line above a fading area.
#pragma once

#include <span>

#include "kestro/paint/painter.hpp"
#include "kestro/paint/rendered_shape.hpp"
#include "kestro/style/palette.hpp"

namespace kestro {

/// An opaque image of at least 2 x 2 pixels, without a margin. The values are clamped to 0..1; there must be at
/// least one, and the size must be one that `can_rasterize` accepts.
RenderedShape render_area_graph(int w, int h, std::span<const double> values, const Gradient& fill,
                                const Gradient& background, float fill_alpha, float line_width);

/// Fills the rectangle with the graph, from the shape cache; nothing without an area or without values. One too
/// large to rasterise is drawn as plain lines, which changes the painter's colour.
void draw_area_graph(Painter& painter, const Palette& palette, int x, int y, int w, int h,
                     std::span<const double> values, const Gradient& background);

}  // namespace kestro
