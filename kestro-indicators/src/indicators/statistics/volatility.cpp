/*
 * Derives volatility measures from true range, close-to-close changes, drawdowns and shifts of
 * highs and lows. The functions share no state: each builds a per-bar series, smooths or sums it
 * over a window taken from its parameters, and scales the result. Where a price or range makes a
 * ratio meaningless, the affected bars carry NaN.
 */
#include "indicators/statistics/statistics.hpp"

namespace kestro::indicators {

IndicatorOutput average_true_range(Bars bars, Params params) {
    return output(atr(bars, params.count(0, 14)));
}

IndicatorOutput normalized_atr(Bars bars, Params params) {
    // The smoother remembers earlier bars, so it has to see them in index order, once each.
    auto average = wilder_smoother(params.count(0, 14));
    return output(tabulate(bars.size(), [&](std::size_t i) {
        // Feed the smoother before testing the close, so that a bar with an unusable close still
        // counts towards later averages.
        const double share = scaled(average(true_range_at(bars, i)), 100.0);
        const double close = bars[i].close;
        return std::isfinite(share) && std::isfinite(close) && close != 0.0 ? share / close : kNaN;
    }));
}

IndicatorOutput true_range_line(Bars bars, Params) {
    return output(true_range(bars));
}

IndicatorOutput historical_volatility(Bars bars, Params params) {
    const Series returns = map_pairs(bars, kNaN, [](const Bar& before, const Bar& bar) {
        return before.close > 0.0 && bar.close > 0.0 ? std::log(bar.close / before.close) : kNaN;
    });
    // This is percent per bar; nothing here annualises it.
    return output(scale(stdev(returns, params.count(0, 20)), 100.0));
}

IndicatorOutput chaikin_volatility(Bars bars, Params params) {
    const Series range = ema(subtract(highs(bars), lows(bars)), params.count(0, 10));
    return output(percent_above(range, shift(range, params.count(1, 10))));
}

IndicatorOutput ulcer_index(Bars bars, Params params) {
    const std::size_t n = params.count(0, 14);
    const Series squares = zip(closes(bars), rolling_max(closes(bars), n), [](double close, double peak) {
        const double drawdown = (close - peak) / peak * 100.0;
        // Testing the peak after the division works because a floating-point division by zero does
        // not trap, and its result is dropped. A close of 90 under a peak of 100 gives -10,
        // squared 100.
        return peak > 0.0 ? drawdown * drawdown : kNaN;
    });
    return output(map(sma(squares, n), [](double mean) { return std::sqrt(mean); }));
}

IndicatorOutput choppiness_index(Bars bars, Params params) {
    const std::size_t n = params.count(0, 14);
    const Series span = subtract(rolling_max(highs(bars), n), rolling_min(lows(bars), n));
    const double full = std::log10(static_cast<double>(n));
    return output(zip(rolling_sum(true_range(bars), n), span, [full](double path, double range) {
        // For n = 14, a path 14 times the range gives 100, and a path equal to the range gives 0.
        return path > 0.0 && range > 0.0 ? std::log10(path / range) * 100.0 / full : kNaN;
    }));
}

IndicatorOutput relative_volatility_index(Bars bars, Params params) {
    const std::size_t n = params.count(0, 10);
    const auto spread = [&](double (*part)(double)) {
        const Series moves = map_pairs(bars, 0.0, [=](const Bar& before, const Bar& bar) {
            // A change that is not finite counts as no move, so it cannot spoil the windows that
            // contain it.
            return part(finite_or(bar.close - before.close, 0.0));
        });
        return sma(stdev(moves, n), n);
    };
    // Kept in a variable because it serves as numerator and as part of the denominator.
    const Series up = spread(gain_of);
    return output(scale(divide(up, add(spread(loss_of), up)), 100.0));
}

IndicatorOutput market_thermometer(Bars bars, Params params) {
    const Series temperature = map_pairs(bars, kNaN, [](const Bar& before, const Bar& bar) {
        // If the high goes from 105 to 107 and the low from 100 to 99, the bar counts 2.
        return max_skip_nan(std::abs(bar.high - before.high), std::abs(bar.low - before.low));
    });
    return output(ema(temperature, params.count(0, 22)));
}

}  // namespace kestro::indicators
