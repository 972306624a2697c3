/*
 * Paints the gauges that have a needle: round dials, arc meters, the VU meter and the plain
 * half-circle gauge. Each fits a centre and a radius to the box, then draws the background, the
 * scale and the needle, in that order, so that the needle lies on top. Dial and Meter turn a place
 * on the scale into a point, and both the scale and the needle go through them, which keeps the
 * two in line. Most lengths are scaled from a design radius, while some margins are fixed pixels.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "kestro/base/number_text.hpp"
#include "kestro/paint/draw_text.hpp"
#include "kestro/paint/faces.hpp"

#include "instruments/looks.hpp"

namespace kestro::instruments {
namespace {

/// Of the scale's labels, in points.
int label_size(int radius) {
    // A radius of 230 gives 32 points; below 105 the size stays at 14.
    return std::max(radius / 7, 14);
}

void paint_hub(const Face& face, Point center, int diameter, Rgb color) {
    face.fill_ellipse({center.x - diameter / 2, center.y - diameter / 2, diameter, diameter}, color);
}

/// A round scale that starts at the lower left and turns clockwise through 270 degrees.
struct Dial {
    Point center;
    int radius;

    /// The radius less a length of the design, whose radius is 230.
    int inset(double length) const { return px(radius - scaled(length)); }
    // At a radius of 115 a design length of 14 becomes 7.
    double scaled(double length) const { return length * (radius / 230.0); }
    // Angles in polar run counterclockwise from the right, so turning clockwise subtracts. No turn
    // gives 225 degrees at the lower left, 135 gives the top, and 270 gives the lower right.
    Point at(double distance, double degrees_turned) const { return polar(center, distance, 225 - degrees_turned); }
};

void paint_dial_scale(const Face& face, const Reading& reading, const Dial& dial, double alarm_fraction) {
    for (int tick = 0; tick <= 10; ++tick) {
        // Eleven ticks stand 27 degrees apart, which makes up the 270 degrees. The tick's fraction
        // is compared, not its value, so the range does not matter here.
        const Rgb color = tick / 10.0 >= alarm_fraction ? reading.colors.red_color : reading.colors.ink_color;
        face.line(dial.at(dial.inset(4), 27 * tick), dial.at(dial.inset(12), 27 * tick), color);
    }
    const int size = label_size(dial.radius);
    for (int tick = 0; tick <= 10; tick += 2) {
        // The text is placed by its baseline, so it is moved down by about half its height to
        // centre it on this spot: 18 pixels for size 32.
        const Point spot = dial.at(dial.radius - size - 14, 27 * tick);
        // Labels are whole numbers even where the tick's value is not: on -20 to 3, tick 2 stands
        // for -15.4.
        face.ui_text_centered(format_whole(reading.min + (reading.max - reading.min) * tick / 10),
                              {spot.x, spot.y + (size + size / 8) / 2}, fixed_font(points_to_pixels(size)));
    }
}

/// An arc that stands symmetrically over its pivot. Positions run from 0, at its left end, to 1.
struct Meter {
    Point pivot;
    int radius;
    double sweep_degrees;

    /// A length of the design, whose radius is 273.
    double scaled(double length) const { return length * (radius / 273.0); }

    Point at(double distance, double position) const {
        // The angle is measured from straight up, so position 0.5 is the top. With a sweep of 90
        // degrees, 0 and 1 lie 45 degrees to the left and right.
        const double angle = (position * sweep_degrees - sweep_degrees / 2) * (std::numbers::pi / 180);
        return {pivot.x + px(distance * std::sin(angle)), pivot.y - px(distance * std::cos(angle))};
    }
};

Meter fit_meter(const Rect& box, double sweep_degrees) {
    const int side = std::min(box.width, box.height);
    const int x = box.x + box.width / 2;
    // Beyond 180 degrees the ends of the arc hang below the pivot, so the pivot goes near the
    // middle of the box. Otherwise it can sit 14 pixels above the bottom, which leaves room for a
    // longer radius: about 346 instead of 226 for a shorter side of 480.
    if (sweep_degrees > 180) {
        return {{x, box.y + 6 + box.height / 2}, std::max(side / 2 - 14, 10), sweep_degrees};
    }
    return {{x, box.bottom() - 14}, std::max(px(0.72 * side), 10), sweep_degrees};
}

void paint_meter_case(const Face& face, const InstrumentColors& colors) {
    const Rect& box = face.box;
    face.fill(box, colors.panel_color);
    face.fill({box.x + 6, box.y + 6, box.width - 12, box.height - 12}, colors.face_color);
    face.outline({box.x + 6, box.y + 6, box.width - 13, box.height - 13}, colors.bezel_color);
}

// Approximates the arc by straight chords, so more segments make it smoother. The last point falls
// on `to`, and an arc that starts there joins without a gap.
void paint_meter_arc(const Face& face, const Meter& meter, double from, double to, int segments, Rgb color) {
    const auto point = [&](int step) { return meter.at(meter.radius, from + (to - from) * step / segments); };
    for (int step = 0; step < segments; ++step) {
        face.line(point(step), point(step + 1), color);
    }
}

void paint_meter_tick(const Face& face, const Meter& meter, double position, Rgb color) {
    face.line(meter.at(meter.radius - meter.scaled(10), position), meter.at(meter.radius, position), color);
}

void paint_meter_needle(const Face& face, const InstrumentColors& colors, const Meter& meter, double position) {
    // The negative distance puts the tail on the far side of the pivot. The tip stops 4 design
    // units short of the arc.
    face.wide_line(meter.at(-meter.scaled(12), position), meter.at(meter.radius - meter.scaled(4), position),
                   colors.needle_color, 2);
    // Drawn after the needle, so that it covers the place where the needle crosses the pivot.
    paint_hub(face, meter.pivot, std::max(nearest(meter.scaled(14)), 3), colors.bezel_color);
}

struct VuMark {
    int decibels;
    double position;
};

// Must stay in rising order, since vu_position takes the first mark that is not below the value.
// The first and last positions are the ends of the scale.
constexpr std::array<VuMark, 10> kVuMarks{
    {{-20, 0}, {-10, 0.28}, {-7, 0.38}, {-5, 0.47}, {-3, 0.56}, {-1, 0.68}, {0, 0.78}, {1, 0.86}, {2, 0.93}, {3, 1}}};

/// The scale is linear only between its marks.
double vu_position(double decibels) {
    // Written as a negation so that NaN, for which every comparison is false, also ends up at the
    // left end.
    if (!(decibels > kVuMarks.front().decibels)) {
        return 0;
    }
    for (std::size_t i = 1; i < kVuMarks.size(); ++i) {
        const VuMark& low = kVuMarks[i - 1];
        const VuMark& high = kVuMarks[i];
        if (decibels <= high.decibels) {
            // For -2.4556 the marks are -3 at 0.56 and -1 at 0.68, which gives 0.56 + 0.12 *
            // 0.5444 / 2, about 0.593.
            return low.position +
                   (high.position - low.position) * (decibels - low.decibels) / (high.decibels - low.decibels);
        }
    }
    return 1;
}

void paint_vu_scale(const Face& face, const InstrumentColors& colors, const Meter& meter) {
    for (std::size_t i = 0; i < kVuMarks.size(); ++i) {
        const auto [decibels, position] = kVuMarks[i];
        // Empty below zero, where lines fall back to the tick colour and the label to the style's
        // text colour.
        const auto alarm = decibels >= 0 ? std::optional(colors.red_color) : std::nullopt;
        // Each mark draws the arc up to the next one in its own colour, so the red part starts at
        // 0. The last mark has no arc after it.
        if (i + 1 < kVuMarks.size()) {
            paint_meter_arc(face, meter, position, kVuMarks[i + 1].position, 8, alarm.value_or(colors.tick_color));
        }
        paint_meter_tick(face, meter, position, alarm.value_or(colors.tick_color));
        const Point spot = meter.at(meter.radius - meter.scaled(38), position);
        face.ui_text_centered((decibels > 0 ? "+" : "") + std::to_string(decibels), {spot.x, spot.y + kLabelDrop},
                              fixed_font(24), alarm);
    }
}

}  // namespace

void paint_dial_gauge(const Face& face, const Reading& reading, double alarm_fraction, std::string_view unit) {
    const InstrumentColors& colors = reading.colors;
    const Point center{face.center_x(), face.center_y()};
    // The limit is applied before the margin is taken off, so the radius is at least 6. A shorter
    // side of 480 gives 230, the design radius.
    const Dial dial{center, std::max(std::min(face.box.width, face.box.height) / 2, 16) - 10};

    face.fill(face.box, colors.white_color);
    face.fill_ellipse(circle_box(center, dial.radius), colors.face_color);
    face.outline_ellipse(circle_box(center, dial.radius), colors.ink_color);
    paint_dial_scale(face, reading, dial, alarm_fraction);
    face.wide_line(center, dial.at(dial.inset(14), 270 * reading.fraction()), colors.red_color,
                   std::max(nearest(dial.scaled(reading.settings.needle_line_width)), 1));
    paint_hub(face, center, std::max(nearest(dial.scaled(10)), 2), colors.ink_color);
    // Shows the value itself, while the needle follows its fraction of the range.
    face.ui_text_centered(format_whole(reading.value).append(unit), {center.x, center.y + dial.radius - 18},
                          fixed_font(25));
    face.ui_text_centered(reading.caption, {center.x, center.y - px(0.43 * dial.radius)}, proportional_font(24));
    face.outline_bounds();
}

void paint_needle_meter(const Face& face, const Reading& reading, double sweep_degrees) {
    const InstrumentColors& colors = reading.colors;
    const Meter meter = fit_meter(face.box, sweep_degrees);
    const int size = label_size(meter.radius);

    paint_meter_case(face, colors);
    paint_meter_arc(face, meter, 0, 1, 40, colors.tick_color);
    for (const double position : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        // These quarters are exact in binary, so the comparison singles out the last tick
        // reliably.
        paint_meter_tick(face, meter, position, position < 1 ? colors.tick_color : colors.red_color);
        const Point spot = meter.at(meter.radius - size - meter.scaled(12), position);
        face.ui_text_centered(format_whole(reading.value_at(position)), {spot.x, spot.y + size * 9 / 16},
                              fixed_font(points_to_pixels(size)));
    }
    paint_meter_needle(face, colors, meter, reading.fraction());
    face.ui_text_centered(reading.caption, {meter.pivot.x, meter.pivot.y - meter.radius + px(meter.scaled(34))},
                          proportional_font(23));
}

void paint_needle_vu(const Face& face, const Reading& reading) {
    const Meter meter = fit_meter(face.box, 90);
    paint_meter_case(face, reading.colors);
    paint_vu_scale(face, reading.colors, meter);
    // The needle is placed by the marks and not by the reading's range, so minimum and maximum
    // have no effect on this look.
    paint_meter_needle(face, reading.colors, meter, vu_position(reading.value));
    face.ui_text_centered("VU", {meter.pivot.x, meter.pivot.y - meter.radius + px(meter.scaled(96))},
                          proportional_font(28));
}

void paint_generic_gauge(const Face& face, const Reading& reading) {
    const Rect& box = face.box;
    // The centre is 6 pixels low because only the upper half of the circle is drawn.
    const Point center{box.x + box.width / 2, box.y + box.height / 2 + 6};
    const int radius = std::max(std::min(box.width, box.height) / 2, 12) - 6;
    const std::string& unit = reading.settings.unit;

    draw_panel(face.painter, face.style, box.x, box.y, box.right(), box.bottom());
    // The upper half, which is the one that the needle sweeps.
    face.outline_ellipse(circle_box(center, radius), Rgb::from_u32(face.style.border), 0, kFullCircle / 2);
    // Fraction 0 points left at 180 degrees, 0.5 points straight up and 1 points right.
    face.line(center, polar(center, radius, (1 - reading.fraction()) * 180), Rgb::from_u32(face.style.fg));
    // The space belongs to the unit, so a value without one stays centred.
    draw_text_centered(face.painter, face.style, box.x, box.bottom() - 18, box.right(), box.bottom() - 2,
                       format_shortest(reading.value) + (unit.empty() ? "" : " " + unit));
    draw_text_centered(face.painter, face.style, box.x, box.y + 2, box.right(), box.y + 16, reading.caption);
}

}  // namespace kestro::instruments
