/*
 * Overlays built by composing the shared series helpers: each function takes one price from the
 * bars, smooths it or takes its rolling extreme, and returns one line per setting. The alligator,
 * guppy and rainbow lengths are fixed, so those three ignore their parameters.
 */
#include "indicators/overlays/overlays.hpp"
#include "indicators/series.hpp"

namespace kestro::indicators {

/// Jaw, teeth and lips.
IndicatorOutput alligator(Bars bars, Params) {
    const Series median = median_prices(bars);
    return output(shift(rma(median, 13), 8), shift(rma(median, 8), 5), shift(rma(median, 5), 3));
}

IndicatorOutput guppy_mma(Bars bars, Params) {
    const Series close = closes(bars);
    return output(ema(close, 3), ema(close, 8), ema(close, 15), ema(close, 30), ema(close, 45), ema(close, 60));
}

IndicatorOutput rainbow_ma(Bars bars, Params) {
    constexpr std::size_t kLevels = 6;
    IndicatorOutput levels = output(sma(closes(bars), 2));
    while (levels.size() < kLevels) {
        // Each level smooths the one before it, not the close, so the order of levels matters.
        levels.push_back(sma(levels.back(), 2));
    }
    return levels;
}

IndicatorOutput highest_high(Bars bars, Params params) {
    return output(rolling_max(highs(bars), params.count(0, 20)));
}

IndicatorOutput lowest_low(Bars bars, Params params) {
    return output(rolling_min(lows(bars), params.count(0, 20)));
}

}  // namespace kestro::indicators
