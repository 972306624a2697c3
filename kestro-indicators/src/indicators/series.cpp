/*
 * Computes moving averages, spreads, extremes and elementwise arithmetic, with results that line
 * up with their input index by index and NaN where there is no value. Sums and extremes go through
 * fold_windows, weighted averages and deviations hand blocks of windows to kernels, and the
 * recursive averages carry a state from one value to the next. The standard deviation needs the
 * moving average first, because spread_about_mean reads the means from the very array that it
 * overwrites.
 */
#include "indicators/series.hpp"

#include <functional>

#include "indicators/window_kernels.hpp"

namespace kestro::indicators {
namespace {

/// `fold_windows_into` over a series, into a new one.
template <typename Combine, typename Finish>
Series fold_windows(SeriesView x, std::size_t n, double identity, Combine combine, Finish finish) {
    // Needs no NaN fill, as fold_windows_into writes every position, whatever n is.
    Series out(x.size());
    fold_windows_into(
        out, n, [x](std::size_t i) { return x[i]; }, identity, combine,
        [&](std::size_t, double fold, double newest, bool flat) { return finish(fold, newest, flat); });
    return out;
}

constexpr auto kTheFold = [](double fold, double, bool) { return fold; };

template <typename Step>
Series smooth(SeriesView x, Smoother<Step> smoother) {
    // The smoother remembers what it has seen, so the values must reach it once each and in rising
    // order of index. It is taken by value, so each call starts unseeded.
    return tabulate(x.size(), [&](std::size_t i) { return smoother(x[i]); });
}

}  // namespace

Series finite_values(SeriesView x) {
    // The identity is enough, because map itself turns what is not finite into NaN.
    return map(x, [](double value) { return value; });
}

Series median_prices(Bars bars) {
    return map_bars(bars, [](const Bar& bar) { return median_price_of(bar); });
}

Series typical_prices(Bars bars) {
    return map_bars(bars, [](const Bar& bar) { return typical_price_of(bar); });
}

Series ohlc4_prices(Bars bars) {
    return map_bars(bars, [](const Bar& bar) { return (bar.open + bar.high + bar.low + bar.close) * 0.25; });
}

Series sma(SeriesView x, std::size_t n) {
    return fold_windows(x, n, 0.0, std::plus(), window_mean(n));
}

Series ema(SeriesView x, std::size_t n) {
    return smooth(x, ema_smoother(n));
}

Series rma(SeriesView x, std::size_t n) {
    return smooth(x, wilder_smoother(n));
}

Series wma(SeriesView x, std::size_t n) {
    Series out = no_values(x.size());
    if (n == 0 || n > x.size()) {
        return out;
    }
    const auto count = static_cast<double>(n);
    // The sum of the weights 1 to n: for n = 4 it is 5 * 4 / 2 = 10.
    const double total_weight = (count + 1.0) * count * 0.5;
    // Holds one sum for each index of a block, so it must not be smaller than the block size of
    // for_each_packed_block, which is 256.
    std::array<double, 256> sums;
    for_each_packed_block(x, n - 1, n - 1, [&](std::size_t start, std::size_t length, const double* first) {
        add_falling_weights(first, length, n, sums.data());
        for (std::size_t j = 0; j < length; ++j) {
            out[start + j] = sums[j] / total_weight;
        }
    });
    return out;
}

Series rsi(SeriesView x, std::size_t n) {
    Series out = no_values(x.size());
    if (n == 0) {
        return out;
    }
    const auto count = static_cast<double>(n);
    double gain = 0.0;
    double loss = 0.0;
    for (std::size_t i = 1; i < x.size(); ++i) {
        const double change = x[i] - x[i - 1];
        // The averages run from the first change, though output starts at index n. For n = 2 and
        // prices 10, 12, 11 the gain goes 2, then (2 * 1 + 0) / 2 = 1, and the loss 0, then 0.5,
        // which gives 100 - 100 / 3, about 66.7.
        gain = i == 1 ? gain_of(change) : wilder_step(gain, gain_of(change), count);
        loss = i == 1 ? loss_of(change) : wilder_step(loss, loss_of(change), count);
        if (i >= n) {
            out[i] = strength_index(gain, loss);
        }
    }
    return out;
}

Series true_range(Bars bars) {
    return tabulate(bars.size(), [&](std::size_t i) { return true_range_at(bars, i); });
}

Series atr(Bars bars, std::size_t n) {
    auto average = wilder_smoother(n);
    return tabulate(bars.size(), [&](std::size_t i) { return average(true_range_at(bars, i)); });
}

Series stdev(SeriesView x, std::size_t n, std::uint8_t ddof) {
    Series out = sma(x, n);
    spread_about_mean(x, out, n, ddof);
    return out;
}

Series stdev_about(SeriesView x, const Series& mean, std::size_t n, std::uint8_t ddof) {
    Series out = mean;
    spread_about_mean(x, out, n, ddof);
    return out;
}

void spread_about_mean(SeriesView x, std::span<double> spread, std::size_t n, std::uint8_t ddof) {
    if (n == 0 || n > x.size()) {
        std::ranges::fill(spread, kNaN);
        return;
    }
    // No whole window ends before index n - 1.
    std::fill_n(spread.begin(), n - 1, kNaN);
    const auto divisor = static_cast<double>(n - ddof);
    std::array<double, 256> sums;
    for_each_packed_block(x, n - 1, n - 1, [&](std::size_t start, std::size_t length, const double* first) {
        // The order matters: the distances need the means still in `spread`, and root_means then
        // replaces them. The windows come from a packed copy of `x`, so overwriting one block does
        // not disturb the next.
        add_squared_distances(first, &spread[start], length, n, sums.data());
        root_means(sums.data(), &spread[start], length, divisor);
    });
}

Series mean_deviation_about(const Series& x, const Series& mean, std::size_t n) {
    Series out = no_values(x.size());
    if (n == 0 || n > x.size()) {
        return out;
    }
    std::array<double, 256> sums;
    for (std::size_t start = n - 1; start < x.size(); start += sums.size()) {
        const std::size_t length = std::min(sums.size(), x.size() - start);
        // Points at the oldest value of the window that ends at `start`: for n = 5 the first block
        // begins at index 4 and reads from x[0].
        add_absolute_distances(&x[start + 1 - n], &mean[start], length, n, sums.data());
        for (std::size_t j = 0; j < length; ++j) {
            // `x` is read here without replacing infinities, so the mean is what tells: it is NaN
            // when its window holds a missing or infinite value.
            out[start + j] = std::isfinite(mean[start + j]) ? sums[j] / static_cast<double>(n) : kNaN;
        }
    }
    return out;
}

Series rolling_max(SeriesView x, std::size_t n) {
    return fold_windows(x, n, -kFarPrice, kLarger, kTheFold);
}

Series rolling_min(SeriesView x, std::size_t n) {
    return fold_windows(x, n, kFarPrice, kSmaller, kTheFold);
}

Series rolling_sum(SeriesView x, std::size_t n) {
    return fold_windows(x, n, 0.0, std::plus(), window_total(n));
}

Series diff(SeriesView x, std::size_t n) {
    return tabulate(x.size(), [&](std::size_t i) {
        // The test of i against n comes first, since i - n would otherwise wrap around to a huge
        // index.
        return i >= n && std::isfinite(x[i]) && std::isfinite(x[i - n]) ? x[i] - x[i - n] : kNaN;
    });
}

Series shift(SeriesView x, std::size_t n) {
    return tabulate(x.size(), [&](std::size_t i) { return i >= n ? finite_or(x[i - n], kNaN) : kNaN; });
}

Series scale(SeriesView x, double k) {
    return map(x, [k](double value) { return value * k; });
}

Series absolute(SeriesView x) {
    return map(x, [](double value) { return std::abs(value); });
}

Series binop(SeriesView a, SeriesView b, char op) {
    switch (op) {
        case '+': return zip(a, b, std::plus());
        case '-': return zip(a, b, std::minus());
        case '*': return zip(a, b, std::multiplies());
        case '/': return zip(a, b, [](double top, double bottom) { return bottom != 0.0 ? top / bottom : kNaN; });
        default: return no_values(a.size());
    }
}

Series midway(SeriesView a, SeriesView b) {
    // The sum is checked before halving, because two huge values can overflow to infinity, and
    // half of that is still infinite.
    return zip(a, b, [](double first, double second) { return finite_or(first + second, kNaN) * 0.5; });
}

}  // namespace kestro::indicators
