#include <algorithm>

#include <fmt/core.h>

#include "kestro/paint/faces.hpp"
#include "kestro/paint/geometry.hpp"

#include "monitor/layout.hpp"
#include "monitor/looks.hpp"

namespace kestro::monitor {
namespace {

constexpr int kLegendLineHeight = 18;
constexpr std::size_t kSparklineSamples = 48;

std::vector<double> latest_samples(const MetricHistory& history, std::size_t count) {
    const auto& samples = history.samples;
    return {samples.end() - static_cast<std::ptrdiff_t>(std::min(count, samples.size())), samples.end()};
}

/// Spreads the samples evenly from `left` over `width` pixels.
template <typename ToY>
void paint_polyline(const Sheet& sheet, const std::vector<double>& samples, int left, int width, Rgb color, ToY to_y) {
    const auto point = [&](std::size_t i) {
        return Point{left + static_cast<int>(static_cast<std::ptrdiff_t>(i) * width / (std::ssize(samples) - 1)),
                     to_y(samples[i])};
    };
    for (std::size_t i = 1; i < samples.size(); ++i) {
        sheet.line(point(i - 1), point(i), color);
    }
}

/// An empty scale puts everything in the middle.
int chart_y(const Rect& chart, double value, double low, double high) {
    return chart.bottom() - (low < high ? px(value_fraction(value, low, high) * chart.height) : (chart.height + 1) / 2);
}

void draw_history_chart(const Sheet& sheet, const MonitorWidget& widget, const Rect& chart, double low, double high) {
    const Palette* palette = current_palette();
    if (palette) {
        draw_framed_face(sheet.painter, *palette, chart.x, chart.y, chart.width, chart.height, palette->surface);
    } else {
        sheet.fill(chart, sheet.light);
    }
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const int y = chart.y + quarter * chart.height / 4;
        sheet.line({chart.x, y}, {chart.right(), y}, sheet.grid);
    }
    if (!palette) {
        sheet.outline(chart, sheet.muted);
    }
    const auto window = std::max<std::size_t>(saturate_cast<std::size_t>(widget.history_window), 2);
    sheet.painter.set_line_width(2);
    for (const MetricHistory& history : widget.series) {
        paint_polyline(sheet, latest_samples(history, window), chart.x, chart.width, history.color,
                       [&](double sample) { return chart_y(chart, sample, low, high); });
    }
    sheet.painter.set_line_width(1);
}

/// A chart with its value axis, between a header and a footer of these heights. Returns its place.
Rect paint_labelled_chart(const Sheet& sheet, const MonitorWidget& widget, int header, int footer, double low,
                          double high, std::string (*format)(double)) {
    const AxisLabels labels = sheet.axis_labels(low, high, format);
    const Rect chart{sheet.box.x + labels.width + 10, sheet.box.y + header,
                     std::max(sheet.box.width - labels.width - 18, 10),
                     std::max(sheet.box.height - header - footer, 10)};
    draw_history_chart(sheet, widget, chart, low, high);
    sheet.paint_axis(labels, chart);
    return chart;
}

/// One line for each entry, below the caption.
class Legend {
public:
    explicit Legend(const Sheet& sheet) : sheet_(sheet) {}

    void add(Rgb color, std::string_view text) {
        const int top = sheet_.box.y + height_;
        sheet_.fill({sheet_.box.x + 6, top + 1, 10, 10}, color);
        sheet_.text(text, {sheet_.box.x + 20, top + 3 * font().size / 4}, font(), sheet_.ink);
        height_ += kLegendLineHeight;
    }

    Font font() const { return regular(sheet_.label_size()); }

    /// With the caption's.
    int height() const { return height_; }

private:
    const Sheet& sheet_;
    int height_ = 28;
};

std::string celsius(double value) {
    return format_whole(value) + "°C";
}

std::string statistics_line(const MetricHistory& history) {
    const auto summary = history.summary();
    if (!summary) {
        return history.name + "  (no data)";
    }
    return fmt::format("{}  cur {}  min {}  max {}  avg {}", history.name, format_whole(summary->last),
                       format_whole(summary->min), format_whole(summary->max), format_whole(summary->mean));
}

std::pair<double, double> scale_around(const std::vector<MetricHistory>& series) {
    double low = kInfinity;
    for (const MetricHistory& history : series) {
        low = std::min(low, history.min());
    }
    const double high = std::isfinite(low) ? series_max(series, -kInfinity) : 1.0;
    low = std::isfinite(low) ? low : 0.0;
    const double margin = max_skip_nan(0.1 * (high - low), 1.0);
    return {low - margin, high + margin};
}

void add_rate(Legend& legend, const Sheet& sheet, std::string_view name, const MetricHistory& history, double total) {
    const std::string rate = fmt::format("{} {}", name, format_rate(history.last()));
    const std::string amount = "total " + format_bytes(total);
    const std::string both = rate + "  " + amount;
    if (sheet.text_width(both, legend.font()) <= sheet.box.width - 30) {
        legend.add(history.color, both);
    } else {
        legend.add(history.color, rate);
        legend.add(history.color, amount);
    }
}

/// Prefers a wider grid, up to twice as wide as high, when that leaves fewer cells empty.
CellGrid core_grid(const Rect& box, std::size_t count) {
    CellGrid best = CellGrid::square(box, count);
    const auto cells = static_cast<int>(count);
    for (int columns = best.columns + 1; columns <= cells; ++columns) {
        const int rows = (cells + columns - 1) / columns;
        if (rows >= 2 && columns <= 2 * rows && rows * columns < best.rows * best.columns) {
            best = {box, columns, rows};
        }
    }
    return best;
}

void paint_core(const Sheet& sheet, const MetricHistory& history, const Rect& face, int font_size) {
    sheet.fill(face, sheet.light);
    sheet.outline(face, sheet.grid);

    const auto samples = latest_samples(history, kSparklineSamples);
    double low = kInfinity;
    double high = -kInfinity;
    for (const double sample : samples) {
        low = min_skip_nan(low, sample);
        high = max_skip_nan(high, sample);
    }
    const double range = max_skip_nan(high - low, 1.0);
    paint_polyline(sheet, samples, face.x + 2, face.width - 4, history.color, [&](double sample) {
        return face.bottom() - 4 - px((sample - low) / range * (face.height - font_size - 8));
    });
    sheet.text(history.name + " " + percent_text(history.last()), {face.x + 3, face.y + font_size + 2}, bold(font_size),
               sheet.ink);
}

}  // namespace

