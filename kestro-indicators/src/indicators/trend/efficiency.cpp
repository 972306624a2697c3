/*
 * Relates how far the close got to how far it travelled: `path_length` adds up the one-bar
 * changes, and the net move or the span of a window is divided by it. The polarized form treats
 * bars as a second dimension, the intensity index weighs closes above their mean against those
 * below, and the mass index works on the ranges of the bars instead of closes.
 */
#include "indicators/trend/trend.hpp"

namespace kestro::indicators {
namespace {

/// How far the close has travelled, up and down, in its last n steps.
Series path_length(Bars bars, std::size_t n) {
    return rolling_sum(absolute(diff(closes(bars), 1)), n);
}

}  // namespace

IndicatorOutput mass_index(Bars bars, Params params) {
    std::array averages{ema_smoother(9), ema_smoother(9)};
    Series ratio(bars.size());
    run_chain(
        bars.size(), averages, [&](std::size_t i) { return difference_of(bars[i].high, bars[i].low); },
        [&](std::size_t i, const auto& e) {
            // The second average is the divisor, so a 0 there gives NaN. The windows below read
            // `ratio`, which has to be filled first.
            ratio[i] = std::isfinite(e(0)) && std::isfinite(e(1)) && e(1) != 0.0 ? e(0) / e(1) : kNaN;
        });
    const std::size_t n = params.count(0, 25);
    const auto total = window_total(n);
    Series out(bars.size());
    fold_windows_into(
        out, n, [&](std::size_t i) { return ratio[i]; }, 0.0, std::plus(),
        [&](std::size_t, double sum, double newest, bool flat) { return total(sum, newest, flat); });
    return output(std::move(out));
}

IndicatorOutput vertical_horizontal_filter(Bars bars, Params params) {
    const std::size_t n = params.count(0, 28);
    return output(divide(subtract(rolling_max(closes(bars), n), rolling_min(closes(bars), n)), path_length(bars, n)));
}

IndicatorOutput efficiency_ratio(Bars bars, Params params) {
    const std::size_t n = params.count(0, 10);
    return output(scale(divide(absolute(diff(closes(bars), n)), path_length(bars, n)), 100.0));
}

IndicatorOutput polarized_fractal_efficiency(Bars bars, Params params) {
    const std::size_t n = params.count(0, 14);
    const auto bar_count = static_cast<double>(n);
    // A bar counts as one unit of width, so an unchanged close still makes a step of length 1.
    const Series steps = map(diff(closes(bars), 1), [](double change) { return std::sqrt(change * change + 1.0); });
    const Series path = window_sums(bars.size(), n, [&](std::size_t i, std::size_t k) { return steps[i - k]; });
    return output(zip(diff(closes(bars), n), path, [=](double change, double length) {
        // A change of 3 over 4 bars is a straight line of 5; along a path of 6.25 that makes 80,
        // or -80 if the close fell.
        const double efficiency = std::sqrt(change * change + bar_count * bar_count) / length * 100.0;
        return change < 0.0 ? -efficiency : efficiency;
    }));
}

IndicatorOutput trend_intensity_index(Bars bars, Params params) {
    const std::size_t n = params.count(0, 30);
    const Series deviation = subtract(closes(bars), sma(closes(bars), n));
    const Series above = rolling_sum(map(deviation, gain_of), n);
    return output(scale(divide(above, add(above, rolling_sum(map(deviation, loss_of), n))), 100.0));
}

}  // namespace kestro::indicators
