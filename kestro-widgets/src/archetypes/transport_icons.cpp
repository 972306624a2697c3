/*
 * Paints the icon of one transport button from filled rectangles, triangles, ellipses and thick
 * lines. paint_transport_icon builds an IconPen from the button's origin and enabled state, then
 * picks shapes whose coordinates are relative to that origin. IconPen adds the origin, swaps in
 * grey for a disabled icon, and hands the result to Pen or to the free functions below, which
 * expect absolute points. Later shapes cover earlier ones, so the order of the calls is part of
 * the picture.
 */
#include "archetypes/transport_icons.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kestro/style/theme.hpp"

namespace kestro {
namespace {

constexpr Rgb kArrowBlue{40, 80, 160};

// Each comparison counts as 0 or 1, so the result is -1, 0 or 1.
constexpr int sign(int value) {
    return (value > 0) - (value < 0);
}

/// Draws relative to the icon's origin, in colours that follow the theme or are all grey.
class IconPen {
public:
    IconPen(Painter& painter, Point origin, bool enabled) : pen_(painter), origin_(origin), enabled_(enabled) {}

    void fill(const Rect& rect, Rgb color) const { pen_.fill(placed(rect), shade(color)); }

    void fill_triangle(std::array<Point, 3> corners, Rgb color) const {
        for (Point& corner : corners) {
            corner = placed(corner);
        }
        kestro::fill_triangle(pen_.painter, shade(color), corners);
    }

    void draw_arrow(Point from, Point tip) const {
        // The qualified name reaches the free function; unqualified, it would find this member
        // instead.
        kestro::draw_arrow(pen_.painter, placed(from), placed(tip), shade(kArrowBlue));
    }

    // The marker picks its own two colours, so it gets a flag and not a shaded colour.
    void draw_step_marker(Point at) const { kestro::draw_step_marker(pen_.painter, placed(at), !enabled_); }

    /// The box's sides and its bottom.
    void draw_bracket(const Rect& box) const {
        constexpr Rgb kColor{90, 90, 100};
        line({box.x, box.y}, {box.x, box.bottom()}, kColor, 2);
        line({box.x, box.bottom()}, {box.right(), box.bottom()}, kColor, 2);
        line({box.right(), box.bottom()}, {box.right(), box.y}, kColor, 2);
    }

    void draw_circular_arrow() const {
        // outline_ellipse is given no width, so the painter's is set beforehand.
        pen_.painter.set_line_width(2);
        pen_.outline_ellipse(placed({-9, 5, 18, 18}), shade(kArrowBlue), 45 * kDegree, 300 * kDegree);
        draw_arrow({6, 6}, {13, 3});
    }

    void draw_gear() const {
        const Rgb color = shade({96, 96, 96});
        // The origin is already added here, so the shapes below go straight to pen_; placed()
        // would shift them twice.
        const Point center{origin_.x, origin_.y + 14};
        for (int spoke = 0; spoke < 8; ++spoke) {
            const double angle = spoke * 45 * (std::numbers::pi / 180);
            const auto at = [&](double radius) {
                return Point{px(center.x + radius * std::cos(angle)), px(center.y + radius * std::sin(angle))};
            };
            pen_.wide_line(at(7), at(12), color, 3);
        }
        pen_.fill_ellipse(circle_box(center, 7), color);
        // The hole takes the background colour without shade(), so it stays visible in a grey
        // gear. It must come after the disc, which would cover it.
        pen_.fill_ellipse(circle_box(center, 3), theme_remap(kTransportBackground));
        pen_.outline_ellipse(circle_box(center, 3), color);
    }

private:
    // Grey replaces the colour before the remapping, so disabled icons follow the theme too.
    Rgb shade(Rgb color) const { return theme_remap(enabled_ ? color : kTransportGrey); }
    Rect placed(const Rect& rect) const { return {origin_.x + rect.x, origin_.y + rect.y, rect.width, rect.height}; }
    Point placed(Point point) const { return {origin_.x + point.x, origin_.y + point.y}; }

    void line(Point from, Point to, Rgb color, int width) const {
        pen_.wide_line({origin_.x + from.x, origin_.y + from.y}, {origin_.x + to.x, origin_.y + to.y}, shade(color),
                       width);
    }

