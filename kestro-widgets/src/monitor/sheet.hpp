// The surface on which a monitor draws, with the conventions that all its looks share.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "kestro/base/number_text.hpp"
#include "kestro/paint/pen.hpp"
#include "kestro/style/style.hpp"
#include "kestro/style/theme.hpp"

#include "monitor/colors.hpp"

namespace kestro::monitor {

/// A fixed-width font.
struct Font {
    int size;
    bool is_bold;
};

constexpr Font regular(int size) {
    return {size, false};
}

constexpr Font bold(int size) {
    return {size, true};
}

/// A size that grows with a length, within bounds.
inline int scaled(double factor, int length, int least, int most) {
    return clamp_to(px(factor * length), least, most);
}

inline std::string percent_text(double value) {
    return format_whole(value) + "%";
}

/// The texts of a value axis, from the bottom up.
struct AxisLabels {
    std::array<std::string, 5> texts;
    Font font;
    int width = 0;  ///< of the widest
};

/// Colours are drawn as they are given; the named ones follow the theme.
class Sheet : public Pen {
public:
    Sheet(Painter& target, const Style& widget_style, const Rect& bounds);

    int text_width(std::string_view text, Font font) const;

    // The point is on the baseline: at the text's left end, its right end, or its middle.
    void text(std::string_view text, Point at, Font font, Rgb color) const;
    void text_right(std::string_view text, Point at, Font font, Rgb color) const;
    void text_centered(std::string_view text, Point at, Font font, Rgb color) const;
    /// Centred over `width` pixels that start at `at`.
    void text_over(std::string_view text, Point at, int width, Font font, Rgb color) const;

    // The two ends of the top line.
    void caption(std::string_view text) const { this->text(text, {box.x + 6, top_line()}, bold(16), ink); }
    void corner_note(std::string_view text, Font font, Rgb color) const;
    int top_line() const { return box.y + 17; }

    int label_size() const { return scaled(0.032, box.height, 11, 16); }
    int heading_size() const { return scaled(0.033, box.height, 11, 16); }

    AxisLabels axis_labels(double low, double high, std::string (*format)(double)) const;
    /// To the left of the chart.
    void paint_axis(const AxisLabels& labels, const Rect& chart) const;

    const Style& style;
    const Rect box;
    const Rgb ink = theme_remap(kInk);
    const Rgb muted = muted_color();
    const Rgb track = theme_remap(kTrack);
    const Rgb light = theme_remap(kLight);
    const Rgb grid = theme_remap(kGrid);
    const Rgb green = theme_remap(kGreen);
    const Rgb amber = theme_remap(kAmber);
    const Rgb red = theme_remap(kRed);
};

}  // namespace kestro::monitor
