/*
 * Computes averages that follow the close at a speed set by the market, through its deviation, its
 * ranges or its distance from the average, along with a geometric mean and a filter of fixed
 * speed. The recursive ones keep their state in variables captured by the per-bar function, so
 * bars must be visited in order. Some drop to NaN when their measure is missing, while others hold
 * their last value.
 */
#include "indicators/overlays/overlays.hpp"
#include "indicators/series.hpp"

namespace kestro::indicators {
namespace {

/// An exponential average whose speed, up to `top_speed`, grows with the deviation against that of n bars ago.
Series volatility_average(Bars bars, std::size_t n, double top_speed) {
    const Series close = closes(bars);
    const Series deviation = stdev(close, n);
    const Series earlier = shift(deviation, n);
    double average = kNaN;
    return tabulate(bars.size(), [&](std::size_t i) {
        // A ratio to a missing or zero deviation means nothing, so the average is dropped and not
        // carried across the gap.
        if (!std::isfinite(deviation[i]) || !std::isfinite(earlier[i]) || earlier[i] == 0.0) {
            return average = kNaN;
        }
        // With n = 14 and a deviation that went from 2 to 3, the speed is 1.5 * 2 / 15 = 0.2.
        const double speed = deviation[i] / earlier[i] * 2.0 / (static_cast<double>(n) + 1.0);
        return average = step_toward(average, close[i], std::min(speed, top_speed));
    });
}

/// Highest high less lowest low of each window, per bar of it. Missing prices are passed over.
Series range_per_bar(Bars bars, std::size_t n) {
    const Series high = map_bars(bars, [](const Bar& bar) { return finite_or(bar.high, -kFarPrice); });
    const Series low = map_bars(bars, [](const Bar& bar) { return finite_or(bar.low, kFarPrice); });
    return zip(rolling_max(high, n), rolling_min(low, n),
               [n](double top, double bottom) { return (top - bottom) / static_cast<double>(n); });
}

}  // namespace

IndicatorOutput mcginley_dynamic(Bars bars, Params params) {
    const auto n = static_cast<double>(params.count(0, 14));
    double average = kNaN;
    return output(map_bars(bars, [&](const Bar& bar) {
        // Starts at the first finite close; until then the average stays NaN.
        if (!std::isfinite(average)) {
            return average = bar.close;
        }
        // The fourth power makes the average fall faster than it rises: with n = 14 and an average
        // of 100, a close of 110 moves it up by about 0.49, one of 90 down by about 1.09.
        const double damping = std::pow(bar.close / average, 4.0) * n;
        // A damping of 0 or NaN, as from a missing close, leaves the average where it was.
        return damping > 0.0 ? average += (bar.close - average) / damping : average;
    }));
}

IndicatorOutput geometric_ma(Bars bars, Params params) {
    // Only positive prices have a logarithm. The mean of the logs, raised back, is the geometric
    // mean: closes of 2 and 8 give 4.
    const Series logs = map(closes(bars), [](double close) { return close > 0.0 ? std::log(close) : kNaN; });
    return output(map(sma(logs, params.count(0, 20)), [](double mean) { return std::exp(mean); }));
}

IndicatorOutput vidya(Bars bars, Params params) {
    // An infinite top speed leaves the speed uncapped, unlike variable_ma, which stops it at 1.
    return output(volatility_average(bars, params.count(0, 14), kInfinity));
}

IndicatorOutput variable_ma(Bars bars, Params params) {
    return output(volatility_average(bars, params.count(0, 14), 1.0));
}

/// An exponential average that slows as the fractal dimension of the last two spans rises from 1 to 2.
IndicatorOutput fractal_adaptive_ma(Bars bars, Params params) {
    constexpr double kLn2 = 0.6931471805599453;
    const std::size_t n = params.count(0, 16);
    if (n == 0 || n > bars.size()) {
        return output(no_values(bars.size()));
    }
    // An odd length is rounded up to an even one, 15 to 16.
    const std::size_t span = n + n % 2;
    const Series newer = range_per_bar(bars, span);
    const Series older = shift(newer, span);
    const Series whole = range_per_bar(bars, 2 * span);
    double average = kNaN;
    return output(tabulate(bars.size(), [&](std::size_t i) {
        if (!(older[i] > 0.0 && newer[i] > 0.0 && whole[i] > 0.0)) {
            return average = kNaN;
        }
        // In a steady trend each span covers half the whole move, so the per-bar ranges add up to
        // twice the whole one and the dimension is 1. When both spans cover the same range, the
        // sum is four times the whole one and the dimension is 2.
        const double dimension = (std::log(older[i] + newer[i]) - std::log(whole[i])) / kLn2;
        // A dimension of 1 gives an alpha of 1, which is the close itself, and one of 2 gives
        // about 0.01. The limits hold dimensions outside 1 to 2 to the same speeds.
        const double alpha = std::min(max_skip_nan(std::exp((dimension - 1.0) * -4.6), 0.01), 1.0);
        const double close = bars[i].close;
        return average = std::isfinite(average) ? (1.0 - alpha) * average + alpha * close : close;
    }));
}

IndicatorOutput jurik_ma(Bars bars, Params params) {
    // A length of 0 wraps round to the longest one.
    const double length = 0.45 * static_cast<double>(params.count(0, 14) - 1);
    // Maps a phase of -100..100 to a ratio of 0.5..2.5.
    const double phase_ratio = clamp_to(params.real(1, 0.0), -100.0, 100.0) / 100.0 + 1.5;
    // A count of 14 gives a length of 5.85 and a beta of about 0.745. A count of 1 gives 0 for
    // both, and the average then equals the close.
    const double beta = length / (length + 2.0);
    const double alpha = std::pow(beta, phase_ratio);
    double smoothed = bars.empty() ? kNaN : bars.front().close;
    double average = smoothed;
    double lag = 0.0;
    double step = 0.0;
    return output(map_bars(bars, [&](const Bar& bar) {
        smoothed = alpha * smoothed + (1.0 - alpha) * bar.close;
        // The order matters: the lag needs this bar's `smoothed`, and the step needs this lag but
        // the average of the bar before.
        lag = beta * lag + (bar.close - smoothed) * (1.0 - beta);
        step = alpha * alpha * step + (phase_ratio * lag + smoothed - average) * ((1.0 - alpha) * (1.0 - alpha));
        return average += step;
    }));
}

}  // namespace kestro::indicators