    Pen pen_;
    Point origin_;
    bool enabled_;
};

}  // namespace

void fill_triangle(Painter& painter, Rgb color, std::array<Point, 3> corners) {
    painter.set_color(color);
    // With the corners in order of y, each row spans from the long edge, top to bottom, to the
    // bent path through the middle corner. Run's corners sort to (-5, 4), (11, 14), (-5, 24); at y
    // = 9 the long edge gives -5 and the bent path -5 + 5 * 16 / 10 = 3.
    std::ranges::stable_sort(corners, {}, &Point::y);
    const auto [top, middle, bottom] = corners;
    if (top.y >= bottom.y) {
        return;
    }
    const auto x_on = [](Point from, Point to, int y) {
        // A level edge would divide by zero. It is met when the middle and bottom corners share a
        // row, and its starting corner then serves as the row's other end.
        return from.y == to.y ? from.x : from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
    };
    for (int y = top.y; y <= bottom.y; ++y) {
        // The braces choose the std::minmax that returns copies; the two-argument form would
        // return references to temporaries that are gone by the next line.
        const auto [left, right] =
            std::minmax({x_on(top, bottom, y), y < middle.y ? x_on(top, middle, y) : x_on(middle, bottom, y)});
        painter.draw_line(left, y, right, y);
    }
}

void draw_arrow(Painter& painter, Point from, Point tip, Rgb color) {
    Pen(painter).wide_line(from, tip, color, 2);
    // Five pixels back from the tip on each axis along which the arrow moves. From (2, 12) to (9,
    // 20) this is (4, 15).
    const Point back{tip.x - 5 * sign(tip.x - from.x), tip.y - 5 * sign(tip.y - from.y)};
    if (from.y == tip.y) {
        fill_triangle(painter, color, {tip, {back.x, tip.y - 2}, {back.x, tip.y + 2}});
    } else if (from.x == tip.x) {
        fill_triangle(painter, color, {tip, {tip.x - 2, back.y}, {tip.x + 2, back.y}});
    } else {
        // A slanted arrow gets a right-angled head with the square corner at the tip, whatever the
        // exact slope: here (9, 20), (4, 20) and (9, 15).
        fill_triangle(painter, color, {tip, {back.x, tip.y}, {tip.x, back.y}});
    }
}

void draw_step_marker(Painter& painter, Point at, bool disabled) {
    const Rgb outline = theme_remap(disabled ? kTransportGrey : Rgb{107, 74, 0});
    const Rgb body = theme_remap(disabled ? kTransportGrey : Rgb{232, 160, 32});
    constexpr std::array<std::array<Point, 2>, 3> kLegs{
        {{{{3, -1}, {10, -8}}}, {{{3, 1}, {11, 1}}}, {{{3, 3}, {10, 9}}}}};
    constexpr std::array<Point, 2> kFeeler{{{2, -5}, {5, -10}}};
    const Pen pen(painter);
    painter.set_line_width(1);
    const auto limb = [&](int side, const std::array<Point, 2>& joint_and_end) {
        // Limbs are stored for the right side; a side of -1 mirrors their x about the centre.
        const auto [joint, end] = joint_and_end;
        pen.line({at.x + side * joint.x, at.y + joint.y}, {at.x + side * end.x, at.y + end.y}, outline);
    };
    for (const int side : {-1, 1}) {
        for (const auto& leg : kLegs) {
            limb(side, leg);
        }
    }
    limb(-1, kFeeler);
    limb(1, kFeeler);
    // The body goes over the legs' inner ends, so they seem to grow out of its edge.
    pen.fill_ellipse({at.x - 6, at.y - 4, 12, 10}, body);
    pen.fill_ellipse({at.x - 2, at.y - 7, 4, 4}, outline);
}

void paint_transport_icon(Painter& painter, TransportButton button, Point origin, bool enabled) {
    const IconPen icon(painter, origin, enabled);
    // The x values lie around 0, the button's middle: Pause's bars span -8 to -3 and 3 to 8.
    switch (button) {
        case TransportButton::Run: icon.fill_triangle({{{-5, 4}, {-5, 24}, {11, 14}}}, {192, 0, 0}); break;
        case TransportButton::Pause:
            icon.fill({-8, 5, 5, 18}, {48, 48, 48});
            icon.fill({3, 5, 5, 18}, {48, 48, 48});
            break;
        case TransportButton::StepOver:
            icon.draw_step_marker({0, 9});
            icon.draw_arrow({-11, 20}, {11, 20});
            icon.draw_bracket({-7, 23, 14, 5});
            break;
        case TransportButton::StepInto:
            icon.draw_step_marker({-3, 7});
            icon.draw_arrow({2, 12}, {9, 20});
            icon.draw_bracket({-2, 20, 16, 6});
            break;
        case TransportButton::StepOut:
            icon.draw_step_marker({2, 21});
            icon.draw_arrow({2, 15}, {9, 7});
            icon.draw_bracket({-9, 3, 16, 6});
            break;
        case TransportButton::Stop: icon.fill({-8, 6, 16, 16}, {220, 32, 32}); break;
        case TransportButton::Restart: icon.draw_circular_arrow(); break;
        case TransportButton::Settings: icon.draw_gear(); break;
    }
}

}  // namespace kestro
