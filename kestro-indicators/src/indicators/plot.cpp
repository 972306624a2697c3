/*
 * Turns indicator series into lines, markers and histogram bars in the viewport's pixel
 * coordinates, where y grows downward. Slots gives the horizontal positions for all three;
 * value_range picks the vertical scale for lines and bars, while markers sit on the price scale
 * beside their bar. Both line layouts share lay_out_lines, which feeds a series point by point to
 * a collector that either keeps all points or thins them by pixel column. No state outlives a
 * call, and a viewport that is too small or shows no bars gives an empty result.
 */
#include "kestro/indicators/plot.hpp"

#include <algorithm>
#include <optional>

#include "kestro/base/numbers.hpp"

namespace kestro {
namespace {

constexpr double kSmallestSide = 4.0;
constexpr double kSmallestRange = 1e-12;
constexpr double kMarkerGap = 8.0;  // pixels from its bar, and from the viewport's edge

/// The horizontal axis: which bars show, and where.
class Slots {
public:
    // Divides by the viewport's count, so callers must first rule out a count of 0 through
    // is_drawable or value_range. The slot width follows the requested count, not the bars that
    // exist, so a view reaching past the last bar leaves its right side empty.
    Slots(const ChartViewport& viewport, Bars bars)
        : left_(viewport.x),
          width_(viewport.width / static_cast<double>(viewport.count)),
          first_(viewport.first),
          end_(std::min(saturating_add(viewport.first, viewport.count), bars.size())) {}

    double width() const { return width_; }

    /// Calls `visit(bar index, x of the slot's centre, value)` for each visible finite value.
    template <typename Visit>
    void for_each_value(const std::vector<double>& series, Visit visit) const {
        // A series may be shorter than the bars, hence the second bound. With left 0, slot width
        // 10 and first bar 100, bar 102 is centred at (2 + 0.5) * 10 = 25.
        for (std::size_t i = first_; i < std::min(end_, series.size()); ++i) {
            if (std::isfinite(series[i])) {
                visit(i, left_ + (static_cast<double>(i - first_) + 0.5) * width_, series[i]);
            }
        }
    }

private:
    double left_;
    double width_;
    std::size_t first_;
    std::size_t end_;
};

struct ValueRange {
    double low = 0.0;
    double high = 0.0;
};

bool is_drawable(const IndicatorOutput& outputs, const ChartViewport& viewport) {
    // A NaN width or height fails these comparisons too, so it counts as not drawable.
    return viewport.count > 0 && viewport.width >= kSmallestSide && viewport.height >= kSmallestSide &&
           !outputs.empty();
}

/// Nothing when there is nothing to lay out.
std::optional<ValueRange> value_range(const IndicatorDef& def, const IndicatorOutput& outputs,
                                      const ChartViewport& viewport, Bars bars) {
    if (!is_drawable(outputs, viewport)) {
        return std::nullopt;
    }
    if (def.pane != PaneKind::Pane) {
        return ValueRange{viewport.price_min, viewport.price_max};
    }
    // Starts inverted, so that the first value sets both ends; if no finite value is visible, low
    // stays above high and the check below catches it.
    ValueRange range{kInfinity, -kInfinity};
    const auto include = [&](double value) { range = {std::min(range.low, value), std::max(range.high, value)}; };
    const Slots slots(viewport, bars);
    for (const auto& series : outputs) {
        slots.for_each_value(series, [&](std::size_t, double, double value) { include(value); });
    }
    if (range.low > range.high) {
        return std::nullopt;
    }
    // Must follow the check for emptiness, since adding 0 first would make a series without values
    // look drawable.
    if (def.zero_based) {
        include(0.0);
    }
    // A flat series would make y_of divide by zero. Values stuck at 5 get the range 5 to 6 and run
    // along the bottom edge.
    if (range.high - range.low < kSmallestRange) {
        range.high = range.low + 1.0;
    }
    return range;
}

double y_of(double value, ValueRange range, const ChartViewport& viewport) {
    // The top of the range maps to the viewport's top edge. With a range of 0 to 100, y 0 and
    // height 200, the value 75 lands at 50. Values outside the range land outside the viewport, as
    // there is no clamp here.
    return viewport.y + (range.high - value) / (range.high - range.low) * viewport.height;
}

double marker_y(const Bar& bar, bool bullish, const ChartViewport& viewport) {
    const ValueRange prices{viewport.price_min, viewport.price_max};
    const double foot = viewport.y + viewport.height;
    // Below 16 pixels the two clamp limits at the end would cross, so the marker goes in the
    // middle.
    if (viewport.height < 2.0 * kMarkerGap) {
        return viewport.y + 0.5 * viewport.height;
    }
    // Bullish markers hang below the low, bearish ones stand above the high. With prices 0 to 100,
    // y 0 and height 200, a low of 25 gives 200 - 50 + 8 = 158.
    const double y = bullish ? foot - (bar.low - prices.low) / (prices.high - prices.low) * viewport.height + kMarkerGap
                             : y_of(bar.high, prices, viewport) - kMarkerGap;
    return clamp_to(y, viewport.y + kMarkerGap, foot - kMarkerGap);
}

/// Keeps every point.
class EveryPoint {
public:
    explicit EveryPoint(PlotLine& line) : line_(line) {}

    void add(PlotPoint point, bool starts_run) {
        if (starts_run) {
            line_.segment_starts.push_back(line_.points.size());
        }
        line_.points.push_back(point);
    }
    void finish() {}

private:
    PlotLine& line_;
};

/// Keeps, of the points of one run that fall in one pixel column, the first, the highest, the lowest and the
/// last, in their order. Between them a line covers the same pixels of the column as through all of them, and
/// the steps from one column to the next are kept as they are.
class ColumnPoints {
public:
    explicit ColumnPoints(PlotLine& line) : line_(line) {}

