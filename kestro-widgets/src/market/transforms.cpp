/*
 * Derives chart series from price bars: bricks, averaged candles, a volume profile and running
 * volume indicators. The running ones pass `map_each` a callback that carries its totals from bar
 * to bar by reference, so their results depend on the bars being in time order. Bricks and the
 * profile use their own loops, because the length of their output does not follow the number of
 * bars.
 */
#include "kestro/market/transforms.hpp"

#include <algorithm>

#include "kestro/base/numbers.hpp"
#include "kestro/market/axis_value.hpp"

#include "market/map_each.hpp"

namespace kestro {
namespace {

constexpr std::size_t kMaxBricks = 50'000;
constexpr std::size_t kMaxBins = 50;

double typical_price(const CsvBar& bar) {
    return (bar.high + bar.low + bar.close) / 3.0;
}

// The volume is weighted from -1 for a close at the low to 1 for a close at the high. With high
// 12, low 10, close 11.5 and volume 100, the lean is 1.5 - 0.5 = 1, and 1 / 2 * 100 gives 50. A
// bar without a range counts as 0 instead of dividing by zero.
double money_flow_volume(const CsvBar& bar) {
    const double lean = (bar.close - bar.low) - (bar.high - bar.close);
    return (bar.high == bar.low ? 0.0 : lean / (bar.high - bar.low)) * bar.volume;
}

}  // namespace

std::vector<Ohlc> renko_bricks(CsvBars bars, double brick_size) {
    if (bars.empty() || !std::isfinite(brick_size) || brick_size <= 0.0) {
        return {};
    }
    std::vector<Ohlc> bricks;
    // The first close only sets the starting level; it lays no brick itself.
    double level = bars.front().close;
    const auto lay_brick_to = [&](double next) {
        bricks.push_back({level, std::max(level, next), std::min(level, next), next});
        level = next;
    };
    for (const CsvBar& bar : bars) {
        // One bar can lay several bricks: from level 100 with size 2, a close of 105 lays bricks
        // to 102 and 104, and the last 1 waits for later bars. The cap also ends the loop when the
        // brick size is too small to change `level` in floating point.
        while (bar.close >= level + brick_size && bricks.size() < kMaxBricks) {
            lay_brick_to(level + brick_size);
        }
        while (bar.close <= level - brick_size && bricks.size() < kMaxBricks) {
            lay_brick_to(level - brick_size);
        }
    }
    return bricks;
}

std::vector<Ohlc> heikin_ashi(CsvBars bars) {
    // The first candle opens at its bar's own open. Each later one opens midway between the
    // previous candle's computed open and close, which is why this value outlives the callback.
    double next_open = bars.empty() ? 0.0 : bars.front().open;
    return map_each(bars, [&](const CsvBar& bar) {
        const double open = next_open;
        const double close = (bar.open + bar.high + bar.low + bar.close) * 0.25;
        next_open = (open + close) * 0.5;
        return Ohlc{.open = open,
                    .high = max_skip_nan(max_skip_nan(bar.high, open), close),
                    .low = min_skip_nan(min_skip_nan(bar.low, open), close),
                    .close = close};
    });
}

VolumeProfile volume_profile(CsvBars bars, std::size_t bins) {
    if (bars.empty()) {
        return {};
    }
    double low = kInfinity;
    double high = -kInfinity;
    for (const CsvBar& bar : bars) {
        low = min_skip_nan(low, bar.low);
        high = max_skip_nan(high, bar.high);
    }
    // Raising 0 bins to 1 keeps the division below and `count - 1` valid.
    const std::size_t count = clamp_to(bins, 1, kMaxBins);
    const double width = (high - low) / static_cast<double>(count);

    VolumeProfile profile{std::vector<double>(count), profile_bin_labels(low, width, count)};
    for (const CsvBar& bar : bars) {
        // With low 10, high 20 and 5 bins, the width is 2: a typical price of 14 falls in bin 2,
        // while 20 gives 5 and is moved to the last bin, 4. When all prices are equal the width is
        // 0, and all volume goes to bin 0.
        const std::size_t bin = width > 0.0 ? saturate_cast<std::size_t>((typical_price(bar) - low) / width) : 0;
        profile.volumes[std::min(bin, count - 1)] += bar.volume;
    }
    return profile;
}

std::vector<std::string> profile_bin_labels(double low, double width, std::size_t bins) {
    // A bin's upper edge and the next bin's lower edge come from the same formula, so their texts
    // agree.
    const auto edge = [&](std::size_t index) { return format_axis_value(low + static_cast<double>(index) * width); };
    std::vector<std::string> labels;
    labels.reserve(bins);
    for (std::size_t bin = 0; bin < bins; ++bin) {
        labels.push_back(edge(bin) + '-' + edge(bin + 1));
    }
    return labels;
}

std::vector<double> money_flow_volumes(CsvBars bars) {
    return map_each(bars, money_flow_volume);
}

std::vector<double> accumulation_distribution(CsvBars bars) {
    double total = 0.0;
    return map_each(bars, [&](const CsvBar& bar) { return total += money_flow_volume(bar); });
}

std::vector<double> on_balance_volume(CsvBars bars) {
    if (bars.empty()) {
        return {};
    }
    // The first bar is compared with its own close and changes nothing, so the series starts at
    // its volume. Closes 10, 11, 10.5 with volumes 100, 50, 30 give 100, 150, 120.
    double total = bars.front().volume;
    double previous_close = bars.front().close;
    return map_each(bars, [&](const CsvBar& bar) {
        if (bar.close > previous_close) {
            total += bar.volume;
        } else if (bar.close < previous_close) {
            total -= bar.volume;
        }
        previous_close = bar.close;
        return total;
    });
}

std::vector<double> cumulative_vwap(CsvBars bars) {
    double volume = 0.0;
    double turnover = 0.0;
    return map_each(bars, [&](const CsvBar& bar) {
        const double price = typical_price(bar);
        volume += bar.volume;
        turnover += bar.volume * price;
        // Until some volume has been counted there is nothing to divide by, so the bar's typical
        // price is used.
        return volume > 0.0 ? turnover / volume : price;
    });
}

}  // namespace kestro
