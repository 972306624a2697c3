/*
 * Draws text for the looks in the painter's UI font, or in the style's font when that one cannot
 * be set. The aligned variants turn a width into a left end and hand over to ui_text. Drawing and
 * measuring each restore the previous font after setting the UI font, so neither leaves it in
 * force.
 */
#include "instruments/face.hpp"

#include "kestro/base/utf8.hpp"

namespace kestro::instruments {

Face::Face(Painter& target, const Style& widget_style, const Rect& bounds)
    : Pen(target), style(widget_style), box(bounds), design_scale{bounds.width / 720.0, bounds.height / 480.0} {
    painter.set_line_width(1);
}

void Face::ui_text(std::string_view text, Point at, UiFont font, std::optional<Rgb> color) const {
    if (text.empty()) {
        return;
    }
    const bool has_ui_font = painter.set_ui_font(font.pixel_size, font.proportional).has_value();
    if (!has_ui_font) {
        if (!style.font_metrics) {
            return;
        }
        painter.set_font(*style.font_metrics);
    }
    painter.set_color(color ? color->to_u32() : style.text);
    painter.draw_text(at.x, at.y, text);
    if (has_ui_font) {
        painter.restore_font();
    }
}

void Face::ui_text_centered(std::string_view text, Point at, UiFont font, std::optional<Rgb> color) const {
    ui_text(text, {at.x - width_or_estimate(text, font) / 2, at.y}, font, color);
}

void Face::ui_text_over(std::string_view text, Point at, int width, UiFont font, std::optional<Rgb> color) const {
    ui_text(text, {at.x + (width - width_or_estimate(text, font)) / 2, at.y}, font, color);
}

void Face::ui_text_right(std::string_view text, Point at, UiFont font) const {
    // Without the UI font, ui_text draws in the style's font, so that font's width is the one to
    // subtract.
    ui_text(text, {at.x - measure_ui_text(text, font).value_or(style.text_width(text)), at.y}, font);
}

std::optional<int> Face::measure_ui_text(std::string_view text, UiFont font) const {
    if (!painter.set_ui_font(font.pixel_size, font.proportional)) {
        return std::nullopt;
    }
    const int width = painter.ui_text_width(text);
    painter.restore_font();
    return width;
}

int Face::width_or_estimate(std::string_view text, UiFont font) const {
    // Three characters at 20 pixels count as 60 wide in a fixed font and 30 in a proportional one.
    const int square_cells = saturating_mul(saturate_cast<int>(count_chars(text)), font.pixel_size);
    return measure_ui_text(text, font).value_or(font.proportional ? square_cells / 2 : square_cells);
}

}  // namespace kestro::instruments
