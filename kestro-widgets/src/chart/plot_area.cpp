/*
 * Turns values and bar indices into pixels and draws the pieces of a chart, with the tick labels
 * in the strip to the left of the data. A PlotArea works from the area, range and slot width fixed
 * at its construction. Since y_of may return rows far outside or NaN, segment and column clip
 * before they round to pixels; stem relies on segment for that.
 */
#include "chart/plot_area.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "kestro/paint/draw_text.hpp"
#include "kestro/paint/faces.hpp"

namespace kestro {

void paint_chart_background(Painter& painter, const Rect& bounds, Rgb plain_color) {
    if (const Palette* palette = current_palette()) {
        draw_elevated_box(painter, *palette, bounds.x, bounds.y, bounds.width, bounds.height, palette->surface,
                          palette->background);
    } else {
        Pen(painter).fill(bounds, plain_color);
    }
}

Rgb series_hue(std::size_t index, Rgb plain_color) {
    const Theme* theme = current_theme();
    if (!theme) {
        return plain_color;
    }
    const std::array hues{theme->blue,   theme->green, theme->yellow, theme->red,
                          theme->purple, theme->cyan,  theme->orange, theme->pink};
    // The hues repeat after the eighth, so index 8 is blue again.
    return hues[index % hues.size()];
}

// The start is cut down and the end rounded up, so bars partly in view count: a view from 2.5 with
// 10 visible gives 2 to 13, the end excluded. A view past the data gives an empty range.
IndexRange visible_bars(const ChartView& view, std::size_t length, std::size_t size) {
    const std::size_t end =
        std::min(saturate_cast<std::size_t>(std::ceil(view.view_first + view.visible_count(length))), size);
    return {std::min(saturate_cast<std::size_t>(view.view_first), end), end};
}

PlotArea::PlotArea(Painter& target, const ChartView& view, std::size_t length, const ValueRange& value_range)
    : Pen(target),
      area(view.data_area()),
      range(value_range),
      strip_left_(view.plot.x),
      first_(view.view_first),
      slot_(view.slot(length)) {
    painter.set_line_width(1);
}

void PlotArea::segment(PlotPoint from, PlotPoint to) const {
    const double top = area.y;
    const double bottom = area.bottom();
    if (!std::isfinite(from.y - to.y) || std::max(from.y, to.y) < top || std::min(from.y, to.y) > bottom) {
        return;
    }
    // An end outside moves along the line to the edge: with the top at 100, a line from (0, 50) to
    // (10, 150) starts at (5, 100). A level line, which would divide by zero, lies inside after
    // the test above and keeps its x.
    const auto cut = [&](PlotPoint end, PlotPoint other) {
        const double y = clamp_to(end.y, top, bottom);
        return Point{px(y == end.y ? end.x : other.x + (end.x - other.x) * ((y - other.y) / (end.y - other.y))), px(y)};
    };
    line(cut(from, to), cut(to, from));
}

void PlotArea::stem(int x, double from_value, double to_value) const {
    segment({static_cast<double>(x), y_of(from_value)}, {static_cast<double>(x), y_of(to_value)});
}

void PlotArea::column(int x, int width, double from_value, double to_value) const {
    const double a = y_of(from_value);
    const double b = y_of(to_value);
    const double top = std::max<double>(std::min(a, b), area.y);
    const double bottom = std::min<double>(std::max(a, b), area.bottom());
    if (top <= bottom && !std::isunordered(a, b)) {
        // Equal values still give one row, so a bar that closes where it opened stays visible.
        painter.fill_rect(x - width / 2, px(top), width, std::max(px(bottom - top), 1));
    }
}

void PlotArea::paint_grid(const Style& style, Rgb line_color, Rgb label_color) const {
    const Style labels{.font_metrics = style.font_metrics, .text = label_color.to_u32()};
    const std::vector<double> ticks = axis_ticks(range);
    // A label ends 6 px left of the data and starts within the axis strip, clear of the frame.
    const int room = area.x - strip_left_ - 6 - 2;
    // With the area at 60 and the strip at 0, a label may be 52 px wide.
    const std::vector<std::string> texts =
        axis_labels(range, ticks, [&](std::string_view label) { return style.text_width(label) <= room; });
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const int y = px(y_of(ticks[i]));
        line({area.x, y}, {area.right(), y}, line_color);
        // There may be fewer labels than ticks; a tick without one still gets its line.
        if (i < texts.size()) {
            draw_text_at(painter, labels, area.x - style.text_width(texts[i]) - 6, y + 4, texts[i]);
        }
    }
}

void PlotArea::paint_crosshair(const Style& style, Point pointer) const {
    const Theme* theme = current_theme();
    line({pointer.x, area.y}, {pointer.x, area.bottom()}, theme ? theme->accent : Rgb::from_u32(style.fg));
    // Given no colour of its own, so it has to come straight after the line that sets one.
    line({area.x, pointer.y}, {area.right(), pointer.y});
}

}  // namespace kestro
