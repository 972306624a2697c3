// Anti-aliased rounded boxes: their description, their rasteriser and their drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "kestro/paint/buffer_pools.hpp"
#include "kestro/paint/painter.hpp"
#include "kestro/paint/rendered_shape.hpp"
#include "kestro/style/palette.hpp"

namespace kestro {

/// An outline inside a shape's edge.
struct ShapeBorder {
    Rgb color;
    int width = 1;
};

struct ShapeSpec {
    std::optional<ShapeBorder> border;
    std::optional<Rgb> highlight;  ///< blended into the border of the top two rows
    int w = 0;
    int h = 0;
    int radius = 0;  ///< limited to half the shorter side
    Rgb fill_top;
    Rgb fill_bottom;
    Rgb backdrop;  ///< the colour of the area that the shape will be drawn on
    int shadow_dx = 0;
    int shadow_dy = 0;
    int shadow_blur = 0;
    float shadow_alpha = 0.0F;
    Rgb shadow_color;

    void set_fill(const Gradient& fill);
    void set_shadow(const Shadow& shadow);

    bool has_shadow() const { return shadow_alpha > 0 && shadow_blur > 0; }

    /// The margin that the image needs on each side.
    std::int64_t pad() const;
};

/// Sides below 1 count as 1. The size with its margins must be one that `can_rasterize` accepts.
RenderedShape render_rounded_rect(const ShapeSpec& spec);

/// The shape's key in the shape cache.
std::uint64_t shape_key(const ShapeSpec& spec);

/// Draws the shape, from the cache, with its top-left corner at (x, y); nothing when it is empty. One too large to
/// rasterise is drawn as a flat box, which changes the painter's colour.
void draw_shape(Painter& painter, int x, int y, const ShapeSpec& spec);

/// Replaces `out` with the runs of the row that are covered enough to be painted without compositing.
void row_spans(const RenderedShape& shape, int row, std::vector<ColumnSpan>& out);

}  // namespace kestro
