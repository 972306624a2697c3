/*
 * Rasterises a rounded box with a vertical gradient, border, highlight and soft shadow. For each
 * row, paint_row works out which columns the box or its shadow touches and which of them look
 * alike; the alike ones are filled in bulk and the others go through pixel_at. That method derives
 * coverage, border and shadow from the signed distance to the outline. render moves the image out,
 * so a BoxRasterizer serves for one call.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "kestro/paint/shape.hpp"

#include "paint/raster.hpp"

namespace kestro {
namespace {

/// Rows are split a little on the safe side, so that rounding never costs a pixel.
constexpr float kSlack = 0.01F;

/// Lengths are pixels from the shape's top-left corner.
class BoxRasterizer {
public:
    // Members are initialised in declaration order: radius_ needs the width and height, and pad_
    // needs the finished image. Sizes below 1 count as 1.
    explicit BoxRasterizer(const ShapeSpec& spec)
        : spec_(spec),
          width_(static_cast<float>(std::max(spec.w, 1))),
          height_(static_cast<float>(std::max(spec.h, 1))),
          radius_(std::max(std::min({static_cast<float>(spec.radius), width_ / 2, height_ / 2}), 0.0F)),
          border_width_(spec.border ? static_cast<float>(spec.border->width) : 0),
          shadow_dx_(static_cast<float>(spec.shadow_dx)),
          shadow_dy_(static_cast<float>(spec.shadow_dy)),
          shadow_blur_(static_cast<float>(spec.shadow_blur)),
          image_(saturate_cast<int>(std::max(spec.w, 1) + 2 * spec.pad()),
                 saturate_cast<int>(std::max(spec.h, 1) + 2 * spec.pad()), saturate_cast<int>(spec.pad()),
                 spec.backdrop.to_u32()),
          pad_(static_cast<float>(image_.pad)) {}

    RenderedShape render() && {
        for (int index = 0; index < image_.height; ++index) {
            // Subtracting the margin puts y 0 at the top edge of the box: with a margin of 5,
            // image row 5 has y 0.5 and the rows above it are negative.
            const float y = pixel_center(index) - pad_;
            paint_row({static_cast<std::size_t>(index) * image_.width, y, fill_color(y), border_color(y)});
        }
        return std::move(image_);
    }

private:
    struct Row {
        std::size_t offset;
        float y;
        Rgb fill;
        Rgb border;
    };

    /// Evaluates only the pixels near an edge; the image starts out as backdrop.
    void paint_row(const Row& row) {
        // Coverage fades out half a pixel beyond the outline, hence the reach of 0.5. The slack
        // widens this span, while the negative slack below narrows the uniform one.
        ColumnSpan touched = columns_within(0.5F, row.y, 0, kSlack);
        if (spec_.has_shadow()) {
            touched = united(touched, columns_within(shadow_blur_, row.y - shadow_dy_, shadow_dx_, kSlack));
        }
        // Pixels at least the border width plus half a pixel inside the outline are neither mixed
        // with the border nor softened at the edge, so they are opaque and have the row's fill
        // colour.
        ColumnSpan uniform = columns_within(-std::max(border_width_ + 0.5F, 0.5F), row.y, 0, -kSlack);
        CoveredPixel pixel{row.fill.to_u32(), kOpaque};
        if (uniform.start >= uniform.end) {
            // Rows through the border, edge or shadow alone have no plain fill, but their middle
            // columns still look alike, so one pixel is evaluated and repeated. If the box is too
            // narrow even for that, each touched pixel is evaluated.
            uniform = straight_columns();
            if (uniform.start >= uniform.end) {
                evaluate(row, touched);
                return;
            }
            pixel = pixel_at(row, uniform.start);
        }
        evaluate(row, {touched.start, uniform.start});
        fill_pixels(std::span(image_.pixels).subspan(row.offset + uniform.start, uniform.end - uniform.start),
                    pixel.color);
        std::fill_n(&image_.mask[row.offset + uniform.start], uniform.end - uniform.start, pixel.coverage);
        evaluate(row, {uniform.end, touched.end});
    }

    static ColumnSpan united(ColumnSpan a, ColumnSpan b) {
        // An empty span must not take part in the min and max, or its start would stretch the
        // other span.
        if (a.start >= a.end || b.start >= b.end) {
            return a.start >= a.end ? b : a;
        }
        return {std::min(a.start, b.start), std::max(a.end, b.end)};
    }

    /// The columns whose centres lie between `left` and `right`.
    ColumnSpan columns_between(float left, float right) const {
        // The end is exclusive: with a margin of 2, left 0 and right 10 give start 2 and end 12.
        // Clipping keeps the writes inside the image.
        return {std::max(saturate_cast<int>(std::ceil(left - 0.5F + pad_)), 0),
                std::min(saturate_cast<int>(std::floor(right + 0.5F + pad_)), image_.width)};
    }

    /// Where the line at `y` crosses the box, grown by `reach` on every side and moved right by `shift`.
    ColumnSpan columns_within(float reach, float y, float shift, float slack) const {
        if (y < -reach || y > height_ + reach) {
            return {};
        }
        const float radius = std::max(radius_ + reach, 0.0F);
        // The corner centres stay put as the box grows or shrinks: radius 8 with reach -3 gives
        // radius 5 and corner 8. Once the radius reaches 0 the corners are square.
        const float corner = radius - reach;
        const float rise = std::max({corner - y, y - (height_ - corner), 0.0F});
        // Pythagoras gives the inset of a row that crosses a corner: radius 10 at y 2 has rise 8,
        // so the inset is 10 - 6 = 4 before slack.
        const float inset = corner - std::sqrt(std::max(radius * radius - rise * rise, 0.0F)) - slack;
        return columns_between(inset + shift, width_ - inset + shift);
    }

    /// The columns clear of the corners and sides of both box and shadow. In a row above or below the plain fill
    /// they all look alike.
    ColumnSpan straight_columns() const {
        const float inset = std::max(radius_, border_width_ + 0.5F) + 1;
        const float shift = spec_.has_shadow() ? shadow_dx_ : 0;
        // A shadow moved to the right pushes its left corners inwards, so only the left limit
        // shifts; one moved to the left shifts only the right limit.
        return columns_between(inset + std::max(shift, 0.0F), width_ - inset + std::min(shift, 0.0F));
    }

    void evaluate(const Row& row, ColumnSpan columns) {
        for (int column = columns.start; column < columns.end; ++column) {
            const CoveredPixel pixel = pixel_at(row, column);
            image_.pixels[row.offset + column] = pixel.color;
            image_.mask[row.offset + column] = pixel.coverage;
        }
    }

    CoveredPixel pixel_at(const Row& row, int column) const {
        const float x = pixel_center(column) - pad_;
        const float distance = signed_distance(x, row.y);
        const float coverage = clamp_unit(0.5F - distance);
        // A fully covered pixel hides the shadow, so the shadow need not be computed.
        if (coverage >= 1) {
            return {shape_color(row, distance).to_u32(), kOpaque};
        }
        const float shadow = shadow_strength(x, row.y);
        const Rgb ground = shadow > 0 ? spec_.backdrop.mix(spec_.shadow_color, shadow) : spec_.backdrop;
        const Rgb color = coverage > 0 ? ground.mix(shape_color(row, distance), coverage) : ground;
        // The shadow counts only where the box leaves the pixel open: coverage 0.5 and shadow 0.2
        // give 0.6.
        return {color.to_u32(), coverage_byte(clamp_unit(coverage + (1 - coverage) * shadow))};
    }

    /// From the outline; negative inside.
    float signed_distance(float x, float y) const {
        // Both values are positive only in a corner, where the distance to the corner's centre
        // counts; elsewhere the nearest side decides. In a box of 100 by 40 with radius 10, the
        // point (50, 0.5) gives 9.5 - 10 = -0.5.
        const float qx = std::abs(x - width_ / 2) - (width_ / 2 - radius_);
        const float qy = std::abs(y - height_ / 2) - (height_ / 2 - radius_);
        return (qx > 0 && qy > 0 ? std::sqrt(qx * qx + qy * qy) : std::max(qx, qy)) - radius_;
    }

    float shadow_strength(float x, float y) const {
        if (!spec_.has_shadow()) {
            return 0;
        }
        // s falls from 1 at the shadow's outline to 0 at the blur distance. The cubic below
        // flattens both ends of the fade: 0.25 becomes about 0.16, and 0.5 stays 0.5.
        const float s = clamp_unit(1 - std::max(signed_distance(x - shadow_dx_, y - shadow_dy_), 0.0F) / shadow_blur_);
        return (3 - 2 * s) * (s * s) * spec_.shadow_alpha;
    }

    Rgb shape_color(const Row& row, float distance) const {
        // With a border of 2, the weight is 0 at distance -2.5 and 1 at -1.5, so the inner edge of
        // the border fades over one pixel.
        const float weight = spec_.border ? distance + border_width_ + 0.5F : 0;
        if (weight <= 0) {
            return row.fill;
        }
        return weight >= 1 ? row.border : row.fill.mix(row.border, weight);
    }

    Rgb fill_color(float y) const { return spec_.fill_top.mix(spec_.fill_bottom, spec_.h < 2 ? 0 : y / (height_ - 1)); }

    Rgb border_color(float y) const {
        const Rgb color = spec_.border.value_or(ShapeBorder{}).color;
        // The highlight fades over the top two pixels: the row at y 0.5 takes 0.8 * 0.75 = 60
        // percent of it, the row at 1.5 takes 20 percent.
        const float shine = clamp_unit(1 - y / 2);
        return spec_.highlight && y < height_ / 2 && shine > 0 ? color.mix(*spec_.highlight, 0.8F * shine) : color;
    }

    // Held by reference, so the spec must outlive the rasteriser.
    const ShapeSpec& spec_;
    float width_;
    float height_;
    float radius_;
    float border_width_;
    float shadow_dx_;
    float shadow_dy_;
    float shadow_blur_;
    RenderedShape image_;
    float pad_;
};

}  // namespace

RenderedShape render_rounded_rect(const ShapeSpec& spec) {
    return BoxRasterizer(spec).render();
}

}  // namespace kestro
