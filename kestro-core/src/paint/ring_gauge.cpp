/*
 * Renders a gauge as an open ring with round ends, its track filled up to a value.
 * render_ring_gauge walks the pixels and asks Ring for each one's position along the arc and its
 * coverage, then blends the track over the backdrop and the gradient over the track. Pixels that
 * Ring rules out early keep the backdrop the image was created with.
 */
#include "kestro/paint/ring_gauge.hpp"

#include <algorithm>
#include <cmath>

#include "paint/raster.hpp"

namespace kestro {
namespace {

// Radians, clockwise from three o'clock.
constexpr float kStartAngle = 2.3561945F;
// The arc covers 270 degrees. With y growing downwards it starts at the lower left, passes over
// the top and ends at the lower right, which leaves the gap at the bottom.
constexpr float kSweep = 4.712389F;
constexpr float kFullTurn = 6.2831855F;
constexpr float kDiagonal = 0.70710677F;
constexpr int kMinSize = 8;

struct Point {
    float x;
    float y;
};

float distance(Point a, Point b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

class Ring {
public:
    // Each initialiser uses members declared before it, so the declaration order matters. Size 40
    // and thickness 6 give centre 20, half 3 and radius 15, which leaves 2 pixels outside the
    // ring.
    Ring(int size, float value, int thickness)
        : value_(value),
          center_(static_cast<float>(size) / 2),
          half_(static_cast<float>(thickness) / 2),
          radius_(center_ - half_ - 2),
          value_end_(on_ring(std::cos(end_angle()), std::sin(end_angle()))) {}

    /// A cheap test that spares most pixels the arc tangent.
    bool may_cover(Point point) const {
        // The margin is slightly above the half pixel over which coverage_at fades, so no partly
        // covered pixel is lost. With a negative radius every pixel is evaluated.
        return radius_ < 0 || std::abs(distance(point, {center_, center_}) - radius_) <= half_ + 0.51F;
    }

    /// 0 at the start of the arc, 1 at its end, and more in the gap.
    float position_of(Point point) const {
        const float angle = std::atan2(point.y - center_, point.x - center_) - kStartAngle;
        // Adding a full turn makes negative angles continue past the start: twelve o'clock gives
        // (-3.93 + 6.28) / 4.71 = 0.5.
        return (angle < 0 ? angle + kFullTurn : angle) / kSweep;
    }

    float track_coverage(Point point, float position) const {
        if (position <= 1) {
            return coverage_at(std::abs(distance(point, {center_, center_}) - radius_));
        }
        // In the gap, the distance to the nearer end of the arc counts, which rounds off the ends.
        return coverage_at(
            std::min(distance(point, on_ring(-kDiagonal, kDiagonal)), distance(point, on_ring(kDiagonal, kDiagonal))));
    }

    /// Before it is limited to the track.
    float value_coverage(Point point, float position) const {
        // Past the value, the distance to its end point gives a round tip, so a value of 0 still
        // shows a dot at the start.
        return position <= 1 && position <= value_ ? 1 : coverage_at(distance(point, value_end_));
    }

private:
    float end_angle() const { return kStartAngle + clamp_unit(value_) * kSweep; }
    Point on_ring(float cosine, float sine) const { return {center_ + radius_ * cosine, center_ + radius_ * sine}; }
    // With half 3, coverage is 1 at distance 2.5, 0.5 at 3 and 0 at 3.5.
    float coverage_at(float from_center_line) const { return clamp_unit(half_ + 0.5F - from_center_line); }

    float value_;
    float center_;
    float half_;    ///< of the thickness
    float radius_;  ///< of the centre line
    Point value_end_;
};

}  // namespace

RenderedShape render_ring_gauge(int size, float value, int thickness, const Gradient& gradient, Rgb track,
                                Rgb backdrop) {
    const int side = std::max(size, kMinSize);
    RenderedShape image(side, side, 0, backdrop.to_u32());
    const Ring ring(side, value, thickness);
    std::size_t index = 0;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column, ++index) {
            const Point point{pixel_center(column), pixel_center(row)};
            if (!ring.may_cover(point)) {
                continue;
            }
            const float position = ring.position_of(point);
            const float coverage = ring.track_coverage(point, position);
            Rgb color = backdrop.mix(track, coverage);
            if (const float filled = ring.value_coverage(point, position); filled > 0) {
                // The smaller coverage keeps the filled part inside the softened edge of the
                // track.
                color = color.mix(gradient.top.mix(gradient.bottom, position), std::min(filled, coverage));
            }
            image.pixels[index] = color.to_u32();
            image.mask[index] = coverage_byte(coverage);
        }
    }
    return image;
}

}  // namespace kestro
