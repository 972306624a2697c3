// An indicator chosen for a chart, with its parameter values.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "kestro/base/result.hpp"
#include "kestro/indicators/plot.hpp"
#include "kestro/indicators/table.hpp"

namespace kestro {

struct IndicatorInstance {
    /// With the row's default parameters. The row must outlive the instance.
    explicit IndicatorInstance(const IndicatorDef& row);

    void set_params(std::vector<double> values);
    IndicatorOutput compute(Bars bars) const;

    std::vector<PlotLine> plot_lines(const IndicatorOutput& outputs, const ChartViewport& viewport, Bars bars) const;
    std::vector<PlotLine> plot_column_lines(const IndicatorOutput& outputs, const ChartViewport& viewport,
                                            Bars bars) const;
    std::vector<PlotMarker> plot_markers(const IndicatorOutput& outputs, const ChartViewport& viewport,
                                         Bars bars) const;
    std::vector<PlotBar> plot_histogram(const IndicatorOutput& outputs, const ChartViewport& viewport, Bars bars) const;
    std::vector<PlotLine> compute_and_plot_lines(const ChartViewport& viewport, Bars bars) const;
    std::vector<PlotMarker> compute_and_plot_markers(const ChartViewport& viewport, Bars bars) const;

    std::vector<double> params;
    std::optional<std::uint32_t> colour_override;  ///< replaces the row's `colour_base`
    const IndicatorDef* def;
};

/// Reads "MACD" or "MACD(5,35)": the values given replace the defaults position by position.
[[nodiscard]] Result<IndicatorInstance> parse_spec(std::string_view text);

}  // namespace kestro
