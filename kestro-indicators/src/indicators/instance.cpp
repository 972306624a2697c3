/*
 * Turns a written indicator spec into a configured instance, runs it and lays out its plots. The
 * name selects a definition row, whose default parameters the values in the spec then overwrite.
 * Computing hands those parameters to the row's own function, and the resulting series go to the
 * layout functions along with a copy of the row. An instance only points at its row, so the row
 * has to outlive it.
 */
#include "kestro/indicators/instance.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "indicators/blanks.hpp"

namespace kestro {
namespace {

// The override is written to a copy, because the row behind `def` may serve other instances too.
IndicatorDef recoloured_row(const IndicatorInstance& instance) {
    IndicatorDef row = *instance.def;
    if (instance.colour_override) {
        row.colour_base = static_cast<int>(*instance.colour_override);
    }
    return row;
}

/// From the first '(' to the last ')', or to the end when there is no ')'.
std::string_view parameter_text(std::string_view text) {
    // Without a ')' rfind gives npos, so substr keeps the whole text. "rsi(14)" is cut to "rsi(14"
    // and then to "14".
    const std::string_view unclosed = text.substr(0, text.rfind(')'));
    const std::size_t open = unclosed.find('(');
    return open == std::string_view::npos ? "" : unclosed.substr(open + 1);
}

}  // namespace

IndicatorInstance::IndicatorInstance(const IndicatorDef& row) : params(parse_params(row.default_params)), def(&row) {}

// Replaces the whole list; defaults are not filled in for values left out, as they are in
// parse_spec.
void IndicatorInstance::set_params(std::vector<double> values) {
    params = std::move(values);
}

IndicatorOutput IndicatorInstance::compute(Bars bars) const {
    return def->compute(bars, params);
}

std::vector<PlotLine> IndicatorInstance::plot_lines(const IndicatorOutput& outputs, const ChartViewport& viewport,
                                                    Bars bars) const {
    return layout_lines(recoloured_row(*this), outputs, viewport, bars);
}

std::vector<PlotLine> IndicatorInstance::plot_column_lines(const IndicatorOutput& outputs,
                                                           const ChartViewport& viewport, Bars bars) const {
    return layout_column_lines(recoloured_row(*this), outputs, viewport, bars);
}

std::vector<PlotMarker> IndicatorInstance::plot_markers(const IndicatorOutput& outputs, const ChartViewport& viewport,
                                                        Bars bars) const {
    return layout_markers(recoloured_row(*this), outputs, viewport, bars);
}

std::vector<PlotBar> IndicatorInstance::plot_histogram(const IndicatorOutput& outputs, const ChartViewport& viewport,
                                                       Bars bars) const {
    return layout_histogram(recoloured_row(*this), outputs, viewport, bars);
}

// Computes afresh on each call. To draw several kinds of plot from the same bars, call compute
// once and pass its outputs on.
std::vector<PlotLine> IndicatorInstance::compute_and_plot_lines(const ChartViewport& viewport, Bars bars) const {
    return plot_lines(compute(bars), viewport, bars);
}

std::vector<PlotMarker> IndicatorInstance::compute_and_plot_markers(const ChartViewport& viewport, Bars bars) const {
    return plot_markers(compute(bars), viewport, bars);
}

Result<IndicatorInstance> parse_spec(std::string_view text) {
    const std::string_view name = indicators::trim_blanks(text.substr(0, text.find('(')));
    const IndicatorDef* row = find_indicator(name);
    if (row == nullptr) {
        return failure(fmt::format("unknown indicator: {}", name));
    }
    IndicatorInstance instance(*row);
    const std::vector<double> given = parse_params(parameter_text(text));
    // The list grows but never shrinks, so trailing defaults survive: defaults 12, 26, 9 with 5
    // given become 5, 26, 9.
    instance.params.resize(std::max(instance.params.size(), given.size()));
    std::ranges::copy(given, instance.params.begin());
    return instance;
}

}  // namespace kestro
