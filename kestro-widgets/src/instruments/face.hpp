// The surface on which a look draws, with the rules that all looks share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/rect.hpp"
#include "kestro/paint/geometry.hpp"
#include "kestro/paint/pen.hpp"
#include "kestro/style/style.hpp"

namespace kestro::instruments {

inline int nearest(double length) {
    return round_to<int>(length);
}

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

/// A label that belongs to a tick has its baseline this far below it.
inline constexpr int kLabelDrop = 9;

class Face : public Pen {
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