void paint_sys_box(const Sheet& sheet, const MonitorWidget& widget) {
    const Rect& box = sheet.box;
    const int value_size = scaled(0.1, box.height, 20, 32);
    const int bar_height = scaled(0.055, box.height, 20, 28);
    const Rect chart{box.x + 6, box.y + value_size + 31, box.width - 12,
                     std::max(box.height - bar_height - value_size - 39, 10)};
    const Rect bar{chart.x, box.bottom() - bar_height - 4, chart.width, bar_height};

    sheet.text(or_else(widget.title, widget.name()), {box.x + 8, sheet.top_line()}, bold(sheet.heading_size()),
               sheet.ink);
    sheet.corner_note("max " + format_whole(widget.max()) + widget.unit, regular(13), sheet.muted);
    sheet.text(format_whole(widget.value()) + widget.unit, {box.x + 8, box.y + value_size + 23}, bold(value_size),
               sheet.ink);
    draw_history_chart(sheet, widget, chart, widget.min(), widget.max());

    sheet.fill(bar, sheet.track);
    sheet.fill({bar.x, bar.y, std::max(px(bar.width * widget.gauge_fraction()), 0), bar.height}, sheet.green);
    sheet.outline(bar, sheet.muted);
    sheet.text_over(percent_text(100 * widget.gauge_fraction()), {bar.x, bar.y + bar.height / 2 + 5}, bar.width,
                    bold(14), sheet.ink);
}

void paint_history_graph(const Sheet& sheet, const MonitorWidget& widget) {
    sheet.caption(widget.text());
    Legend legend(sheet);
    for (const MetricHistory& history : widget.series) {
        legend.add(history.color, statistics_line(history));
    }
    const auto [low, high] =
        widget.min() < widget.max() ? std::pair(widget.min(), widget.max()) : scale_around(widget.series);
    const Rect chart = paint_labelled_chart(sheet, widget, legend.height(), 22, low, high, format_whole);

    const Font font = regular(scaled(0.028, sheet.box.height, 11, 14));
    sheet.text("-60s", {chart.x, sheet.box.bottom() - 5}, font, sheet.muted);
    sheet.text_right("now", {chart.right(), sheet.box.bottom() - 5}, font, sheet.muted);
}

void paint_net_graph(const Sheet& sheet, const MonitorWidget& widget) {
    const auto history = [&](std::size_t index, Rgb color_if_missing) {
        return index < widget.series.size() ? widget.series[index] : MetricHistory("", theme_remap(color_if_missing));
    };
    sheet.caption(widget.text());
    Legend legend(sheet);
    add_rate(legend, sheet, "Down", history(0, kGreen), widget.net_rx_total);
    add_rate(legend, sheet, "Up", history(1, kCyan), widget.net_tx_total);
    paint_labelled_chart(sheet, widget, legend.height(), 6, 0, std::max(1.15 * series_max(widget.series, 0), 1.0),
                         format_rate);
}

void paint_temp_history(const Sheet& sheet, const MonitorWidget& widget) {
    const auto summary = widget.series.empty() ? std::nullopt : widget.series.front().summary();
    const double current = summary ? summary->last : 0.0;
    sheet.caption(widget.text());
    sheet.corner_note("now " + format_fixed(current, 1) + "°C", bold(sheet.label_size()),
                      current > widget.alarm_threshold ? sheet.red : sheet.ink);
    const Rect chart = paint_labelled_chart(sheet, widget, 26, 22, widget.min(), widget.max(), celsius);

    const int alarm_y = chart_y(chart, widget.alarm_threshold, widget.min(), widget.max());
    for (int x = chart.x; x < chart.right(); x += 10) {
        sheet.line({x, alarm_y}, {std::min(x + 6, chart.right()), alarm_y}, sheet.red);
    }
    sheet.text_right(celsius(widget.alarm_threshold) + " limit", {chart.right() - 2, alarm_y - 6}, regular(14),
                     sheet.red);
    if (summary) {
        const std::string line = fmt::format("min {}  max {}  avg {}", format_fixed(summary->min, 1),
                                             format_fixed(summary->max, 1), format_fixed(summary->mean, 1));
        sheet.text(line, {sheet.box.x + 8, sheet.box.bottom() - 5}, regular(13), sheet.muted);
    }
}

void paint_core_grid(const Sheet& sheet, const MonitorWidget& widget) {
    sheet.caption(widget.text());
    const CellGrid cells = core_grid(sheet.box, widget.series.size());
    for (std::size_t i = 0; i < widget.series.size(); ++i) {
        paint_core(sheet, widget.series[i], cells.face(i), scaled(0.1, cells.cell_height(), 11, 16));
    }
}

}  // namespace kestro::monitor
