#include <algorithm>

#include <fmt/core.h>

#include "instruments/looks.hpp"

namespace kestro::instruments {
namespace {

constexpr int kTickSteps = 10;

void paint_title_and_outline(const Face& face, const Reading& reading, std::string_view unit, int font_size) {
    const std::string title = fmt::format("{}  {}{}", reading.caption, format_whole(reading.value), unit);
    face.ui_text_over(title, {face.box.x, face.box.y + face.sy(26)}, face.box.width, proportional_font(font_size));
    face.outline_bounds();
}

Rgb bar_color(const InstrumentColors& colors, double fraction) {
    if (fraction < 0.7) {
        return colors.green_color;
    }
    return fraction < 0.9 ? colors.amber_color : colors.red_color;
}

void paint_manometer_scale(const Face& face, const Rect& tube) {
    for (int step = 0; step <= kTickSteps; ++step) {
        const int y = tube.y + px(step / double{kTickSteps} * tube.height);
        face.line({tube.x - face.sx(8), y}, {tube.x, y});
        if (step % 2 == 0) {
            face.ui_text_right(std::to_string(50 - 10 * step), {tube.x - face.sx(12), y + kLabelDrop}, fixed_font(23));
        }
    }
}

/// The flow meter's glass, which widens upward.
struct TaperedTube {
    int center_x;
    int top;
    int bottom;
    int top_width;
    int bottom_width;

    int height() const { return bottom - top; }

    /// `rise` is 0 at the bottom and 1 at the top.
    int half_width(double rise) const {
        const int least = bottom_width / 2;
        return px(rise * (top_width - bottom_width) * 0.5 + least);
    }
};

void paint_tube(const Face& face, const InstrumentColors& colors, const TaperedTube& tube) {
    for (int y = tube.top; y <= tube.bottom; ++y) {
        const int reach = tube.half_width(static_cast<double>(tube.bottom - y) / std::max(tube.height(), 1));
        face.fill({tube.center_x - reach, y, 2 * reach, 1}, colors.face_color);
    }
    const Point corners[]{
        {tube.center_x - tube.top_width / 2, tube.top},
        {tube.center_x + tube.top_width / 2, tube.top},
        {tube.center_x + tube.bottom_width / 2, tube.bottom},
        {tube.center_x - tube.bottom_width / 2, tube.bottom},
    };
    for (std::size_t i = 0; i < std::size(corners); ++i) {
        face.line(corners[i], corners[(i + 1) % std::size(corners)], colors.ink_color);
    }
}

void paint_flow_scale(const Face& face, const TaperedTube& tube) {
    for (int step = 0; step <= kTickSteps; ++step) {
        const double rise = step / double{kTickSteps};
        const Point edge{tube.center_x + tube.half_width(rise), tube.bottom - px(rise * tube.height())};
        face.line(edge, {edge.x + face.sx(8), edge.y});
        if (step % 2 == 0) {
            face.ui_text(std::to_string(10 * step), {edge.x + face.sx(12), edge.y + kLabelDrop}, fixed_font(23));
        }
    }
}

}  // namespace

void paint_bar_meter(const Face& face, const Reading& reading) {
    const InstrumentColors& colors = reading.colors;
    const Rect bar{face.box.x + face.sx(24), face.box.y + face.sy(40), face.width_less(48), face.height_less(64)};
    const int filled = px(reading.fraction() * bar.height);
    const int level = bar.bottom() - filled;

    face.fill(face.box, colors.white_color);
    face.fill(bar, colors.face_color);
    face.outline(bar, colors.ink_color);
    if (filled > 0) {
        face.fill({bar.x, level, bar.width, filled}, bar_color(colors, reading.fraction()));
    }
    face.wide_line({bar.x, level}, {bar.right(), level}, colors.ink_color,
                   std::max(nearest(reading.settings.marker_line_width * face.design_scale.x), 1));
    for (const double position : {0.0, 0.2, 0.4, 0.6, 0.8, 1.0}) {
        face.ui_text(format_whole(reading.value_at(position)),
                     {bar.right() + 6, bar.bottom() + kLabelDrop - px(position * bar.height)}, fixed_font(24));
    }
    paint_title_and_outline(face, reading, "", 27);
}

void paint_manometer(const Face& face, const Reading& reading) {
    const InstrumentColors& colors = reading.colors;
    const int half_gap = face.sx(30) / 2;
    const Rect right{face.center_x() + half_gap, face.box.y + face.sy(34), face.sx(36),
                     face.box.height - 2 * face.sy(34)};
    const Rect left{face.center_x() - half_gap - right.width, right.y, right.width, right.height};
    const Rect bend{left.x, left.bottom() - face.sy(18), right.right() - left.x, face.sy(18)};
    // At 100 the columns reach the ends of their tubes.
    const int shift = px(clamp_to(reading.value, -100.0, 100.0) / 50 * 0.25 * left.height);

    face.fill(face.box, colors.white_color);
    for (const Rect& glass : {left, right, bend}) {
        face.fill(glass, colors.face_color);
    }
    for (const auto& [tube, level] : {std::pair{left, face.center_y() + shift}, {right, face.center_y() - shift}}) {
        face.fill({tube.x, level, tube.width, std::max(tube.bottom() - level, 0)}, colors.blue_color);
    }
    face.fill(bend, colors.blue_color);
    face.outline(left, colors.ink_color);
    face.outline(right, colors.ink_color);
    face.line({bend.x, bend.bottom()}, {bend.right(), bend.bottom()}, colors.ink_color);
    paint_manometer_scale(face, left);
    paint_title_and_outline(face, reading, " mm", 25);
}

void paint_flow_meter(const Face& face, const Reading& reading) {
    const InstrumentColors& colors = reading.colors;
    const TaperedTube tube{face.center_x(), face.box.y + face.sy(34), face.box.bottom() - face.sy(34), face.sx(90),
                           face.sx(34)};
    const int level = tube.bottom - px(reading.fraction() * tube.height());
    const Rect float_box{tube.center_x - face.sx(11), level - face.sy(11), 2 * face.sx(11), 2 * face.sy(11)};

    face.fill(face.box, colors.white_color);
    paint_tube(face, colors, tube);
    paint_flow_scale(face, tube);
    face.fill_ellipse(float_box, colors.red_color);
    face.outline_ellipse(float_box, colors.ink_color);
    paint_title_and_outline(face, reading, " L/min", 25);
}

}  // namespace kestro::instruments
