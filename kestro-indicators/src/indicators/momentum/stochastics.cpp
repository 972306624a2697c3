/*
 * Places a value within the highest and lowest of a moving window and smooths or reshapes that
 * position. Most of the work goes through position_in_range, which is fed either prices or an RSI,
 * and the results are paired with an average as a second line. The momentum index and the
 * transform keep the two extremes as separate series, because they need them for more than a plain
 * ratio.
 */
#include "indicators/momentum/momentum.hpp"
#include "indicators/series.hpp"

namespace kestro::indicators {
namespace {

/// Where the close lies between the window's lowest low (0) and highest high (100).
Series stochastic_core(Bars bars, std::size_t n) {
    return position_in_range(closes(bars), highs(bars), lows(bars), n, 100.0);
}

/// %K and its average, %D.
IndicatorOutput with_average(Series k, std::size_t n) {
    // The average must be taken before `k` is moved away.
    Series d = sma(k, n);
    return output(std::move(k), std::move(d));
}

}  // namespace

Series position_in_range(SeriesView x, SeriesView high, SeriesView low, std::size_t n, double full) {
    // The highest first, then the position in its place.
    Series position(x.size());
    fold_windows_into(
        position, n, [high](std::size_t i) { return high[i]; }, -kFarPrice, kLarger,
        [](std::size_t, double highest, double, bool) { return highest; });
    // This fold reads the highest from `position[i]` and then puts the final value in its place,
    // so it has to come second.
    fold_windows_into(
        position, n, [low](std::size_t i) { return low[i]; }, kFarPrice, kSmaller,
        [&](std::size_t i, double lowest, double, bool) {
            const double highest = position[i];
            // With a lowest of 10, a highest of 20 and `full` 100, a value of 15 gives 50. A flat
            // window has no range to divide by and gives NaN.
            return highest > lowest ? (x[i] - lowest) / (highest - lowest) * full : kNaN;
        });
    return position;
}

IndicatorOutput stochastic_fast(Bars bars, Params params) {
    return with_average(stochastic_core(bars, params.count(0, 14)), 3);
}

IndicatorOutput stochastic_slow(Bars bars, Params params) {
    return with_average(sma(stochastic_core(bars, params.count(0, 14)), 3), 3);
}

IndicatorOutput stochastic_full(Bars bars, Params params) {
    return with_average(sma(stochastic_core(bars, params.count(0, 14)), params.count(1, 3)), params.count(2, 3));
}

IndicatorOutput stochastic_rsi(Bars bars, Params params) {
    const std::size_t n = params.count(0, 14);
    const Series strength = rsi(closes(bars), n);
    // The RSI serves as its own high and low, so the result is its place within its own recent
    // range. The same n sets the RSI length and the window.
    return with_average(position_in_range(strength, strength, strength, n, 100.0), 3);
}

/// The close's distance from the middle of the range against the whole range, so within -50..50.
IndicatorOutput stochastic_momentum_index(Bars bars, Params params) {
    const std::size_t n = params.count(0, 14);
    if (n == 0) {
        return output(no_values(bars.size()));
    }
    const Series highest = rolling_max(highs(bars), n);
    const Series lowest = rolling_min(lows(bars), n);
    // Distance and range are each averaged twice before the division, so the result is a ratio of
    // averages, not an average of ratios.
    const Series distance = ema(ema(subtract(closes(bars), midway(highest, lowest)), 5), 5);
    const Series range = ema(ema(subtract(highest, lowest), 5), 5);
    return output(divide(scale(distance, 100.0), range));
}

IndicatorOutput williams_percent_r(Bars bars, Params params) {
    Series line = stochastic_core(bars, params.count(0, 14));
    // Moves the scale from 0..100 to -100..0: a close at the window's high gives 0, one at its low
    // -100.
    for (double& value : line) {
        value -= 100.0;
    }
    return output(std::move(line));
}

/// The transform, and as its trigger the same one bar later.
IndicatorOutput fisher_transform(Bars bars, Params params) {
    constexpr double kLimit = 0.999;
    const std::size_t n = params.count(0, 10);
    const Series highest = rolling_max(highs(bars), n);
    const Series lowest = rolling_min(lows(bars), n);
    double smoothed = 0.0;
    double fisher = 0.0;
    Series line = tabulate(bars.size(), [&](std::size_t i) {
        // The negated test also catches NaN. Such bars leave `smoothed` and `fisher` as they were,
        // so the recursion resumes from there.
        if (!(highest[i] > lowest[i])) {
            return kNaN;
        }
        const double position = (bars[i].close - lowest[i]) / (highest[i] - lowest[i]);
        // A close held at the window's high would bring `smoothed` ever nearer to 0.33 / (1 -
        // 0.67) = 1, where the logarithm below divides by 0; the limit stops it short. From a
        // fresh start such a close gives 0.33, and a transform of about 0.34.
        smoothed = std::min(max_skip_nan((position - 0.5) * 0.66 + 0.67 * smoothed, -kLimit), kLimit);
        return fisher = 0.5 * std::log((1.0 + smoothed) / (1.0 - smoothed)) + 0.5 * fisher;
    });
    Series trigger = shift(line, 1);
    return output(std::move(line), std::move(trigger));
}

}  // namespace kestro::indicators
