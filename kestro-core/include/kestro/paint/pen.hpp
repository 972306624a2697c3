// Drawing plain shapes with their colour in one call.
#pragma once

#include "kestro/base/numbers.hpp"
#include "kestro/base/rect.hpp"
#include "kestro/paint/painter.hpp"

namespace kestro {

/// A length in whole pixels, rounded toward zero.
inline int px(double length) {
    return saturate_cast<int>(length);
}

struct Point {
    int x = 0;
    int y = 0;
};

/// The angle is in degrees, counter-clockwise from three o'clock. Each offset is rounded toward zero.
Point polar(Point center, double radius, double degrees);

constexpr Rect circle_box(Point center, int radius) {
    return {center.x - radius, center.y - radius, 2 * radius, 2 * radius};
}

class Pen {
public:
    explicit Pen(Painter& target) : painter(target) {}

    void fill(const Rect& rect, Rgb color) const;
    void outline(const Rect& rect, Rgb color) const;
    void fill_ellipse(const Rect& rect, Rgb color, int start_angle = 0, int extent = kFullCircle) const;
    void outline_ellipse(const Rect& rect, Rgb color, int start_angle = 0, int extent = kFullCircle) const;
    void line(Point from, Point to, Rgb color) const;
    void wide_line(Point from, Point to, Rgb color, int width) const;

    /// In whatever colour was used last.
    void line(Point from, Point to) const { painter.draw_line(from.x, from.y, to.x, to.y); }

    Painter& painter;
};

}  // namespace kestro
