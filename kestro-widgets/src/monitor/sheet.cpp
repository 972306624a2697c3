/*
 * Gives the monitor looks one drawing surface with shared fonts, colours and text placement. The
 * aligned text methods measure the text first, shift the point to the left end, and then go
 * through text(). Value axes take two steps: axis_labels() formats and measures the labels, so
 * that the caller can leave room for them, and paint_axis() then places them beside the finished
 * chart rectangle.
 */
#include "monitor/sheet.hpp"

#include <algorithm>

#include "kestro/paint/draw_text.hpp"

namespace kestro::monitor {

Sheet::Sheet(Painter& target, const Style& widget_style, const Rect& bounds)
    : Pen(target), style(widget_style), box(bounds) {
    // Painting code counts on a width of 1, so whoever widens the line must set it back.
    painter.set_line_width(1);
}

int Sheet::text_width(std::string_view text, Font font) const {
    painter.set_fixed_font(font.size, font.is_bold);
    return painter.text_width(text);
}

void Sheet::text(std::string_view text, Point at, Font font, Rgb color) const {
    painter.set_color(color);
    draw_text_fixed(painter, font.size, font.is_bold, at.x, at.y, text);
}

void Sheet::text_right(std::string_view text, Point at, Font font, Rgb color) const {
    this->text(text, {at.x - text_width(text, font), at.y}, font, color);
}

void Sheet::text_centered(std::string_view text, Point at, Font font, Rgb color) const {
    this->text(text, {at.x - text_width(text, font) / 2, at.y}, font, color);
}

void Sheet::text_over(std::string_view text, Point at, int width, Font font, Rgb color) const {
    this->text(text, {at.x + (width - text_width(text, font)) / 2, at.y}, font, color);
}

void Sheet::corner_note(std::string_view text, Font font, Rgb color) const {
    text_right(text, {box.right() - 8, top_line()}, font, color);
}

AxisLabels Sheet::axis_labels(double low, double high, std::string (*format)(double)) const {
    AxisLabels labels{.font = regular(label_size())};
    for (int quarter = 0; std::string & label : labels.texts) {
        // From 0 to 200 the labels stand for 0, 50, 100, 150 and 200.
        label = format(low + quarter++ / 4.0 * (high - low));
        labels.width = std::max(labels.width, text_width(label, labels.font));
    }
    return labels;
}

void Sheet::paint_axis(const AxisLabels& labels, const Rect& chart) const {
    // The outer two are moved inward, to stay beside the chart.
    const int size = labels.font.size;
    // Lowering the baseline by about a third of the font size centres the digits on the grid
    // height: 4 pixels at size 12.
    const auto inner = [&](double share) { return chart.bottom() - px(share * chart.height) + 7 * size / 20; };
    const std::array baselines{chart.bottom() - 2, inner(0.25), inner(0.5), inner(0.75), chart.y + 3 * size / 4};
    for (std::size_t i = 0; i < baselines.size(); ++i) {
        text_right(labels.texts[i], {chart.x - 4, baselines[i]}, labels.font, muted);
    }
}

}  // namespace kestro::monitor
