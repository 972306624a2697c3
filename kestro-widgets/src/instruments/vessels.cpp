/*
 * Paints tanks, columns and a channel whose level is a percentage. Each painter works out its
 * vessel's rectangle, clears the face, draws the contents, scales and, except on the open channel,
 * alarm marks, then ends with the caption and the outer outline. On the upright vessels level_y
 * places ticks and marks alike, so they agree at any size; the horizontal tank measures along its
 * length with percent_of. Order matters, because later shapes cover earlier ones. Liquid follows
 * the clamped reading, while texts and alarm lamps use the raw value.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "kestro/base/number_text.hpp"
#include "kestro/paint/draw_text.hpp"

#include "instruments/looks.hpp"

namespace kestro::instruments {
namespace {

constexpr UiFont kScaleFont = fixed_font(23);
constexpr UiFont kMarkFont = proportional_font(20);
constexpr UiFont kValueFont = fixed_font(25);
constexpr std::array kScaleLevels{0, 25, 50, 75, 100};
constexpr int kHalfCircle = kFullCircle / 2;

// An alarm threshold in percent. The colour is a pointer to a field, so it is looked up in the
// colours of the reading being painted.
struct AlarmMark {
    std::string_view text;
    int level;
    Rgb InstrumentColors::* color;

    // Marks above 50 are high alarms, the others low ones, and the threshold itself counts. At 85
    // HI is active but HI-HI is not; at 3 both LO and LO-LO are. NaN activates none, as its
    // comparisons are false.
    bool is_active(double value) const { return level > 50 ? value >= level : value <= level; }
};

constexpr std::array kAlarmMarks{
    AlarmMark{"HI-HI", 95, &InstrumentColors::red_color},
    AlarmMark{"HI", 80, &InstrumentColors::amber_color},
    AlarmMark{"LO", 20, &InstrumentColors::amber_color},
    AlarmMark{"LO-LO", 5, &InstrumentColors::red_color},
};

/// The liquid stays inside its vessel, whatever the texts say.
double filling(const Reading& reading) {
    return clamp_to(reading.value, 0.0, 100.0);
}

int percent_of(int length, double percent) {
    return px(percent * length / 100);
}

int level_y(const Rect& vessel, double percent) {
    // y grows downward, so a level is measured up from the bottom: in a vessel from 40 to 400, 25%
    // is 90 of 360 and lands on 310.
    return vessel.bottom() - percent_of(vessel.height, percent);
}

std::string percent_text(const Reading& reading) {
    return format_whole(reading.value) + "%";
}

void paint_contents(const Face& face, const Reading& reading, const Rect& vessel) {
    face.fill(vessel, reading.colors.pale_color);
    // At zero the surface is the bottom itself, and no rectangle without height is drawn.
    if (const int surface = level_y(vessel, filling(reading)); surface < vessel.bottom()) {
        face.fill({vessel.x, surface, vessel.width, vessel.bottom() - surface}, reading.colors.fill_color);
    }
}

void paint_upright_vessel(const Face& face, const Reading& reading, const Rect& vessel) {
    // This clears the whole face, so the function must run before anything else is painted. The
    // outline comes last to stay on top of the liquid.
    face.fill(face.box, reading.colors.white_color);
    paint_contents(face, reading, vessel);
    face.outline(vessel, reading.colors.ink_color);
}

void paint_right_scale(const Face& face, const Reading& reading, const Rect& vessel, int gap = 4) {
    for (const int level : kScaleLevels) {
        const int y = level_y(vessel, level);
        // The gap is used as it stands, unlike the distances beside it; a caller that wants it
        // scaled passes a scaled one.
        face.line({vessel.right() + gap, y}, {vessel.right() + face.sx(14), y}, reading.colors.grid_color);
        face.ui_text(std::to_string(level), {vessel.right() + face.sx(18), y + kLabelDrop}, kScaleFont);
    }
}

/// Draws each mark's line from `left` to `right`, and has `label` add the rest at the line's height.
template <typename Label>
void paint_marks(const Face& face, const Reading& reading, const Rect& vessel, int left, int right, Label label) {
    for (const AlarmMark& mark : kAlarmMarks) {
        const int y = level_y(vessel, mark.level);
        face.line({left, y}, {right, y}, reading.colors.*mark.color);
        // The caller decides where the name goes and may add more, as the tank with alarm lamps
        // does.
        label(mark, y);
    }
}

// The text starts at `x`. The closure holds a reference to the face, so it must not outlive it.
auto label_from(const Face& face, int x) {
    return [&face, x](const AlarmMark& mark, int y) { face.ui_text(mark.text, {x, y + kLabelDrop}, kMarkFont); };
}

// The counterpart for names on the left: the text ends at `x`.
auto label_up_to(const Face& face, int x) {
    return [&face, x](const AlarmMark& mark, int y) { face.ui_text_right(mark.text, {x, y + kLabelDrop}, kMarkFont); };
}

void paint_value_below(const Face& face, std::string_view text, const Rect& vessel, double drop = 26) {
    face.ui_text_over(text, {vessel.x, vessel.bottom() + face.sy(drop)}, vessel.width, kValueFont);
}

// The painters call this last, so that the outline covers whatever has reached the edge of the
// face.
void paint_caption_and_outline(const Face& face, const Reading& reading) {
    draw_text_at(face.painter, face.style, face.box.x + 8, face.box.y + face.sy(16), reading.caption);
    face.outline(face.box, reading.hovered ? reading.colors.hover_color : Rgb::from_u32(face.style.fg));
}

void paint_column_scale(const Face& face, const Reading& reading, const Rect& column) {
    const int start = column.right() + face.sx(4);
    for (int level = 0; level <= 100; level += 10) {
        // Steps of 10 meet multiples of 25 at 0, 50 and 100, so these three get the long tick and
        // a number.
        const bool major = level % 25 == 0;
        const int y = level_y(column, level);
        face.line({start, y}, {start + face.sx(major ? 14 : 7), y}, reading.colors.grid_color);
        if (major) {
            face.ui_text(std::to_string(level), {column.right() + face.sx(24), y + kLabelDrop}, kScaleFont);
        }
    }
}

void paint_loop_panel(const Face& face, const Reading& reading, Point origin) {
    const UiFont font = proportional_font(23);
    // Maps 0 to 100% onto 4 to 20 mA: 50% gives 0.5 * 16 + 4 = 12. The value is not clamped, so
    // 110% shows 21.6.
    const double milliamperes = reading.value / 100 * 16 + 4;
    face.ui_text(percent_text(reading), {origin.x, origin.y + face.sy(44)}, font);
    face.ui_text(format_fixed(milliamperes, 1) + " mA", {origin.x, origin.y + face.sy(68)}, font);
    face.ui_text("4-20 mA loop", {origin.x, origin.y + face.sy(92)}, font);

    // Both terminals, then both of their signs.
    constexpr std::array<std::pair<std::string_view, int>, 2> kTerminals{{{"+", 0}, {"-", 32}}};
    // The circles are 24 high, so the box that centres a sign must end at 104 + 24 = 128.
    const int top = origin.y + face.sy(104);
    for (const auto& [sign, offset] : kTerminals) {
        face.outline_ellipse({origin.x + face.sx(offset), top, face.sx(24), face.sy(24)}, reading.colors.ink_color);
    }
    for (const auto& [sign, offset] : kTerminals) {
        draw_text_centered_pt(face.painter, face.style, origin.x + face.sx(offset), top,
                              origin.x + face.sx(offset + 24), origin.y + face.sy(128), sign, 16, true);
    }
}

/// Fills the channel's cross-section from `first_row` down to its bed.
void fill_channel(const Face& face, const Rect& channel, int bank, int first_row, Rgb color) {
    // The bound is inclusive, so the bed row is painted even when `first_row` equals the height.
    for (int row = first_row; row <= channel.height; ++row) {
        // The banks lean in evenly, from 0 at the top to `bank` at the bed: with a height of 340
        // and a bank of 40, row 170 is inset by 20 on both sides.
        const int inset = px(static_cast<double>(row) / std::max(channel.height, 1) * bank);
        face.fill({channel.x + inset, channel.y + row, std::max(channel.width - 2 * inset, 1), 1}, color);
    }
}

void paint_channel_scales(const Face& face, const Reading& reading, const Rect& channel) {
    for (const int level : kScaleLevels) {
        const int y = level_y(channel, level);
        const std::string label = std::to_string(level);
        face.line({channel.x - face.sx(14), y}, {channel.x - face.sx(4), y}, reading.colors.grid_color);
        face.ui_text_right(label, {channel.x - face.sx(18), y + kLabelDrop}, kScaleFont);
        face.line({channel.right() + 4, y}, {channel.right() + face.sx(14), y});
        face.ui_text(label, {channel.right() + face.sx(18), y + kLabelDrop}, kScaleFont);
    }
}

/// As a chord on every second row.
void paint_sphere_liquid(const Face& face, const Reading& reading, Point center, int radius) {
    // Starts at the surface and goes down to the lowest point. With radius 100 and 75%, 150 of the
    // 200 rows are filled, so dy starts at 100 - 150 = -50.
    for (int dy = radius - percent_of(2 * radius, filling(reading)); dy <= radius; dy += 2) {
        // Half the chord, from radius² - dy² in factored form: radius 100 and dy -50 give sqrt(150
        // * 50), about 87. The clamped filling keeps dy from passing -radius, so the root's
        // argument is not negative. The cast makes the product a double, which a large radius
        // could otherwise overflow.
        const int reach = px(std::sqrt(static_cast<double>(radius - dy) * (radius + dy)));
        face.line({center.x - reach, center.y + dy}, {center.x + reach, center.y + dy}, reading.colors.fill_color);
    }
}

void paint_sphere_legs(const Face& face, Point center, int radius, Rgb color) {
    const int bottom = center.y + radius;
    const int ground = bottom + face.sy(34);
    for (const int side : {-1, 1}) {
        // `side` mirrors the leg, which starts half a radius out from the centre and spreads by 14
        // scaled units on its way down.
        face.line({center.x + side * (radius / 2), bottom - 6}, {center.x + side * (radius / 2 + face.sx(14)), ground},
                  color);
    }
    // The ground line passes the feet by 20 - 14 = 6 scaled units at both ends.
    const int reach = radius / 2 + face.sx(20);
    face.line({center.x - reach, ground}, {center.x + reach, ground}, color);
}

void paint_lengthwise_scale(const Face& face, const Reading& reading, const Rect& body) {
    for (const int level : kScaleLevels) {
        // Here the level runs from left to right: 25% of a body 300 wide lies 75 from its left
        // end.
        const int x = body.x + percent_of(body.width, level);
        face.line({x, body.bottom() + face.sy(4)}, {x, body.bottom() + face.sy(14)}, reading.colors.grid_color);
        face.ui_text_centered(std::to_string(level), {x, body.bottom() + face.sy(32)}, kScaleFont);
    }
    for (const AlarmMark& mark : kAlarmMarks) {
        const int x = body.x + percent_of(body.width, mark.level);
        face.line({x, body.y}, {x, body.bottom()}, reading.colors.*mark.color);
        face.ui_text(mark.text, {x + 4, body.y - face.sy(10)}, kMarkFont);
    }
}

}  // namespace

void paint_sight_glass(const Face& face, const Reading& reading) {
    const InstrumentColors& colors = reading.colors;
    const Rect glass = face.place(120, 40, 64, 360);
    const int text_x = glass.right() + face.sx(10);

    face.fill(face.box, colors.white_color);
    // One bar above the glass and one below, both 4 clear of it: the upper starts 16 above and is
    // 12 high.
    for (const int top : {glass.y - face.sy(16), glass.bottom() + face.sy(4)}) {
        face.fill({glass.x - face.sx(60), top, face.sx(120) + glass.width, face.sy(12)}, colors.steel_color);
    }
    paint_contents(face, reading, glass);
    // A streak on the glass. It must follow paint_contents, which would otherwise cover it.
    face.fill({glass.x + 6, glass.y + 4, 5, std::max(glass.height - 8, 1)}, colors.white_color);
    face.outline(glass, colors.ink_color);
    for (const int level : kScaleLevels) {
        const Point end{glass.x - face.sx(4), level_y(glass, level)};
        face.line({end.x - face.sx(14), end.y}, end, colors.grid_color);
        face.ui_text_right(std::to_string(level), {glass.x - face.sx(8), end.y + kLabelDrop}, kScaleFont);
    }
    paint_marks(face, reading, glass, glass.x, glass.right(), label_from(face, text_x));
    face.ui_text(percent_text(reading), {text_x, glass.bottom() + face.sy(40)}, kValueFont);
    paint_caption_and_outline(face, reading);
}

void paint_tank_level_alarms(const Face& face, const Reading& reading) {
    const Rect tank = face.place(60, 30, 180, 390);
    paint_upright_vessel(face, reading, tank);
    paint_right_scale(face, reading, tank);
    paint_marks(face, reading, tank, tank.x, tank.right(), [&](const AlarmMark& mark, int y) {
        // Width and height both use the horizontal scale, so the lamp stays round when the face is
        // stretched in one direction.
        const Rect lamp{tank.right() + face.sx(64), y - face.sy(7), face.sx(16), face.sx(16)};
        if (mark.is_active(reading.value)) {
            face.fill_ellipse(lamp, reading.colors.*mark.color);
        } else {
            face.outline_ellipse(lamp, reading.colors.*mark.color);
        }
        label_from(face, lamp.x + face.sx(20))(mark, y);
    });
    paint_value_below(face, percent_text(reading), tank);
    paint_caption_and_outline(face, reading);
}

void paint_level_column(const Face& face, const Reading& reading) {
    const Rect column = face.place(90, 40, 54, 370);
    // Taken from the clamped filling, so the pointer stays beside the column when the value is out
    // of range.
    const Point pointer{column.right() + 2, level_y(column, filling(reading))};
    paint_upright_vessel(face, reading, column);
    paint_column_scale(face, reading, column);
    // The names go to the left, since the scale and the pointer take the right side.
    paint_marks(face, reading, column, column.x - face.sx(6), column.x, label_up_to(face, column.x - face.sx(10)));
    face.line({column.x - 2, pointer.y}, pointer, reading.colors.red_color);
    face.fill({pointer.x, pointer.y - face.sy(5), face.sx(10), face.sy(10)}, reading.colors.red_color);
    paint_value_below(face, percent_text(reading), column);
    paint_caption_and_outline(face, reading);
}

void paint_level_transmitter(const Face& face, const Reading& reading) {
    const Rect column = face.place(80, 50, 60, 320);
    paint_upright_vessel(face, reading, column);
    paint_right_scale(face, reading, column);
    // To the right of the column come the scale's numbers at 18, these names at 52 and the loop
    // panel at 120. A change to one offset must leave room for the next.
    paint_marks(face, reading, column, column.x, column.right(), label_from(face, column.right() + face.sx(52)));
    paint_loop_panel(face, reading, {column.right() + face.sx(120), column.y});
    paint_caption_and_outline(face, reading);
}

void paint_open_channel_level(const Face& face, const Reading& reading) {
    const InstrumentColors& colors = reading.colors;
    const Rect channel{face.box.x + face.sx(60), face.box.y + face.sy(60), face.width_less(200), face.sy(340)};
    const int bank = face.sx(40);
    // The rows above the surface, counted from the top as fill_channel expects: at 25% and a
    // height of 340 they are 0.75 * 340 = 255.
    const int dry_rows = px((1 - max_skip_nan(filling(reading), 0.0) / 100) * channel.height);
    // The same slope as in fill_channel, so that the surface line ends on the banks: 255 * 40 /
    // 340 = 30.
    const int surface_inset = px(static_cast<double>(dry_rows) * bank / std::max(channel.height, 1));
    const Point bed_left{channel.x + bank, channel.bottom()};
    const Point bed_right{channel.right() - bank, channel.bottom()};

    face.fill(face.box, colors.white_color);
    fill_channel(face, channel, bank, 0, colors.pale_color);
    // Without this check an empty channel would still get a row of liquid, because fill_channel
    // includes the bed.
    if (reading.value > 0) {
        fill_channel(face, channel, bank, dry_rows, colors.fill_color);
    }
    face.line({channel.x, channel.y}, {channel.right(), channel.y}, colors.ink_color);
    face.line({channel.x, channel.y}, bed_left);
    face.line({channel.right(), channel.y}, bed_right);
    face.line(bed_left, bed_right);
    face.line({channel.x + surface_inset, channel.y + dry_rows},
              {channel.right() - surface_inset, channel.y + dry_rows}, colors.surface_color);
    paint_channel_scales(face, reading, channel);
    paint_value_below(face, percent_text(reading) + " depth", channel, 30);
    paint_caption_and_outline(face, reading);
}

void paint_vertical_tank(const Face& face, const Reading& reading) {
    const Rect body{face.box.x + face.sx(60), face.box.y + face.sy(30), face.sx(220),
                    std::max(face.height_less(90), 10)};
    paint_upright_vessel(face, reading, body);
    // The ellipse is 24 high and starts 12 above the body, so its middle lies on the top edge,
    // which stays the 100% level.
    face.outline_ellipse({body.x, body.y - face.sy(12), body.width, face.sy(24)}, reading.colors.ink_color, 0,
                         kHalfCircle);
    paint_right_scale(face, reading, body);
    paint_marks(face, reading, body, body.x, body.right(), label_from(face, body.right() + face.sx(52)));
    paint_value_below(face, percent_text(reading), body);
    paint_caption_and_outline(face, reading);
}

void paint_spherical_tank(const Face& face, const Reading& reading) {
    const InstrumentColors& colors = reading.colors;
    const Rect& box = face.box;
    // The lower limit of 8 leaves a sphere to draw on a face too small for the margin.
    const int radius = std::max(std::min(box.width, box.height) / 2 - face.sy(50), 8);
    // The shift of 30 to the left leaves more room for the scale on the right.
    const Point center{box.x + box.width / 2 - face.sx(30), box.y + box.height / 2 + face.sy(10)};
    const Rect sphere = circle_box(center, radius);

    face.fill(box, colors.white_color);
    face.fill_ellipse(sphere, colors.pale_color);
    paint_sphere_liquid(face, reading, center, radius);
    face.outline_ellipse(sphere, colors.ink_color);
    paint_sphere_legs(face, center, radius, colors.ink_color);
    paint_right_scale(face, reading, sphere, face.sx(4));
    paint_marks(face, reading, sphere, sphere.x, sphere.right(), label_up_to(face, sphere.x - face.sx(8)));
    face.ui_text_centered(percent_text(reading), {center.x, sphere.y - face.sy(18)}, kValueFont);
    paint_caption_and_outline(face, reading);
}

void paint_horizontal_tank(const Face& face, const Reading& reading) {
    const InstrumentColors& colors = reading.colors;
    const int diameter = face.sy(150);
    const Rect left_cap{face.box.x + 12, face.box.y + face.sy(90), diameter, diameter};
    // The body runs from the centre of one cap to the centre of the other. On a face 474 wide with
    // a diameter of 150 it is 474 - 150 - 24 = 300 wide, and the right cap ends 12 from the edge,
    // just as the left one starts.
    const Rect body{left_cap.x + diameter / 2, left_cap.y, std::max(face.box.width - diameter - 24, 10), diameter};
    const Rect right_cap{left_cap.x + body.width, left_cap.y, diameter, diameter};

    face.fill(face.box, colors.white_color);
    face.fill(body, colors.pale_color);
    face.fill_ellipse(left_cap, colors.pale_color, 90 * kDegree, kHalfCircle);
    face.fill_ellipse(right_cap, colors.pale_color, 270 * kDegree, kHalfCircle);
    // Liquid fills the body alone, whose ends are 0 and 100% on the scale; the caps stay pale even
    // when it is full.
    if (const int length = percent_of(body.width, filling(reading)); length > 0) {
        face.fill({body.x, body.y, length, diameter}, colors.fill_color);
    }
    // Just the two long edges are drawn, so that no line crosses the tank where the caps join it.
    for (const int y : {body.y, body.bottom()}) {
        face.line({body.x, y}, {body.right(), y}, colors.ink_color);
    }
    face.outline_ellipse(left_cap, colors.ink_color, 90 * kDegree, kHalfCircle);
    face.outline_ellipse(right_cap, colors.ink_color, 270 * kDegree, kHalfCircle);
    paint_lengthwise_scale(face, reading, body);
    // The drop of 58 puts the value beneath the scale's numbers, which stand at 32.
    paint_value_below(face, percent_text(reading), body, 58);
    paint_caption_and_outline(face, reading);
}

}  // namespace kestro::instruments
