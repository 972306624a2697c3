// The surface on which a look draws, with the rules that all looks share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kestro/base/numbers.hpp"
#include "kestro/base/rect.hpp"
#include "kestro/paint/painter.hpp"
#include "kestro/style/style.hpp"

namespace kestro::instruments {

/// Rounds toward zero. Each length is converted on its own, before it is added to a coordinate.
inline int px(double length) {
    return saturate_cast<int>(length);
}

inline int nearest(double length) {
    return round_to<int>(length);
}

/// Within 0..1; 0 for an empty range.
double value_fraction(double value, double min, double max);

/// Without decimals, ties to even.
std::string whole_text(double value);

struct Point {
    int x = 0;
    int y = 0;
};

struct UiFont {
    int pixel_size = 0;
    bool proportional = false;
};

constexpr UiFont fixed_font(int pixel_size) {
    return {pixel_size, false};
}

constexpr UiFont proportional_font(int pixel_size) {
    return {pixel_size, true};
}

constexpr Rect circle_box(Point center, int radius) {
    return {center.x - radius, center.y - radius, 2 * radius, 2 * radius};
}

/// A label that belongs to a tick has its baseline this far below it.
inline constexpr int kLabelDrop = 9;

class Face {
public:
    Face(Painter& target, const Style& widget_style, const Rect& bounds);

    // A length of the 720x480 design, in pixels.
    int sx(double length) const { return px(length * design_scale.x); }
    int sy(double length) const { return px(length * design_scale.y); }

    /// A rectangle of the design, in window coordinates.
    Rect place(double x, double y, double width, double height) const {
        return {box.x + sx(x), box.y + sy(y), sx(width), sy(height)};
    }

    // The size of the widget less a design length, rounded only after the subtraction.
    int width_less(double length) const { return px(box.width - length * design_scale.x); }
    int height_less(double length) const { return px(box.height - length * design_scale.y); }

    int center_x() const { return (2 * box.x + box.width) / 2; }
    int center_y() const { return (2 * box.y + box.height) / 2; }

    void fill(const Rect& rect, Rgb color) const;
    void outline(const Rect& rect, Rgb color) const;
    void fill_ellipse(const Rect& rect, Rgb color, int start_angle = 0, int extent = kFullCircle) const;
    void outline_ellipse(const Rect& rect, Rgb color, int start_angle = 0, int extent = kFullCircle) const;
    void line(Point from, Point to, Rgb color) const;
    void wide_line(Point from, Point to, Rgb color, int width) const;

    /// In whatever colour was used last, which after a label is that of the text.
    void line(Point from, Point to) const { painter.draw_line(from.x, from.y, to.x, to.y); }

    /// The last step of most looks.
    void outline_bounds() const { outline(box, Rgb::from_u32(style.fg)); }

    /// From the left end of the baseline, in the style's text colour unless another is given. Falls back to the
    /// style's font.
    void ui_text(std::string_view text, Point at, UiFont font, std::optional<Rgb> color = std::nullopt) const;
    void ui_text_centered(std::string_view text, Point at, UiFont font, std::optional<Rgb> color = std::nullopt) const;
    /// Centred over `width` pixels that start at `at`.
    void ui_text_over(std::string_view text, Point at, int width, UiFont font,
                      std::optional<Rgb> color = std::nullopt) const;
    void ui_text_right(std::string_view text, Point at, UiFont font) const;

    Painter& painter;
    const Style& style;
    const Rect box;
    const struct {
        double x, y;
    } design_scale;

private:
    /// Nothing when there is no such font.
    std::optional<int> measure_ui_text(std::string_view text, UiFont font) const;
    int width_or_estimate(std::string_view text, UiFont font) const;
};

}  // namespace kestro::instruments
