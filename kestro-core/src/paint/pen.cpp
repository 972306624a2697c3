/*
 * Pairs each drawing call with its colour: the methods set the painter's colour, which stays set
 * afterwards, and then draw. polar supplies points on a circle for such calls.
 */
#include "kestro/paint/pen.hpp"

#include <cmath>
#include <numbers>

namespace kestro {

Point polar(Point center, double radius, double degrees) {
    const double angle = degrees * (std::numbers::pi / 180);
    // Screen y grows downwards, so the sine is subtracted and angles turn anticlockwise: radius 10
    // at 90 degrees lands 10 pixels above the centre.
    return {center.x + px(radius * std::cos(angle)), center.y - px(radius * std::sin(angle))};
}

void Pen::fill(const Rect& rect, Rgb color) const {
    painter.set_color(color);
    painter.fill_rect(rect.x, rect.y, rect.width, rect.height);
}

void Pen::outline(const Rect& rect, Rgb color) const {
    painter.set_color(color);
    painter.draw_rect(rect.x, rect.y, rect.width, rect.height);
}

void Pen::fill_ellipse(const Rect& rect, Rgb color, int start_angle, int extent) const {
    painter.set_color(color);
    painter.fill_arc(rect.x, rect.y, rect.width, rect.height, start_angle, extent);
}

void Pen::outline_ellipse(const Rect& rect, Rgb color, int start_angle, int extent) const {
    painter.set_color(color);
    painter.draw_arc(rect.x, rect.y, rect.width, rect.height, start_angle, extent);
}

void Pen::line(Point from, Point to, Rgb color) const {
    painter.set_color(color);
    line(from, to);
}

void Pen::wide_line(Point from, Point to, Rgb color, int width) const {
    painter.set_line_width(width);
    line(from, to, color);
    // The width goes back to 1, not to its earlier value, so callers that need another width must
    // set it again.
    painter.set_line_width(1);
}

}  // namespace kestro
