/*
 * Paints an indicator chart: background, grid, candles, then the indicator's lines, histogram or
 * markers, and last the readout, crosshair and outline. IndicatorChart::paint builds a new
 * IndicatorFrame only when the kept one was made for other outputs or another view. Building takes
 * two steps, because a PlotArea needs the value range first: make_frame finds the range, and
 * lay_out_frame then turns bars and outputs into things to draw. The painting helpers read the
 * frame, but look up candle colours and the theme anew on each repaint.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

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

// Without an instance this is false, so such a chart is scaled by prices; once it has returned
// true, chart.instance() can be dereferenced.
bool has_own_scale(const IndicatorChart& chart) {
    return chart.instance() && chart.instance()->def->pane == PaneKind::Pane;
}

bool shows_candles(const IndicatorChart& chart) {
    if (!chart.instance()) {
        return is_listed(PRICE_CANDLE_INDICATORS, chart.base.name);
    }
    return !has_own_scale(chart) && chart.base.name != "IndLinearRegressionForecast";
}

// Without a chosen output, value_or yields the index itself and every series shows; with output 1,
// only index 1 does.
bool shows_series(const IndicatorChart& chart, std::size_t index) {
    return chart.output.value_or(index) == index;
}

/// In whole bars, and as yet without a price range.
ChartViewport viewport_of(const IndicatorChart& chart) {
    // The first bar is capped at the bar count, which keeps the subtraction in value_range from
    // wrapping.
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

// A chart on the price scale spans the visible lows and highs. One with its own pane spans the
// visible values of all outputs, including those that chart.output hides, so choosing a series
// does not change the scale.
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
        // Each series must hold at least first + count values, one for each bar, or the subspan is
        // out of bounds.
        for (const double value : std::span(series).subspan(viewport.first, count)) {
            range.include(value);
        }
    }
    if (range.is_empty() || chart.instance()->def->zero_based) {
        range.include(0.0);
    }
    return range.opened(1e-12);
}

/// The rows of a column that a candle paints, for telling whether later candles paint over all of them.
struct CandleRows {
    std::optional<std::pair<int, int>> stem;  ///< its ends, from the high to the low
    std::optional<std::pair<int, int>> body;  ///< from the top, and past the end
};

CandleRows candle_rows(const PlotArea& plot, const Bar& bar, bool wicks) {
    const double top = plot.area.y;
    const double bottom = plot.area.bottom();
    CandleRows rows;
    const double high = plot.y_of(bar.high);
    const double low = plot.y_of(bar.low);
    // As `PlotArea::segment` and `PlotArea::column` clip and round them.
    if (wicks && std::isfinite(high - low) && std::max(high, low) >= top && std::min(high, low) <= bottom) {
        rows.stem = {px(clamp_to(high, top, bottom)), px(clamp_to(low, top, bottom))};
    }
    const double open = plot.y_of(bar.open);
    const double close = plot.y_of(bar.close);
    const double body_top = std::max(std::min(open, close), top);
    const double body_bottom = std::min(std::max(open, close), bottom);
    // min and max can pass over a NaN and return the other operand, so a NaN open or close is
    // tested for separately.
    if (body_top <= body_bottom && !std::isunordered(open, close)) {
        // The end is exclusive and at least one past the top: open and close both at row 40 give
        // {40, 41}, at 40 and 52 they give {40, 52}.
        rows.body = {px(body_top), px(body_top) + std::max(px(body_bottom - body_top), 1)};
    }
    return rows;
}

/// Row intervals, merged where they meet.
class RowCover {
public:
    void clear() { spans_.clear(); }

    // Since the spans are sorted and apart, only the last one that starts at or before rows.first
    // can hold the interval. With {10, 20} and {30, 40}, {12, 18} is covered and {12, 25} is not.
    bool covers(std::pair<int, int> rows) const {
        const auto after = std::ranges::upper_bound(spans_, rows.first, {}, &std::pair<int, int>::first);
        return after != spans_.begin() && std::prev(after)->second >= rows.second;
    }

    // Takes in the span before if it reaches rows.first, then those that start by rows.second, and
    // puts one in their place. Adding {18, 32} to {10, 20} and {30, 40} leaves {10, 40}.
    void add(std::pair<int, int> rows) {
        auto at = std::ranges::lower_bound(spans_, rows.first, {}, &std::pair<int, int>::first);
        if (at != spans_.begin() && std::prev(at)->second >= rows.first) {
            --at;
            rows.first = at->first;
        }
        auto end = at;
        for (; end != spans_.end() && end->first <= rows.second; ++end) {
            rows.second = std::max(rows.second, end->second);
        }
        spans_.insert(spans_.erase(at, end), rows);
    }

private:
    std::vector<std::pair<int, int>> spans_;  ///< sorted and apart
};

/// The visible candles, less those that later ones at the same x paint over entirely: leaving them out changes
/// no pixel, and with many bars to a pixel most go.
std::vector<std::size_t> candles_to_paint(const PlotArea& plot, const IndicatorChart& chart) {
    const Bars bars = chart.bars();
    const IndexRange shown = visible_bars(chart.view, bars.size(), bars.size());
    std::vector<std::size_t> kept;
    // Stems and bodies are tracked apart because they differ in width: a stem is a mere line and
    // cannot hide a body.
    RowCover stems;
    RowCover bodies;
    std::optional<int> column;
    // Goes from the newest bar back, so that the covers hold what later candles paint. The
    // comparison uses the value before the decrement, so the loop body never sees a wrapped index
    // when first is 0.
    for (std::size_t i = shown.end; i-- > shown.first;) {
        const auto x = plot.x_of(i);
        if (!x) {
            continue;
        }
        // Bars that share a column are neighbours, so one pair of covers is enough, emptied
        // whenever x changes. The empty optional differs from the first x.
        if (x != column) {
            column = x;
            stems.clear();
            bodies.clear();
        }
        const CandleRows rows = candle_rows(plot, bars[i], chart.wicks);
        // A stem drawn upward might be rasterised otherwise, so it is always drawn, and covers nothing.
        const bool downward = !rows.stem || rows.stem->first <= rows.stem->second;
        const bool new_stem = rows.stem && downward && !stems.covers(*rows.stem);
        const bool new_body = rows.body && !bodies.covers(*rows.body);
        // A candle is left out only if both its parts are hidden or absent, so one that lies
        // wholly above or below the area goes too.
        if (!downward || new_stem || new_body) {
            kept.push_back(i);
        }
        if (new_stem) {
            stems.add(*rows.stem);
        }
        if (new_body) {
            bodies.add(*rows.body);
        }
    }
    // Back to oldest first, so that later candles are painted on top.
    std::ranges::reverse(kept);
    return kept;
}

void paint_candles(const PlotArea& plot, const IndicatorChart& chart, std::span<const std::size_t> candles) {
    const Bars bars = chart.bars();
    for (const std::size_t i : candles) {
        if (const auto x = plot.x_of(i)) {
            plot.painter.set_color(bars[i].close < bars[i].open ? chart.down_colour : chart.up_colour);
            if (chart.wicks) {
                plot.stem(*x, bars[i].high, bars[i].low);
            }
            plot.column(*x, plot.bar_width(0.7), bars[i].open, bars[i].close);
        }
    }
}

/// The bars' rectangles, with those that share a column and a colour merged where they overlap or meet.
std::vector<std::pair<Rect, Rgb>> histogram_rects(const IndicatorChart& chart, const IndicatorOutput& outputs,
                                                  const ChartViewport& viewport) {
    const IndicatorInstance& indicator = *chart.instance();
    // An output index beyond the series falls back to plotting all of them.
    const bool single = chart.output && *chart.output < outputs.size();
    const std::vector<PlotBar> bars = single
                                          ? indicator.plot_histogram({outputs[*chart.output]}, viewport, chart.bars())
                                          : indicator.plot_histogram(outputs, viewport, chart.bars());
    std::vector<std::pair<Rect, Rgb>> rects;
    std::vector<std::pair<int, int>> rows;
    // Sorts the collected rows and joins those that overlap or meet: (10, 20), (20, 25) and (30,
    // 35) become one rectangle from 10 to 25 and one from 30 to 35. The x and width come from
    // like, since the bars of a run share them.
    const auto flush = [&](const Rect& like, Rgb colour) {
        std::ranges::sort(rows);
        for (std::size_t k = 0; k < rows.size();) {
            auto [top, end] = rows[k];
            for (++k; k < rows.size() && rows[k].first <= end; ++k) {
                end = std::max(end, rows[k].second);
            }
            rects.push_back({{like.x, top, like.width, end - top}, colour});
        }
        rows.clear();
    };
    Rect last;
    Rgb last_colour;
    for (const PlotBar& bar : bars) {
        const Rect rect{px(bar.x), px(bar.y), std::max(px(bar.width), 1), std::max(px(bar.height), 1)};
        const Rgb colour = to_rgb(bar.colour);
        // Only neighbouring bars are joined. A change of x, width or colour ends the run, which
        // keeps the painting order between colours.
        if (!rows.empty() && (rect.x != last.x || rect.width != last.width || colour != last_colour)) {
            flush(last, last_colour);
        }
        rows.emplace_back(rect.y, rect.y + rect.height);
        last = rect;
        last_colour = colour;
    }
    if (!rows.empty()) {
        flush(last, last_colour);
    }
    return rects;
}

// The binary search needs segment_starts to be sorted. An index in it begins a new stretch: with
// five points and a start at 3, the pieces drawn are 0-1, 1-2 and 3-4.
void paint_line(const PlotArea& plot, const PlotLine& line) {
    for (std::size_t i = 1; i < line.points.size(); ++i) {
        if (!std::ranges::binary_search(line.segment_starts, i)) {
            plot.segment(line.points[i - 1], line.points[i]);
        }
    }
}

// The triangle's y is moved by the radius, rows growing downward: for a marker at 50 with radius
// 4, a bullish one gets 54 and a bearish one 46.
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

}  // namespace

/// What a repaint draws of the data, kept while the outputs and the view stay the same: after a pointer motion
/// the chart is redrawn without going through its bars again.
struct IndicatorFrame {
    // What it was made for.
    std::shared_ptr<const IndicatorOutput> outputs;
    Rect area;
    double view_first = 0.0;
    double view_count = 0.0;
    std::size_t bar_count = 0;
    std::optional<std::size_t> output;
    bool wicks = true;

    ValueRange range;
    ChartViewport viewport;
    std::vector<std::size_t> candles;
    std::vector<PlotLine> lines;
    std::vector<PlotMarker> markers;
    std::vector<std::pair<Rect, Rgb>> histogram;

    // Outputs are compared by pointer. The frame shares their ownership, so the address cannot be
    // reused for other outputs while the frame is kept. The view is compared exactly, so the least
    // scroll makes a new frame.
    bool is_for(const IndicatorChart& chart, const std::shared_ptr<const IndicatorOutput>& series) const {
        return outputs == series && area == chart.view.data_area() && view_first == chart.view.view_first &&
               view_count == chart.view.view_count && bar_count == chart.bars().size() && output == chart.output &&
               wicks == chart.wicks;
    }
};

namespace {

IndicatorFrame make_frame(const IndicatorChart& chart, std::shared_ptr<const IndicatorOutput> series) {
    IndicatorFrame frame{.outputs = std::move(series),
                         .area = chart.view.data_area(),
                         .view_first = chart.view.view_first,
                         .view_count = chart.view.view_count,
                         .bar_count = chart.bars().size(),
                         .output = chart.output,
                         .wicks = chart.wicks};
    frame.viewport = viewport_of(chart);
    frame.range = value_range(chart, *frame.outputs, frame.viewport);
    return frame;
}

/// The parts that need a plot area, which needs the range.
void lay_out_frame(IndicatorFrame& frame, const PlotArea& plot, const IndicatorChart& chart) {
    // The plot calls below take the viewport, so its prices have to be set before them.
    frame.viewport.price_min = plot.range.low;
    frame.viewport.price_max = plot.range.high;
    if (shows_candles(chart)) {
        frame.candles = candles_to_paint(plot, chart);
    }
    if (!chart.instance()) {
        return;
    }
    if (chart.instance()->def->zero_based) {
        frame.histogram = histogram_rects(chart, *frame.outputs, frame.viewport);
        return;
    }
    frame.lines = chart.instance()->plot_column_lines(*frame.outputs, frame.viewport, chart.bars());
    if (chart.instance()->def->pane == PaneKind::Markers) {
        frame.markers = chart.instance()->plot_markers(*frame.outputs, frame.viewport, chart.bars());
    }
}

void paint_outputs(const PlotArea& plot, const IndicatorChart& chart, const IndicatorFrame& frame) {
    const IndicatorInstance& indicator = *chart.instance();
    if (indicator.def->zero_based) {
        for (const auto& [rect, colour] : frame.histogram) {
            // Under a theme the whole histogram takes one hue, that of the chosen output or of
            // series 0; without a theme the rectangles keep their own colours.
            plot.fill(rect, series_hue(chart.output.value_or(0), colour));
        }
        return;
    }
    for (std::size_t k = 0; k < frame.lines.size(); ++k) {
        // Lines are laid out for all outputs and picked here by index, so a line shown alone keeps
        // the hue it has among the others.
        if (shows_series(chart, k)) {
            plot.painter.set_color(series_hue(k, to_rgb(frame.lines[k].colour)));
            paint_line(plot, frame.lines[k]);
        }
    }
    for (const PlotMarker& marker : frame.markers) {
        paint_marker(plot.painter, marker);
    }
}

/// The name, then the values at the pointer or else at the last bar.
std::string readout(const IndicatorChart& chart, const IndicatorOutput& outputs) {
    const std::size_t length = chart.bars().size();
    // With no bars this is 0 and not a wrapped index; the test against length below then yields a
    // dash before any value is read.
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
    std::shared_ptr<IndicatorFrame> fresh;
    if (!frame_ || !frame_->is_for(*this, series)) {
        fresh = std::make_shared<IndicatorFrame>(make_frame(*this, series));
    }
    const PlotArea plot(painter, view, bars_.size(), fresh ? fresh->range : frame_->range);
    if (fresh) {
        // Completed before it replaces the kept frame. The move empties fresh, so everything after
        // this reads frame_.
        lay_out_frame(*fresh, plot, *this);
        frame_ = std::move(fresh);
    }

    paint_chart_background(painter, base.bounds(), background_colour);
    plot.paint_grid(style, grid_colour, Rgb::from_u32(style.text));
    paint_candles(plot, *this, frame_->candles);
    if (instance_) {
        paint_outputs(plot, *this, *frame_);
    }
    // Inside the data area, clear of the axis' labels.
    draw_text_left(painter, style, plot.area.x + 4, base.y + 2, base.y + 16, readout(*this, *series));
    // The pointer is not part of what is_for compares, so moving it alone leaves the kept frame
    // valid.
    if (view.pointer) {
        plot.paint_crosshair(style, *view.pointer);
    }
    plot.outline(base.bounds(), current_theme() ? current_theme()->border : Rgb::from_u32(style.fg));
}

}  // namespace kestro
