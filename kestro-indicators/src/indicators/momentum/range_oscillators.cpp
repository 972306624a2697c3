/*
 * Measures the price against its recent range: its distance from a mean, the share of buying
 * pressure in the true range, and the gap between a short and a long mean of the median price. To
 * save memory, the output series also holds intermediate results, which a later pass reads and
 * overwrites at the same index. The order of the passes therefore matters.
 */
#include <span>

#include "indicators/momentum/momentum.hpp"
#include "indicators/series.hpp"
#include "indicators/window_kernels.hpp"

namespace kestro::indicators {

IndicatorOutput commodity_channel_index(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    const Series price = typical_prices(bars);
    // The mean first, then the index in its place, a block at a time.
    Series out = sma(price, n);
    std::array<double, 256> sums;
    // For n = 0 the start wraps round to a huge index, and the test of n ends the loop before it
    // is used. With n = 20 the first block covers bars 19 to 274 and the next starts at 275.
    for (std::size_t start = n - 1; n > 0 && start < out.size(); start += sums.size()) {
        const std::size_t length = std::min(sums.size(), out.size() - start);
        // The first window of the block begins n - 1 bars before `start`. This must run before the
        // loop below, which replaces the means in `out` with the index.
        add_absolute_distances(&price[start + 1 - n], &out[start], length, n, sums.data());
        for (std::size_t j = 0; j < length; ++j) {
            const double x = price[start + j];
            const double centre = out[start + j];
            const double deviation = std::isfinite(centre) ? sums[j] / static_cast<double>(n) : kNaN;
            // A flat window has a deviation of 0 and gets no value instead of a division by 0. A
            // price of 103 with a mean of 100 and a deviation of 2 gives 3 / 0.03 = 100.
            out[start + j] = std::isfinite(x) && std::isfinite(centre) && std::isfinite(deviation) && deviation > 0.0
                                 ? (x - centre) / (deviation * 0.015)
                                 : kNaN;
        }
    }
    return output(std::move(out));
}

/// Buying pressure against true range over three windows, the shortest weighing most.
IndicatorOutput ultimate_oscillator(Bars bars, Params) {
    const std::size_t size = bars.size();
    // The pressure and range of each bar, then the shares over 14 and 28 bars; the share over 7 goes to the output.
    Series scratch(4 * size);
    const auto part = [&](std::size_t k) { return std::span(scratch).subspan(k * size, size); };
    const std::span<double> pressure = part(0);
    const std::span<double> range = part(1);
    for (std::size_t i = 0; i < size; ++i) {
        // The first bar has no earlier close, so its own open stands in.
        const double reference = i > 0 ? bars[i - 1].close : bars[i].open;
        // Including the earlier close counts gaps: after a close of 10, a bar with low 11, high 13
        // and close 12 has a pressure of 2 and a range of 3.
        const double true_low = min_skip_nan(bars[i].low, reference);
        pressure[i] = bars[i].close - true_low;
        range[i] = max_skip_nan(bars[i].high, reference) - true_low;
    }
    Series out(size);
    const std::array shares{std::pair{std::span(out), std::size_t{7}}, std::pair{part(2), std::size_t{14}},
                            std::pair{part(3), std::size_t{28}}};
    // The first fold leaves the pressure total in `line`; the second divides it by the range total
    // of the same window.
    for (const auto& [line, n] : shares) {
        const auto total = window_total(n);
        fold_windows_into(
            line, n, [&](std::size_t i) { return pressure[i]; }, 0.0, std::plus(),
            [&](std::size_t, double sum, double newest, bool flat) { return total(sum, newest, flat); });
        fold_windows_into(
            line, n, [&](std::size_t i) { return range[i]; }, 0.0, std::plus(),
            [&](std::size_t i, double sum, double newest, bool flat) {
                const double whole = total(sum, newest, flat);
                return std::isfinite(line[i]) && std::isfinite(whole) && whole != 0.0 ? line[i] / whole : kNaN;
            });
    }
    const std::span<const double> medium = part(2);
    const std::span<const double> slow = part(3);
    for (std::size_t i = 0; i < size; ++i) {
        const double fast = out[i];
        // The weights 4, 2 and 1 add up to 7, so the result stays a weighted mean: shares of 0.8,
        // 0.5 and 0.3 give 4.5 / 7, about 64.3 percent.
        out[i] = std::isfinite(fast) && std::isfinite(medium[i]) && std::isfinite(slow[i])
                     ? (medium[i] * 2.0 + fast * 4.0 + slow[i]) / 7.0 * 100.0
                     : kNaN;
    }
    return output(std::move(out));
}

IndicatorOutput awesome_oscillator(Bars bars, Params) {
    const auto median = [bars](std::size_t i) { return median_price_of(bars[i]); };
    const auto slow = window_mean(34);
    const auto fast = window_mean(5);
    Series out(bars.size());
    // The 34-bar mean is parked in `out`, where the second fold reads it just before writing the
    // difference over it.
    fold_windows_into(out, 34, median, 0.0, std::plus(),
                      [&](std::size_t, double sum, double newest, bool flat) { return slow(sum, newest, flat); });
    fold_windows_into(out, 5, median, 0.0, std::plus(), [&](std::size_t i, double sum, double newest, bool flat) {
        return difference_of(fast(sum, newest, flat), out[i]);
    });
    return output(std::move(out));
}

IndicatorOutput accelerator_oscillator(Bars bars, Params) {
    // Empty parameters will do, because awesome_oscillator ignores them.
    const Series awesome = std::move(awesome_oscillator(bars, {}).front());
    return output(subtract(awesome, sma(awesome, 5)));
}

}  // namespace kestro::indicators
