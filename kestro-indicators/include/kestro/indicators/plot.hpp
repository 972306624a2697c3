// Indicator outputs as draw lists in pixels. A viewport under 4 pixels a side, or without slots, gives empty lists.
#pragma once

#include <cstddef>
#include <vector>

#include "kestro/indicators/table.hpp"

namespace kestro {

struct ChartViewport {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    std::size_t first = 0;  ///< the first visible bar
    std::size_t count = 0;  ///< bar slots across the width
    double price_min = 0.0;
    double price_max = 0.0;  ///< must be above `price_min` for overlays and markers
};

struct PlotPoint {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const PlotPoint&) const = default;
};

struct PlotLine {
    std::vector<PlotPoint> points;
    std::vector<std::size_t> segment_starts;  ///< into `points`: where each unbroken run begins
    IndicatorColour colour;
};

struct PlotMarker {
    double x = 0.0;
    double y = 0.0;
    double radius = 0.0;
    IndicatorColour colour;
    bool bullish = false;
};

struct PlotBar {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    IndicatorColour colour;
};

/// One line per series, or none at all when a row with a pane of its own has no visible value.
std::vector<PlotLine> layout_lines(const IndicatorDef& def, const IndicatorOutput& outputs,
                                   const ChartViewport& viewport, Bars bars);

/// The same lines through fewer points: of those that share a pixel column within one run, only the first, the
/// highest, the lowest and the last, in their order. Segments through them cover the same pixels.
std::vector<PlotLine> layout_column_lines(const IndicatorDef& def, const IndicatorOutput& outputs,
                                          const ChartViewport& viewport, Bars bars);

/// From the first series: below the bar for a positive value, above it for a negative one, and inside the viewport.
std::vector<PlotMarker> layout_markers(const IndicatorDef& def, const IndicatorOutput& outputs,
                                       const ChartViewport& viewport, Bars bars);

/// Bars from the zero line, series by series.
std::vector<PlotBar> layout_histogram(const IndicatorDef& def, const IndicatorOutput& outputs,
                                      const ChartViewport& viewport, Bars bars);

}  // namespace kestro
