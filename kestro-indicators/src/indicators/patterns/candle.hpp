// The shape of a bar, the words that pattern rules are written in, and the one loop that applies them.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "indicators/combinators.hpp"

namespace kestro::indicators {

struct Candle {
    double open;
    double high;
    double low;
    double close;
    double body;
    double range;
    double upper_shadow;
    double lower_shadow;
    bool bullish;
    // Over the up to ten bars before this one; 0 for the first.
    double avg_body;
    double avg_range;

    double body_top() const { return max_skip_nan(open, close); }
    double body_bottom() const { return min_skip_nan(open, close); }
    double body_middle() const { return (close + open) * 0.5; }

    bool is_long() const { return body > 0 && avg_body < body; }
    bool is_short() const { return avg_body > body; }
    bool is_doji() const { return range > 0 && body <= 0.1 * range; }
    bool is_marubozu() const { return upper_shadow < 0.1 * body && lower_shadow < 0.1 * body; }
    bool is_hammer() const { return is_short() && lower_shadow > 2 * body && body > upper_shadow; }
    bool is_inverted_hammer() const { return is_short() && upper_shadow > 2 * body && body > lower_shadow; }

    /// With a gap between them.
    bool is_above(const Candle& other) const { return low > other.high; }
    bool is_inside(const Candle& other) const { return other.high > high && low > other.low; }

    /// Whether two prices differ by no more than that share of this bar's range.
    bool matches(double a, double b, double tolerance) const { return range * tolerance >= std::abs(a - b); }
};

std::vector<Candle> candle_features(Bars bars);

enum class Mark { Bearish = -1, None = 0, Bullish = 1 };

/// Where both hold, the bearish mark wins.
constexpr Mark either(bool bullish, bool bearish) {
    if (bearish) {
        return Mark::Bearish;
    }
    return bullish ? Mark::Bullish : Mark::None;
}

constexpr Mark bullish_if(bool holds) {
    return either(holds, false);
}

constexpr Mark bearish_if(bool holds) {
    return either(false, holds);
}

constexpr Mark by_color_if(const Candle& candle, bool holds) {
    return either(holds && candle.bullish, holds && !candle.bullish);
}

constexpr bool all_bullish(const auto&... candles) {
    return (candles.bullish && ...);
}

constexpr bool all_bearish(const auto&... candles) {
    return (!candles.bullish && ...);
}

constexpr bool rising(double a, double b, double c) {
    return a < b && b < c;
}

/// Applies a rule to every run of as many bars as it takes.
template <typename... Candles>
Series detect(Bars bars, Mark (*rule)(Candles...)) {
    constexpr std::size_t kLength = sizeof...(Candles);
    const std::vector<Candle> candles = candle_features(bars);
    const auto judge = [&]<std::size_t... Place>(std::size_t first, std::index_sequence<Place...>) {
        return static_cast<double>(std::to_underlying(rule(candles[first + Place]...)));
    };
    return tabulate(bars.size(), [&](std::size_t i) {
        return i + 1 >= kLength ? judge(i + 1 - kLength, std::make_index_sequence<kLength>()) : 0.0;
    });
}

/// The compute function of a pattern.
template <auto Rule>
IndicatorOutput pattern(Bars bars, Params) {
    return output(detect(bars, Rule));
}

}  // namespace kestro::indicators
