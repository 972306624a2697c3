/*
 * Reduces the prices of a bar, or of a window of bars, to one representative price. Most functions
 * look at one bar at a time; midprice and midpoint share range_middle, and vwap accumulates totals
 * across bars.
 */
#include "indicators/overlays/overlays.hpp"
#include "indicators/series.hpp"

namespace kestro::indicators {
namespace {

Series range_middle(SeriesView high, SeriesView low, std::size_t n) {
    return midway(rolling_max(high, n), rolling_min(low, n));
}

}  // namespace

IndicatorOutput median_price(Bars bars, Params) {
    return output(median_prices(bars));
}

IndicatorOutput typical_price(Bars bars, Params) {
    return output(typical_prices(bars));
}

IndicatorOutput weighted_close(Bars bars, Params) {
    return output(map_bars(bars, [](const Bar& bar) { return (2.0 * bar.close + (bar.high + bar.low)) * 0.25; }));
}

IndicatorOutput midprice(Bars bars, Params params) {
    return output(range_middle(highs(bars), lows(bars), params.count(0, 14)));
}

// Uses the closes for both extremes, so wicks have no effect, unlike in midprice.
IndicatorOutput midpoint(Bars bars, Params params) {
    return output(range_middle(closes(bars), closes(bars), params.count(0, 14)));
}

/// The typical price weighted by volume over all bars so far.
IndicatorOutput vwap(Bars bars, Params) {
    double volume = 0.0;
    double turnover = 0.0;
    return output(map_bars(bars, [&](const Bar& bar) {
        volume += bar.volume;
        turnover += typical_price_of(bar) * bar.volume;
        // Bars before the first volume give NaN instead of dividing by zero.
        return volume > 0.0 ? turnover / volume : kNaN;
    }));
}

IndicatorOutput heikin_ashi_close(Bars bars, Params) {
    return output(ohlc4_prices(bars));
}

}  // namespace kestro::indicators
