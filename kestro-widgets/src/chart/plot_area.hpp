// Drawing data in a chart's data area. Nothing drawn through it leaves that area.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "kestro/chart/chart_view.hpp"
#include "kestro/chart/value_axis.hpp"
#include "kestro/indicators/plot.hpp"
#include "kestro/style/style.hpp"

namespace kestro {

/// An elevated box under a theme, else a plain fill.
void paint_chart_background(Painter& painter, const Rect& bounds, Rgb plain_color);

/// The current theme's hue for series `index`, or `plain_color` without a theme.
Rgb series_hue(std::size_t index, Rgb plain_color);

struct IndexRange {
    std::size_t first = 0;
    std::size_t end = 0;
};

/// The bars that the view touches, of a series of `size`. `length` is that of the chart's longest series.
IndexRange visible_bars(const ChartView& view, std::size_t length, std::size_t size);

class PlotArea : public Pen {
public:
    PlotArea(Painter& target, const ChartView& view, std::size_t length, const ValueRange& value_range);

    /// The middle of a bar; nothing when that lies outside.
    std::optional<int> x_of(std::size_t index) const {
        const int offset = px(slot_ * (static_cast<double>(index) - first_ + 0.5));
        return offset >= 0 && offset <= area.width ? std::optional(area.x + offset) : std::nullopt;
    }
    /// Rounded, but possibly far outside or NaN.
    double y_of(double value) const { return area.y + std::trunc(area.height * ((range.high - value) / range.span())); }

    /// That share of a bar's slot, and at least a pixel.
    int bar_width(double share) const { return std::max(px(slot_ * share), 1); }

    // In the painter's colour.
    void segment(PlotPoint from, PlotPoint to) const;
    void stem(int x, double from_value, double to_value) const;
    void column(int x, int width, double from_value, double to_value) const;

    void paint_grid(const Style& style, Rgb line_color, Rgb label_color) const;
    void paint_crosshair(const Style& style, Point pointer) const;

    const Rect area;
    const ValueRange range;

private:
    int strip_left_;
    double first_;
    double slot_;
};

}  // namespace kestro
