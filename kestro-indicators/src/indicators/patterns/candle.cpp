/*
 * Turns bars into candles in one pass, oldest first. Each candle holds the bar's own shape and the
 * average body and range of up to ten candles before it, which are read back from the result built
 * so far.
 */
#include "indicators/patterns/candle.hpp"

#include <algorithm>
#include <span>

namespace kestro::indicators {
namespace {

constexpr std::size_t kAveragedBars = 10;

// The member pointer lets body and range share one loop. An empty span gives 0, which spares the
// first bar a division by zero.
double mean_of(std::span<const Candle> candles, double Candle::* field) {
    double sum = 0.0;
    for (const Candle& candle : candles) {
        sum += candle.*field;
    }
    return candles.empty() ? 0.0 : sum / static_cast<double>(candles.size());
}

}  // namespace

std::vector<Candle> candle_features(Bars bars) {
    std::vector<Candle> candles;
    candles.reserve(bars.size());
    for (const Bar& bar : bars) {
        // Taken before the push, so a bar never counts towards its own average: the fourth bar
        // averages three, the twelfth the second to the eleventh.
        const auto earlier = std::span(candles).last(std::min(candles.size(), kAveragedBars));
        candles.push_back({
            .open = bar.open,
            .high = bar.high,
            .low = bar.low,
            .close = bar.close,
            .body = std::abs(bar.close - bar.open),
            .range = bar.high - bar.low,
            .upper_shadow = bar.high - max_skip_nan(bar.open, bar.close),
            .lower_shadow = min_skip_nan(bar.open, bar.close) - bar.low,
            .bullish = bar.close >= bar.open,
            .avg_body = mean_of(earlier, &Candle::body),
            .avg_range = mean_of(earlier, &Candle::range),
        });
    }
    return candles;
}

}  // namespace kestro::indicators
