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
    Slots(const ChartViewport& viewport, Bars bars)
        : left_(viewport.x),
          width_(viewport.width / static_cast<double>(viewport.count)),
          first_(viewport.first),
          end_(std::min(saturating_add(viewport.first, viewport.count), bars.size())) {}

    double width() const { return width_; }

    /// Calls `visit(bar index, x of the slot's centre, value)` for each visible finite value.
    template <typename Visit>
    void for_each_value(const std::vector<double>& series, Visit visit) const {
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
    ValueRange range{kInfinity, -kInfinity};
    const auto include = [&](double value) { range = {std::min(range.low, value), std::max(range.high, value)}; };
    const Slots slots(viewport, bars);
    for (const auto& series : outputs) {
        slots.for_each_value(series, [&](std::size_t, double, double value) { include(value); });
    }
    if (range.low > range.high) {
        return std::nullopt;
    }
    if (def.zero_based) {
        include(0.0);
    }
    if (range.high - range.low < kSmallestRange) {
        range.high = range.low + 1.0;
    }
    return range;
}

double y_of(double value, ValueRange range, const ChartViewport& viewport) {
    return viewport.y + (range.high - value) / (range.high - range.low) * viewport.height;
}

double marker_y(const Bar& bar, bool bullish, const ChartViewport& viewport) {
    const ValueRange prices{viewport.price_min, viewport.price_max};
    const double foot = viewport.y + viewport.height;
    if (viewport.height < 2.0 * kMarkerGap) {
        return viewport.y + 0.5 * viewport.height;
    }
    const double y = bullish ? foot - (bar.low - prices.low) / (prices.high - prices.low) * viewport.height + kMarkerGap
                             : y_of(bar.high, prices, viewport) - kMarkerGap;
    return clamp_to(y, viewport.y + kMarkerGap, foot - kMarkerGap);
}

}  // namespace

std::vector<PlotLine> layout_lines(const IndicatorDef& def, const IndicatorOutput& outputs,
                                   const ChartViewport& viewport, Bars bars) {
    const auto range = value_range(def, outputs, viewport, bars);
    if (!range) {
        return {};
    }
    const Slots slots(viewport, bars);
    std::vector<PlotLine> lines;
    for (int k = 0; const auto& series : outputs) {
        PlotLine& line = lines.emplace_back();
        line.colour = series_colour(def.colour_base, k++);
        slots.for_each_value(series, [&](std::size_t i, double x, double value) {
            if (i == viewport.first || !std::isfinite(series[i - 1])) {
                line.segment_starts.push_back(line.points.size());
            }
            line.points.push_back({x, y_of(value, *range, viewport)});
        });
    }
    return lines;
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
    const double zero_y = y_of(0.0, *range, viewport);
    std::vector<PlotBar> histogram;
    for (int k = 0; const auto& series : outputs) {
        const IndicatorColour colour = series_colour(def.colour_base, k++);
        slots.for_each_value(series, [&](std::size_t, double x, double value) {
            const double y = y_of(value, *range, viewport);
            const double height = max_skip_nan(std::abs(y - zero_y), 1.0);
            histogram.push_back({x - 0.5 * width, min_skip_nan(zero_y, y), width, height, colour});
        });
    }
    return histogram;
}

}  // namespace kestro
