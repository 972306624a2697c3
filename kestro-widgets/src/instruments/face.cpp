#include "instruments/face.hpp"

#include "kestro/base/number_text.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::instruments {

double value_fraction(double value, double min, double max) {
    return max > min ? clamp_to((value - min) / (max - min), 0.0, 1.0) : 0.0;
}

std::string whole_text(double value) {
    return format_fixed(value, 0);
}

Face::Face(Painter& target, const Style& widget_style, const Rect& bounds)
    : painter(target), style(widget_style), box(bounds), design_scale{bounds.width / 720.0, bounds.height / 480.0} {
    painter.set_line_width(1);
}

void Face::fill(const Rect& rect, Rgb color) const {
    painter.set_color(color);
    painter.fill_rect(rect.x, rect.y, rect.width, rect.height);
}

void Face::outline(const Rect& rect, Rgb color) const {
    painter.set_color(color);
    painter.draw_rect(rect.x, rect.y, rect.width, rect.height);
}

void Face::fill_ellipse(const Rect& rect, Rgb color, int start_angle, int extent) const {
    painter.set_color(color);
    painter.fill_arc(rect.x, rect.y, rect.width, rect.height, start_angle, extent);
}

void Face::outline_ellipse(const Rect& rect, Rgb color, int start_angle, int extent) const {
    painter.set_color(color);
    painter.draw_arc(rect.x, rect.y, rect.width, rect.height, start_angle, extent);
}

void Face::line(Point from, Point to, Rgb color) const {
    painter.set_color(color);
    line(from, to);
}

void Face::wide_line(Point from, Point to, Rgb color, int width) const {
    painter.set_line_width(width);
    line(from, to, color);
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
    const int square_cells = saturating_mul(saturate_cast<int>(count_chars(text)), font.pixel_size);
    return measure_ui_text(text, font).value_or(font.proportional ? square_cells / 2 : square_cells);
}

}  // namespace kestro::instruments
