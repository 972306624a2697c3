#include <algorithm>
#include <cmath>

#include "kestro/chart/indicator_chart.hpp"
#include "kestro/market/axis_value.hpp"
#include "kestro/paint/draw_text.hpp"
#include "kestro/paint/marks.hpp"
#include "kestro/style/theme.hpp"

#include "chart/indicator_kinds.hpp"
#include "chart/plot_area.hpp"

namespace kestro {
namespace {

Rgb to_rgb(const IndicatorColour& colour) {
    return {px(colour.red * 255), px(colour.green * 255), px(colour.blue * 255)};
}

bool has_own_scale(const IndicatorChart& chart) {
    return chart.instance() && chart.instance()->def->pane == PaneKind::Pane;
}

bool shows_candles(const IndicatorChart& chart) {
    if (!chart.instance()) {
        return is_listed(PRICE_CANDLE_INDICATORS, chart.base.name);
    }
    return !has_own_scale(chart) && chart.base.name != "IndLinearRegressionForecast";
}

bool shows_series(const IndicatorChart& chart, std::size_t index) {
    return chart.output.value_or(index) == index;
}

/// In whole bars, and as yet without a price range.
ChartViewport viewport_of(const IndicatorChart& chart) {
    const Rect area = chart.view.data_area();
    return {
        .x = static_cast<double>(area.x),
        .y = static_cast<double>(area.y),
        .width = static_cast<double>(area.width),
        .height = static_cast<double>(area.height),
        .first = std::min(saturate_cast<std::size_t>(chart.view.view_first), chart.bars().size()),
        .count = saturate_cast<std::size_t>(chart.view.visible_count(chart.bars().size())),
    };
}

ValueRange value_range(const IndicatorChart& chart, const IndicatorOutput& outputs, const ChartViewport& viewport) {
    const std::size_t count = std::min(viewport.count, chart.bars().size() - viewport.first);
    ValueRange range;
    if (!has_own_scale(chart)) {
        for (const Bar& bar : chart.bars().subspan(viewport.first, count)) {
            range.include(bar.low);
            range.include(bar.high);
        }
        return range.opened(1e-9).padded();
    }
    for (const std::vector<double>& series : outputs) {
        for (const double value : std::span(series).subspan(viewport.first, count)) {
            range.include(value);
        }
    }
    if (range.is_empty() || chart.instance()->def->zero_based) {
        range.include(0.0);
    }
    return range.opened(1e-12);
}

void paint_candles(const PlotArea& plot, const IndicatorChart& chart) {
    const Bars bars = chart.bars();
    const IndexRange shown = visible_bars(chart.view, bars.size(), bars.size());
    for (std::size_t i = shown.first; i < shown.end; ++i) {
        if (const auto x = plot.x_of(i)) {
            plot.painter.set_color(bars[i].close < bars[i].open ? chart.down_colour : chart.up_colour);
            if (chart.wicks) {
                plot.stem(*x, bars[i].high, bars[i].low);
            }
            plot.column(*x, plot.bar_width(0.7), bars[i].open, bars[i].close);
        }
    }
}

void paint_histogram(const PlotArea& plot, const IndicatorChart& chart, const IndicatorOutput& outputs,
                     const ChartViewport& viewport) {
    const IndicatorInstance& indicator = *chart.instance();
    const bool single = chart.output && *chart.output < outputs.size();
    for (const PlotBar& bar : single ? indicator.plot_histogram({outputs[*chart.output]}, viewport, chart.bars())
                                     : indicator.plot_histogram(outputs, viewport, chart.bars())) {
        plot.fill({px(bar.x), px(bar.y), std::max(px(bar.width), 1), std::max(px(bar.height), 1)},
                  series_hue(chart.output.value_or(0), to_rgb(bar.colour)));
    }
}

void paint_line(const PlotArea& plot, const PlotLine& line) {
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        if (!std::ranges::binary_search(line.segment_starts, i)) {
            plot.segment(line.points[i - 1], line.points[i]);
        }
    }
}

void paint_marker(Painter& painter, const PlotMarker& marker) {
    const Theme* theme = current_theme();
    const int radius = px(marker.radius);
    if (marker.bullish) {
        draw_triangle_up(painter, (theme ? theme->success : to_rgb(marker.colour)).to_u32(), px(marker.x),
                         px(marker.y) + radius, radius);
    } else {
        draw_triangle_down(painter, (theme ? theme->error : to_rgb(marker.colour)).to_u32(), px(marker.x),
                           px(marker.y) - radius, radius);
    }
}

void paint_outputs(const PlotArea& plot, const IndicatorChart& chart, const IndicatorOutput& outputs,
                   const ChartViewport& viewport) {
    const IndicatorInstance& indicator = *chart.instance();
    if (indicator.def->zero_based) {
        paint_histogram(plot, chart, outputs, viewport);
        return;
    }
    const std::vector<PlotLine> lines = indicator.plot_lines(outputs, viewport, chart.bars());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (shows_series(chart, k)) {
            plot.painter.set_color(series_hue(k, to_rgb(lines[k].colour)));
            paint_line(plot, lines[k]);
        }
    }
    if (indicator.def->pane == PaneKind::Markers) {
        for (const PlotMarker& marker : indicator.plot_markers(outputs, viewport, chart.bars())) {
            paint_marker(plot.painter, marker);
        }
    }
}

/// The name, then the values at the pointer or else at the last bar.
std::string readout(const IndicatorChart& chart, const IndicatorOutput& outputs) {
    const std::size_t length = chart.bars().size();
    const std::size_t last = saturating_sub(length, 1);
    const std::size_t bar =
        chart.view.pointer ? std::min(saturate_cast<std::size_t>(chart.view.pointer_position(length)), last) : last;
    std::string text = chart.display_name;
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        if (shows_series(chart, k)) {
            text += " " + (bar < length && std::isfinite(outputs[k][bar]) ? format_axis_value(outputs[k][bar]) : "-");
        }
    }
    return text;
}

}  // namespace

void IndicatorChart::paint(Painter& painter, const StyleSet& styles) {
    if (!base.visible) {
        return;
    }
    const Style& style = styles.get(base.style_name);
    const auto series = cached_outputs();
    ChartViewport viewport = viewport_of(*this);
    const PlotArea plot(painter, view, bars_.size(), value_range(*this, *series, viewport));
    viewport.price_min = plot.range.low;
    viewport.price_max = plot.range.high;

    paint_chart_background(painter, base.bounds(), background_colour);
    plot.paint_grid(style, grid_colour, Rgb::from_u32(style.text));
    if (shows_candles(*this)) {
        paint_candles(plot, *this);
    }
    if (instance_) {
        paint_outputs(plot, *this, *series, viewport);
    }
    // Inside the data area, clear of the axis' labels.
    draw_text_left(painter, style, plot.area.x + 4, base.y + 2, base.y + 16, readout(*this, *series));
    if (view.pointer) {
        plot.paint_crosshair(style, *view.pointer);
    }
    plot.outline(base.bounds(), current_theme() ? current_theme()->border : Rgb::from_u32(style.fg));
}

}  // namespace kestro
