/*
 * Computes oscillators that take the trend out of the price and smooth what is left, each as one
 * or two series with a value per bar. Most of the work is a chain of shared building blocks such
 * as `ema`, `super_smoother_core` and `high_pass_core`, where each step reads the whole series
 * before it. The two filters that feed back their own output go through `resonate`, whose state
 * lives only for one call. Where there is a second series, it is the first one delayed or
 * smoothed, to be read as a signal line.
 */
#include <numbers>

#include "indicators/cycles/cycles.hpp"
#include "indicators/momentum/momentum.hpp"
#include "indicators/overlays/overlays.hpp"

namespace kestro::indicators {
namespace {

/// y[i] = first * y[i - 1] + input(i) - second * y[i - 2], with a missing earlier output counted as 0.
template <typename Input>
Series resonate(std::size_t size, double first, double second, Input input) {
    double last = 0.0;
    double before_last = 0.0;
    return tabulate(size, [&](std::size_t i) {
        const double value = first * last + input(i) - second * before_last;
        // The old `last` moves into `before_last` as the new value replaces it. A NaN or infinite
        // result is returned for its own bar but stored as 0, or it would spoil every later bar.
        before_last = std::exchange(last, finite_or(value, 0.0));
        return value;
    });
}

}  // namespace

IndicatorOutput cyber_cycle(Bars bars, Params params) {
    const double alpha = params.real(0, 0.07);
    // With the default 0.07 this is 0.965 squared, about 0.931, and the feedback factors below are
    // 1.86 and 0.8649.
    const double gain = (1.0 - alpha * 0.5) * (1.0 - alpha * 0.5);
    const SeriesView x = closes(bars);
    // The weights 1, 2, 2 and 1 add up to 6, so a constant price passes unchanged.
    const Series smooth = tabulate(x.size(), [&](std::size_t i) {
        return (x[i] + 2.0 * earlier_or_first(x, i, 1) + 2.0 * earlier_or_first(x, i, 2) + earlier_or_first(x, i, 3)) /
               6.0;
    });
    // The input is a second difference, which is 0 for a flat or evenly rising price, so only
    // bends in the price drive the cycle.
    const Series cycle = resonate(x.size(), 2.0 * (1.0 - alpha), (1.0 - alpha) * (1.0 - alpha), [&](std::size_t i) {
        return gain * (smooth[i] - 2.0 * earlier_or_first(smooth, i, 1) + earlier_or_first(smooth, i, 2));
    });
    return output(cycle, shift(cycle, 1));
}

IndicatorOutput center_of_gravity(Bars bars, Params params) {
    const std::size_t n = params.count(0, 10);
    // A packed copy, because `window_sums` can vectorise a term that reads an array.
    const Series close = closes(bars);
    const Series moment = window_sums(
        close.size(), n, [&](std::size_t i, std::size_t k) { return static_cast<double>(k + 1) * close[i - k]; });
    const Series mass = window_sums(close.size(), n, [&](std::size_t i, std::size_t k) { return close[i - k]; });
    // The quotient is the average age of the window weighted by price, with the newest bar as 1.
    // For n = 2 and closes 1 then 3 it is 5 / 4, and the line is 1.5 - 1.25 = 0.25: positive when
    // recent closes are higher.
    const Series line =
        map(divide(moment, mass), [n](double age) { return (static_cast<double>(n) + 1.0) * 0.5 - age; });
    return output(line, shift(line, 1));
}

IndicatorOutput ehlers_stochastic(Bars bars, Params params) {
    const Series smooth = super_smoother_core(closes(bars), 10);
    // The smoothed close serves as value, high and low alike, so the range is that of the filtered
    // line and not of the bars.
    const Series line = super_smoother_core(position_in_range(smooth, smooth, smooth, params.count(0, 14), 1.0), 5);
    return output(line, super_smoother_core(line, 5));
}

IndicatorOutput roofing_filter(Bars bars, Params) {
    return output(super_smoother_core(high_pass_core(closes(bars), 48), 10));
}

IndicatorOutput band_pass_filter(Bars bars, Params params) {
    constexpr double kTurn = 2.0 * std::numbers::pi;
    const auto period = static_cast<double>(params.count(0, 20));
    const double gamma = 1.0 / std::cos(params.real(1, 0.3) * kTurn / period);
    // The defaults give a gamma of about 1.0045 and an alpha of about 0.91. For a gamma above 1
    // this root stays below 1, so the feedback dies away.
    const double alpha = gamma - std::sqrt(gamma * gamma - 1.0);
    const SeriesView x = closes(bars);
    // The first two bars are compared with themselves, which gives an input of 0 and starts the
    // filter at rest.
    return output(resonate(x.size(), std::cos(kTurn / period) * (1.0 + alpha), alpha,
                           [&](std::size_t i) { return (1.0 - alpha) * 0.5 * (x[i] - earlier_or_current(x, i, 2)); }));
}

IndicatorOutput high_pass_filter(Bars bars, Params params) {
    return output(high_pass_core(closes(bars), params.count(0, 48)));
}

IndicatorOutput wave_trend(Bars bars, Params) {
    const Series price = typical_prices(bars);
    const Series distance = subtract(price, ema(price, 10));
    // Both averages use the same 10 bars, so the quotient stays within about 1 / 0.015 = 66.7
    // either side of 0.
    const Series line = ema(divide(ema(distance, 10), scale(ema(absolute(distance), 10), 0.015)), 21);
    return output(line, sma(line, 4));
}

IndicatorOutput price_momentum_oscillator(Bars bars, Params) {
    const Series change = map_pairs(bars, kNaN, [](const Bar& before, const Bar& bar) {
        return before.close != 0.0 ? (bar.close / before.close - 1.0) * 100.0 : kNaN;
    });
    // A steady rise of 2 percent a bar settles at 20 because of the factor 10.
    const Series line = ema(scale(ema(change, 35), 10.0), 20);
    return output(line, ema(line, 10));
}

}  // namespace kestro::indicators