    void add(PlotPoint point, bool starts_run) {
        const int column = saturate_cast<int>(point.x);
        if (starts_run || count_ == 0 || column != column_) {
            // Flushes the previous column before a segment start is recorded: finish appends
            // points, and the start must be the index that the new run's first point will get.
            finish();
            if (starts_run) {
                line_.segment_starts.push_back(line_.points.size());
            }
            column_ = column;
            first_ = top_ = bottom_ = point;
            top_at_ = bottom_at_ = 0;
        } else if (point.y < top_.y) {
            top_ = point;
            top_at_ = count_;
        } else if (point.y > bottom_.y) {
            bottom_ = point;
            bottom_at_ = count_;
        }
        last_ = point;
        ++count_;
    }

    void finish() {
        if (count_ == 0) {
            return;
        }
        const std::size_t last_at = count_ - 1;
        line_.points.push_back(first_);
        // Emits the extremes in the order they occurred, skipping one that is also the first or
        // last point. The y values 5, 9, 2 in one column give 5, 9, 2: the top is the last point
        // and is added once, below.
        const bool top_first = top_at_ < bottom_at_;
        for (const auto& [point, at] : {top_first ? std::pair(top_, top_at_) : std::pair(bottom_, bottom_at_),
                                        top_first ? std::pair(bottom_, bottom_at_) : std::pair(top_, top_at_)}) {
            if (at != 0 && at != last_at) {
                line_.points.push_back(point);
            }
        }
        if (last_at != 0) {
            line_.points.push_back(last_);
        }
        // Makes a further finish do nothing and the next add open a new column.
        count_ = 0;
    }

private:
    PlotLine& line_;
    int column_ = 0;
    std::size_t count_ = 0;
    PlotPoint first_, top_, bottom_, last_;
    std::size_t top_at_ = 0;
    std::size_t bottom_at_ = 0;
};

template <typename Points>
std::vector<PlotLine> lay_out_lines(const IndicatorDef& def, const IndicatorOutput& outputs,
                                    const ChartViewport& viewport, Bars bars) {
    const auto range = value_range(def, outputs, viewport, bars);
    if (!range) {
        return {};
    }
    const Slots slots(viewport, bars);
    std::vector<PlotLine> lines;
    lines.reserve(outputs.size());
    for (int k = 0; const auto& series : outputs) {
        // A series without visible values still gets its empty line, so lines and colours keep
        // matching the outputs by position.
        PlotLine& line = lines.emplace_back();
        line.colour = series_colour(def.colour_base, k++);
        Points points(line);
        slots.for_each_value(series, [&](std::size_t i, double x, double value) {
            // The first test also guards the second: i can be 0 only when viewport.first is 0, so
            // series[i - 1] stays in bounds. A run that began left of the view starts afresh at
            // its edge.
            points.add({x, y_of(value, *range, viewport)}, i == viewport.first || !std::isfinite(series[i - 1]));
        });
        // Without this the last column of a ColumnPoints line would be lost.
        points.finish();
    }
    return lines;
}

}  // namespace

std::vector<PlotLine> layout_lines(const IndicatorDef& def, const IndicatorOutput& outputs,
                                   const ChartViewport& viewport, Bars bars) {
    return lay_out_lines<EveryPoint>(def, outputs, viewport, bars);
}

std::vector<PlotLine> layout_column_lines(const IndicatorDef& def, const IndicatorOutput& outputs,
                                          const ChartViewport& viewport, Bars bars) {
    return lay_out_lines<ColumnPoints>(def, outputs, viewport, bars);
}

std::vector<PlotMarker> layout_markers(const IndicatorDef& def, const IndicatorOutput& outputs,
                                       const ChartViewport& viewport, Bars bars) {
    if (!is_drawable(outputs, viewport)) {
        return {};
    }
    const Slots slots(viewport, bars);
    const double radius = std::max(0.35 * slots.width(), 3.0);
    const IndicatorColour colour = series_colour(def.colour_base, 0);
    std::vector<PlotMarker> markers;
    slots.for_each_value(outputs.front(), [&](std::size_t i, double x, double value) {
        // Zero means no marker; otherwise the sign alone counts, not the size. Just the first
        // output series is read.
        if (value != 0.0) {
            const bool bullish = value > 0.0;
            markers.push_back({x, marker_y(bars[i], bullish, viewport), radius, colour, bullish});
        }
    });
    return markers;
}

std::vector<PlotBar> layout_histogram(const IndicatorDef& def, const IndicatorOutput& outputs,
                                      const ChartViewport& viewport, Bars bars) {
    const auto range = value_range(def, outputs, viewport, bars);
    if (!range) {
        return {};
    }
    const Slots slots(viewport, bars);
    const double width = std::max(0.7 * slots.width(), 1.0);
    // The bars' common base. It lies outside the viewport when the range excludes 0: a range of 50
    // to 100 over 100 pixels puts it 200 pixels below the top.
    const double zero_y = y_of(0.0, *range, viewport);
    std::vector<PlotBar> histogram;
    for (int k = 0; const auto& series : outputs) {
        const IndicatorColour colour = series_colour(def.colour_base, k++);
        slots.for_each_value(series, [&](std::size_t, double x, double value) {
            const double y = y_of(value, *range, viewport);
            // At least one pixel, so that a value of 0 still shows. The bar starts at the smaller
            // y: with the base at 100 and the value at 130, it runs down from 100 for 30 pixels.
            const double height = max_skip_nan(std::abs(y - zero_y), 1.0);
            histogram.push_back({x - 0.5 * width, min_skip_nan(zero_y, y), width, height, colour});
        });
    }
    return histogram;
}

}  // namespace kestro
