/*
 * Paints the chart and answers where values lie on it. A paint works out the bars in view, fetches
 * their decimated form from the cache or computes it, and derives the vertical range from that
 * same data. It then draws from back to front: background, grid, series, legend and crosshair. The
 * drawing helpers see each series as a run of bars, whether it holds single values, buckets or
 * real bars. The position and hover functions at the end read the same view, so they agree with
 * what is drawn.
 */
#include <algorithm>
#include <cmath>

#include "kestro/base/overloaded.hpp"
#include "kestro/chart/xgraph.hpp"
#include "kestro/paint/area_graph.hpp"
#include "kestro/paint/draw_text.hpp"
#include "kestro/paint/faces.hpp"

#include "chart/plot_area.hpp"

namespace kestro {
namespace {

constexpr double kBodyShare = 0.6;

/// Calls `visit(index, bar)` for whatever stands for the series in view: its buckets, or else its own entries. A
/// value comes as a bar without range.
template <typename Visit>
void for_each_shown(const GraphSeries& series, const DecimatedSeries& decimated, IndexRange shown, Visit visit) {
    const Overloaded visit_entry{
        [&](const SeriesPoint& point) { visit(point.index, Ohlc{point.value, point.value, point.value, point.value}); },
        [&](const MinMaxBucket& bucket) {
            // A bucket keeps its extremes as high and low and its ends as open and close: first 3,
            // max 9, min 1 and last 5 arrive as open 3, high 9, low 1 and close 5. Lines then
            // follow the close, while the vertical range still covers the extremes.
            visit(bucket.mid_index, Ohlc{bucket.first, bucket.max, bucket.min, bucket.last});
        },
        [&](const OhlcBucket& bucket) {
            visit(bucket.mid_index, Ohlc{bucket.open, bucket.high, bucket.low, bucket.close});
        },
    };
    const auto visit_list = [&](const auto& list) {
        if (list) {
            std::ranges::for_each(*list, visit_entry);
            return;
        }
        // Without buckets the entries are read by index with no check, so `shown` must be cut to
        // this series' own length and not to the longest one's. Where there are buckets it is not
        // used.
        for (std::size_t i = shown.first; i < shown.end; ++i) {
            series.has_bars() ? visit(i, series.bars[i]) : visit_entry(SeriesPoint{i, series.values[i]});
        }
    };
    std::visit(visit_list, decimated);
}

void draw_candle(const PlotArea& plot, const GraphSeries& series, int x, const Ohlc& bar) {
    const int width = plot.bar_width(kBodyShare);
    // A bar that closes where it opened counts as up.
    plot.painter.set_color(bar.close >= bar.open ? series.up_colour : series.down_colour);
    if (series.kind == SeriesKind::Candles) {
        plot.column(x, width, bar.open, bar.close);
        plot.stem(x, bar.high, bar.low);
        return;
    }
    // The open is marked to the left of the stem and the close to the right. With a width of 8 at
    // x 100 the open runs from 96 to 100 and the close from 100 to 104.
    const auto tick = [&](int from, int to, double price) {
        plot.segment({static_cast<double>(from), plot.y_of(price)}, {static_cast<double>(to), plot.y_of(price)});
    };
    plot.stem(x, bar.high, bar.low);
    tick(x - width / 2, x, bar.open);
    tick(x, x + width / 2, bar.close);
}

void paint_bars(const PlotArea& plot, const GraphSeries& series, const DecimatedSeries& decimated, IndexRange shown) {
    for_each_shown(series, decimated, shown, [&](std::size_t index, const Ohlc& bar) {
        const auto x = plot.x_of(index);
        if (x && series.has_bars()) {
            draw_candle(plot, series, *x, bar);
        } else if (x && std::isfinite(bar.high)) {
            // Columns reach to zero from either side: 5 is drawn from 5 to 0, -3 from 0 to -3, and
            // a bucket that holds both from 5 to -3. The check above leaves out values that are
            // not finite.
            plot.column(*x, plot.bar_width(kBodyShare), std::max(bar.high, 0.0), std::min(bar.low, 0.0));
        }
    });
}

void paint_area(const PlotArea& plot, const Palette& palette, const GraphSeries& series,
                const DecimatedSeries& decimated, IndexRange shown) {
    std::vector<double> values;
    for_each_shown(series, decimated, shown, [&](std::size_t, const Ohlc& bar) { values.push_back(bar.close); });
    if (values.size() >= 2) {
        draw_area_graph(plot.painter, palette, plot.area.x, plot.area.y, plot.area.width, plot.area.height,
                        normalise_values(values, plot.range.low, plot.range.high),
                        {palette.surface_top, palette.surface_bottom});
    }
}

void paint_line(const PlotArea& plot, const GraphSeries& series, const DecimatedSeries& decimated, IndexRange shown,
                int width) {
    // Stands for no point. It comes before the first bar and in place of a bar without an x, and
    // gives the segments on either side of it a NaN height.
    constexpr PlotPoint kPenUp{0, kNaN};
    PlotPoint previous = kPenUp;
    plot.painter.set_line_width(std::max(width, 1));
    for_each_shown(series, decimated, shown, [&](std::size_t index, const Ohlc& bar) {
        const auto x = plot.x_of(index);
        const PlotPoint point = x ? PlotPoint{static_cast<double>(*x), plot.y_of(bar.close)} : kPenUp;
        // Passes on the old point and stores the new one in one step, so points A, B and C give
        // the segments A to B and B to C after the one that starts at kPenUp.
        plot.segment(std::exchange(previous, point), point);
    });
    // The painter is shared, so the width is put back for the series, legend and crosshair drawn
    // afterwards.
    plot.painter.set_line_width(1);
}

void paint_legend_row(Painter& painter, const Style& style, Point at, Rgb colour, std::string_view name) {
    if (const Palette* palette = current_palette()) {
        ShapeSpec swatch = bordered_box(*palette, 12, 5, 2, face_gradient(*palette, colour), palette->surface);
        swatch.highlight = palette->highlight;
        swatch.set_shadow(palette->shadow_medium);
        draw_shape(painter, at.x, at.y, swatch);
    } else {
        Pen(painter).fill({at.x, at.y, 12, 3}, colour);
    }
    draw_text_left(painter, style, at.x + 16, at.y, at.y + 12, name);
}

}  // namespace

void XGraph::paint(Painter& painter, const StyleSet& styles) {
    if (!is_visible()) {
        return;
    }
    const Style& style = styles.get(style_name());
    paint_chart_background(painter, bounds(), Rgb::from_u32(style.bg));
    // Checked after the background is painted, so a chart without series still covers its bounds.
    if (series_.empty()) {
        return;
    }
    const std::size_t length = max_series_len();
    const IndexRange window = visible_bars(view, length, length);
    // The key is built from the window and width that decimate() works out again for itself.
    // Anything else that decimate() comes to depend on must go into the key too, or old data would
    // be drawn.
    const auto key =
        decimation_key(series_, window.first, window.end, saturate_cast<std::size_t>(view.data_area().width));
    const auto decimated = cache_.get_or_compute(key, [this] { return decimate(); });

    const PlotArea plot(painter, view, length, y_range(*decimated));
    plot.paint_grid(style, colours.grid, colours.axis);
    for (std::size_t i = 0; i < series_.size(); ++i) {
        const GraphSeries& one = series_[i];
        const IndexRange shown = visible_bars(view, length, one.size());
        // Only the first series is filled, and only as a line with a palette. The fill comes first
        // so that the line lies on top of it.
        if (i == 0 && one.kind == SeriesKind::Line && current_palette()) {
            paint_area(plot, *current_palette(), one, (*decimated)[i], shown);
        }
        painter.set_color(series_hue(i, one.colour));
        if (one.kind == SeriesKind::Line) {
            paint_line(plot, one, (*decimated)[i], shown, line_width);
        } else {
            paint_bars(plot, one, (*decimated)[i], shown);
        }
    }
    // A loop of its own puts the legend above every series. Rows are 14 apart, so the third starts
    // 8 + 28 = 36 below the widget's top.
    for (std::size_t i = 0; i < series_.size(); ++i) {
        // Inside the data area, clear of the axis' labels.
        const Point at{plot.area.x + 8, base().y + 8 + 14 * static_cast<int>(i)};
        paint_legend_row(painter, style, at, series_hue(i, series_[i].colour), series_[i].name);
    }
    if (view.pointer) {
        plot.paint_crosshair(style, *view.pointer);
    }
}

std::vector<DecimatedSeries> XGraph::decimate() const {
    const IndexRange window = visible_bars(view, max_series_len(), max_series_len());
    std::vector<DecimatedSeries> decimated;
    decimated.reserve(series_.size());
    for (const GraphSeries& one : series_) {
        decimated.push_back(
            decimate_series(one, window.first, window.end, saturate_cast<std::size_t>(view.data_area().width)));
    }
    return decimated;
}

ValueRange XGraph::y_range(const std::vector<DecimatedSeries>& decimated) const {
    if (!auto_y) {
        return fixed_y;
    }
    ValueRange range;
    for (std::size_t i = 0; i < series_.size(); ++i) {
        for_each_shown(series_[i], decimated[i], visible_bars(view, max_series_len(), series_[i].size()),
                       [&](std::size_t, const Ohlc& bar) {
                           range.include(bar.low);
                           range.include(bar.high);
                       });
    }
    if (range.is_empty()) {
        return {0.0, 1.0};
    }
    // Histogram columns are drawn to zero, so zero must be in the range. Volumes from 400 to 900
    // give 0 to 900, which the padding of 6% widens to about -54 to 954.
    if (std::ranges::count(series_, SeriesKind::Histogram, &GraphSeries::kind) > 0) {
        range.include(0.0);
    }
    return range.padded();
}

// Decimates afresh on each call instead of using the cache that paint() fills.
ValueRange XGraph::visible_y_range() const {
    return y_range(decimate());
}

// Gives the left edge of a slot for a whole position, where x_for_index() adds half a slot to
// reach its middle. With slots of 10 and a view that starts at 20, 23 lies 30 from the left of the
// data area here and 35 there. Positions out of view give an x outside the area.
int x_for_value(const XGraph& chart, double position, std::size_t length) {
    const ChartView& view = chart.view;
    return saturate_cast<int>(std::int64_t{view.data_area().x} + px(view.slot(length) * (position - view.view_first)));
}

int x_for_index(const XGraph& chart, std::int64_t index, std::size_t length) {
    const ChartView& view = chart.view;
    const double offset = view.slot(length) * (static_cast<double>(index) - view.view_first + 0.5);
    return saturate_cast<int>(std::int64_t{view.data_area().x} + px(offset));
}

std::vector<std::pair<std::string, double>> XGraph::hover_values() const {
    if (!view.pointer) {
        return {};
    }
    std::vector<std::pair<std::string, double>> values;
    const double position = view.pointer_position(max_series_len());
    const auto bar = saturate_cast<std::size_t>(position);
    for (const GraphSeries& one : series_) {
        // The sign is tested on the position itself, since the unsigned index cannot show that the
        // pointer is left of the first bar. Series too short to reach the bar are left out.
        if (position >= 0 && bar < one.size()) {
            values.emplace_back(one.name, one.has_bars() ? one.bars[bar].close : one.values[bar]);
        }
    }
    const ValueRange range = visible_y_range();
    const Rect area = view.data_area();
    // Screen y grows downwards, so the value falls from the top of the range. With a range of 100
    // to 200 and a height of 400, a pointer 100 below the top reads 200 - 100 * 100 / 400 = 175.
    values.emplace_back("y", range.high - range.span() * (view.pointer->y - area.y) / area.height);
    return values;
}

}  // namespace kestro
