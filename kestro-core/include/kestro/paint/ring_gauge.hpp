// A ring of 270 degrees with round caps, open at the bottom and filled clockwise.
#pragma once

#include "kestro/paint/rendered_shape.hpp"
#include "kestro/style/palette.hpp"

namespace kestro {

/// A square image of at least 8 pixels, without a margin; the size must be one that `can_rasterize` accepts.
/// `value` is the filled fraction. The gradient runs along the whole arc, from its `top` to its `bottom` colour.
RenderedShape render_ring_gauge(int size, float value, int thickness, const Gradient& gradient, Rgb track,
                                Rgb backdrop);

}  // namespace kestro
