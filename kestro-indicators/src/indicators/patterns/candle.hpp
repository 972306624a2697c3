// The shape of a bar, the words that pattern rules are written in, and the one loop that applies them.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "indicators/series.hpp"
#include "indicators/window_kernels.hpp"

namespace kestro::indicators {

/// `max_skip_nan` and `min_skip_nan` without a branch: which of a bar's open and close is the higher is a toss of a
/// coin, so a branch on it would be mispredicted half the time.
inline double higher_of(double a, double b) {
    const double larger = b > a ? b : a;
    return std::isnan(a) ? b : larger;
}

inline double lower_of(double a, double b) {
    const double smaller = b < a ? b : a;
    return std::isnan(a) ? b : smaller;
}

/// The rules join their conditions with `&` rather than `&&` wherever the outcome of a comparison of prices is random:
/// a branch on it would be mispredicted half the time, and every condition is cheap and safe to evaluate.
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

    double body_top() const { return higher_of(open, close); }
    double body_bottom() const { return lower_of(open, close); }
    double body_middle() const { return (close + open) * 0.5; }

    bool is_long() const { return (body > 0) & (avg_body < body); }
    bool is_short() const { return avg_body > body; }
    bool is_doji() const { return (range > 0) & (body <= 0.1 * range); }
    bool is_marubozu() const { return (upper_shadow < 0.1 * body) & (lower_shadow < 0.1 * body); }
    bool is_hammer() const { return is_short() & (lower_shadow > 2 * body) & (body > upper_shadow); }
    bool is_inverted_hammer() const { return is_short() & (upper_shadow > 2 * body) & (body > lower_shadow); }

    /// With a gap between them.
    bool is_above(const Candle& other) const { return low > other.high; }
    bool is_inside(const Candle& other) const { return (other.high > high) & (low > other.low); }

    /// Whether two prices differ by no more than that share of this bar's range.
    bool matches(double a, double b, double tolerance) const { return range * tolerance >= std::abs(a - b); }
};

/// How many bars before a candle its average body and range are taken over.
inline constexpr std::size_t kAveragedBars = 10;

/// A bar's shape; the averages are over the bars before it.
inline Candle candle_of(const Bar& bar, double avg_body, double avg_range) {
    return {
        .open = bar.open,
        .high = bar.high,
        .low = bar.low,
        .close = bar.close,
        .body = std::abs(bar.close - bar.open),
        .range = bar.high - bar.low,
        .upper_shadow = bar.high - higher_of(bar.open, bar.close),
        .lower_shadow = lower_of(bar.open, bar.close) - bar.low,
        .bullish = bar.close >= bar.open,
        .avg_body = avg_body,
        .avg_range = avg_range,
    };
}

enum class Mark { Bearish = -1, None = 0, Bullish = 1 };

/// Where both hold, the bearish mark wins.
constexpr Mark either(bool bullish, bool bearish) {
    return static_cast<Mark>(static_cast<int>(bullish & !bearish) - static_cast<int>(bearish));
}

constexpr Mark bullish_if(bool holds) {
    return either(holds, false);
}

constexpr Mark bearish_if(bool holds) {
    return either(false, holds);
}

constexpr Mark by_color_if(const Candle& candle, bool holds) {
    return either(holds & candle.bullish, holds & !candle.bullish);
}

constexpr bool all_bullish(const auto&... candles) {
    return (candles.bullish & ...);
}

constexpr bool all_bearish(const auto&... candles) {
    return (!candles.bullish & ...);
}

constexpr bool rising(double a, double b, double c) {
    return (a < b) & (b < c);
}

/// Applies a rule to every run of as many bars as it takes. The candles are made a block at a time, in a buffer
/// that is reused, and a block carries the last candles and shapes of the one before it.
template <typename... Candles>
Series detect(Bars bars, Mark (*rule)(Candles...)) {
    constexpr std::size_t kLength = sizeof...(Candles);
    constexpr std::size_t kBlock = 256;
    constexpr std::size_t kKept = kLength - 1;
    Series out(bars.size(), 0.0);
    std::array<Candle, kKept + kBlock> candles;
    // Each of the averaged bars before the block, then the block's own.
    std::array<double, kAveragedBars + kBlock> bodies{};
    std::array<double, kAveragedBars + kBlock> ranges{};
    std::array<double, kBlock> body_sums{};
    std::array<double, kBlock> range_sums{};
    const auto judge = [&]<std::size_t... Place>(std::size_t first, std::index_sequence<Place...>) {
        return static_cast<double>(std::to_underlying(rule(candles[first + Place]...)));
    };
    for (std::size_t start = 0; start < bars.size(); start += kBlock) {
        const std::size_t length = std::min(kBlock, bars.size() - start);
        for (std::size_t j = 0; j < length; ++j) {
            const Bar& bar = bars[start + j];
            bodies[kAveragedBars + j] = std::abs(bar.close - bar.open);
            ranges[kAveragedBars + j] = bar.high - bar.low;
        }
        // The first bars have fewer before them.
        const std::size_t short_ones = start < kAveragedBars ? std::min(kAveragedBars - start, length) : 0;
        for (std::size_t j = 0; j < short_ones; ++j) {
            body_sums[j] = range_sums[j] = 0.0;
            for (std::size_t k = kAveragedBars; k < kAveragedBars + j; ++k) {
                body_sums[j] += bodies[k];
                range_sums[j] += ranges[k];
            }
        }
        add_windows(&bodies[short_ones], length - short_ones, kAveragedBars, &body_sums[short_ones]);
        add_windows(&ranges[short_ones], length - short_ones, kAveragedBars, &range_sums[short_ones]);
        for (std::size_t j = 0; j < length; ++j) {
            const auto count = static_cast<double>(std::min(start + j, kAveragedBars));
            candles[kKept + j] = candle_of(bars[start + j], count > 0 ? body_sums[j] / count : 0.0,
                                           count > 0 ? range_sums[j] / count : 0.0);
        }
        for (std::size_t j = start < kKept ? kKept - start : 0; j < length; ++j) {
            out[start + j] = judge(j, std::make_index_sequence<kLength>());
        }
        if (length < kBlock) {
            break;
        }
        std::copy_n(bodies.begin() + static_cast<std::ptrdiff_t>(length), kAveragedBars, bodies.begin());
        std::copy_n(ranges.begin() + static_cast<std::ptrdiff_t>(length), kAveragedBars, ranges.begin());
        std::copy_n(candles.begin() + static_cast<std::ptrdiff_t>(length), kKept, candles.begin());
    }
    return out;
}

/// The compute function of a pattern.
template <auto Rule>
IndicatorOutput pattern(Bars bars, Params) {
    return output(detect(bars, Rule));
}

}  // namespace kestro::indicators
