#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "monitor/looks.hpp"

namespace kestro::monitor {
namespace {

int arc_angle(double degrees) {
    return px(degrees * kDegree);
}

/// Of the half circle that fills from its left end, the part between two fractions.
void paint_zone(const Sheet& sheet, const Rect& circle, double from, double to, Rgb color) {
    if (to > from) {
        sheet.outline_ellipse(circle, color, arc_angle(180 - 180 * to), arc_angle(180 * (to - from)));
    }
}

constexpr double dial_degrees(double fraction) {
    return 225 - 270 * fraction;
}

void paint_tachometer_scale(const Sheet& sheet, const MonitorWidget& widget, Point center, int radius, Font font) {
    for (int tick = 0; tick <= 10; ++tick) {
        const double fraction = tick / 10.0;
        const double degrees = dial_degrees(fraction);
        const Rgb color = fraction >= widget.redline ? sheet.red : sheet.ink;
        sheet.line(polar(center, radius - 9, degrees), polar(center, radius - 16, degrees), color);
        if (tick % 2 == 0) {
            // The label moves inward until its box clears the tick.
            const std::string label = format_fixed(widget.min() + (widget.max() - widget.min()) * fraction, 0);
            const double angle = degrees * (std::numbers::pi / 180);
            const double reach = std::abs(std::cos(angle)) * sheet.text_width(label, font) / 2 +
                                 std::abs(std::sin(angle)) * font.size / 2;
            const Point spot = polar(center, std::max(radius - 16 - reach - 4, 8.0), degrees);
            sheet.text_centered(label, {spot.x, spot.y + 7 * font.size / 20}, font, color);
        }
    }
}

}  // namespace

void paint_arc_gauge(const Sheet& sheet, const MonitorWidget& widget) {
    const Rect& box = sheet.box;
    const int radius = std::max(std::min(box.width / 2 - 20, box.height - 64), 8);
    const Point center{box.x + box.width / 2, box.y + radius + 32};
    const Rect circle = circle_box(center, radius);
    const Font small = regular(scaled(0.08, radius, 11, 18));
    const double fraction = widget.gauge_fraction();

    sheet.caption(widget.text());
    sheet.painter.set_line_width(14);
    paint_zone(sheet, circle, 0, 1, sheet.track);
    paint_zone(sheet, circle, 0, std::min(fraction, 0.6), sheet.green);
    paint_zone(sheet, circle, 0.6, std::min(fraction, 0.8), sheet.amber);
    paint_zone(sheet, circle, 0.8, fraction, sheet.red);
    sheet.painter.set_line_width(1);

    sheet.text("0", {circle.x - 4, center.y + 16}, small, sheet.muted);
    sheet.text_right("100", {circle.right() + 4, center.y + 16}, small, sheet.muted);
    const int baseline = center.y - px(0.35 * radius);
    sheet.text_over(percent_text(widget.value()), {circle.x, baseline}, circle.width, bold(scaled(0.2, radius, 16, 48)),
                    theme_remap(status_color(fraction, 0.6, 0.8)));
    sheet.text_over(or_else(widget.unit, "load"), {circle.x, baseline + 3 * small.size / 4 + 10}, circle.width, small,
                    sheet.muted);
}

void paint_donut_gauge(const Sheet& sheet, const MonitorWidget& widget) {
    const Rect& box = sheet.box;
    const int outer = std::max(std::min(box.width, box.height) / 2, 20) - 12;
    const int thickness = scaled(0.18, outer, 8, 48);
    const int radius = std::max(outer - thickness / 2, 8);
    const Point center{box.x + box.width / 2, box.y + box.height / 2};
    const Font small = regular(scaled(0.08, radius, 11, 18));

    sheet.fill_ellipse(circle_box(center, radius), sheet.track);
    if (const double fraction = widget.gauge_fraction(); fraction > 0) {
        const double start = 90 - 360 * fraction;
        sheet.fill_ellipse(circle_box(center, radius), theme_remap(status_color(fraction, 0.7, 0.9)),
                           arc_angle(start < 0 ? start + 360 : start), arc_angle(360 * fraction));
    }
    sheet.fill_ellipse(circle_box(center, radius - thickness), sheet.light);
    sheet.text_centered(percent_text(widget.value()), {center.x, center.y - 2}, bold(scaled(0.2, radius, 16, 44)),
                        sheet.ink);
    sheet.text_centered(or_else(widget.text(), widget.name()), {center.x, center.y + small.size + 4}, small,
                        sheet.muted);
}

void paint_tachometer(const Sheet& sheet, const MonitorWidget& widget) {
    const Rect& box = sheet.box;
    const int radius = std::max(std::min(box.width, box.height) / 2, 14);
    const int face_radius = radius - 6;
    const Point center{box.x + box.width / 2, box.y + box.height / 2};
    const int tick_size = scaled(0.15, face_radius, 13, 28);
    const int unit_size = std::max(tick_size, 17) - 4;

    sheet.fill_ellipse(circle_box(center, face_radius), sheet.light);
    sheet.outline_ellipse(circle_box(center, face_radius), sheet.ink);
    if (widget.redline < 1) {
        sheet.painter.set_line_width(10);
        sheet.outline_ellipse(circle_box(center, face_radius - 6), sheet.red, 315 * kDegree,
                              arc_angle(270 - 270 * widget.redline));
        sheet.painter.set_line_width(1);
    }
    paint_tachometer_scale(sheet, widget, center, radius, bold(tick_size));
    sheet.wide_line(center, polar(center, radius - 20, dial_degrees(widget.gauge_fraction())), sheet.red, 2);
    sheet.fill_ellipse(circle_box(center, 4), sheet.ink);

    const int unit_baseline = center.y - radius + 3 * tick_size / 4 + 3 * unit_size / 4 + 32;
    sheet.text_over(or_else(widget.unit, widget.name()), {box.x, unit_baseline}, box.width, bold(unit_size), sheet.ink);
    sheet.text_over(fmt::format("{} (peak {})", format_whole(widget.value()), format_whole(widget.peak)),
                    {box.x, center.y + px(0.45 * face_radius)}, box.width, bold(scaled(0.1, face_radius, 13, 20)),
                    sheet.ink);
}

}  // namespace kestro::monitor
