/*
 * Turns closes, in one case with volumes, into a single average line per function. The simplest
 * pass the closes to a shared kernel; others combine cascaded exponential averages, blend window
 * sums or step an average along bar by bar. Smoothers and running averages carry state from one
 * bar to the next, so bars must be fed to them once each, in order. Where a function makes two
 * passes over its output, the second reads what the first left there.
 */
#include "indicators/overlays/overlays.hpp"
#include "indicators/series.hpp"
#include "indicators/window_kernels.hpp"

namespace kestro::indicators {

IndicatorOutput simple_ma(Bars bars, Params params) {
    return output(sma(closes(bars), params.count(0, 20)));
}

IndicatorOutput exponential_ma(Bars bars, Params params) {
    return output(ema(closes(bars), params.count(0, 20)));
}

IndicatorOutput weighted_ma(Bars bars, Params params) {
    return output(wma(closes(bars), params.count(0, 20)));
}

IndicatorOutput smoothed_ma(Bars bars, Params params) {
    return output(rma(closes(bars), params.count(0, 20)));
}

// Subtracting the average of the average cancels lag: on a steady rise e(0) trails the price by
// some L and e(1) by 2L, so 2 * e(0) - e(1) lands on the price.
IndicatorOutput double_ema(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    std::array averages{ema_smoother(n), ema_smoother(n)};
    Series out(bars.size());
    run_chain(
        bars.size(), averages, [&](std::size_t i) { return bars[i].close; },
        [&](std::size_t i, const auto& e) {
            // The plain arithmetic is tried first. The helpers in the lambda redo the same formula
            // when that gives no finite value, as when doubling a very large average overflows.
            out[i] = first_finite(e(0) * 2.0 - e(1), [&] { return difference_of(scaled(e(0), 2.0), e(1)); });
        });
    return output(std::move(out));
}

IndicatorOutput triple_ema(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    std::array averages{ema_smoother(n), ema_smoother(n), ema_smoother(n)};
    Series out(bars.size());
    run_chain(
        bars.size(), averages, [&](std::size_t i) { return bars[i].close; },
        [&](std::size_t i, const auto& e) {
            // The weights 3, -3 and 1 add up to 1, so a constant price passes unchanged, and lags
            // of L, 2L and 3L cancel.
            out[i] = first_finite((e(0) * 3.0 - e(1) * 3.0) + e(2),
                                  [&] { return sum_of(difference_of(scaled(e(0), 3.0), scaled(e(1), 3.0)), e(2)); });
        });
    return output(std::move(out));
}

IndicatorOutput triangular_ma(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    // The two windows together reach over exactly n bars. For n = 5 both are 3 long, which weights
    // the closes 1, 2, 3, 2, 1; for n = 20 they are 10 and 11.
    return output(sma(sma(closes(bars), n - n / 2), n / 2 + 1));
}

/// Follows the close faster the straighter its path has been.
IndicatorOutput kaufman_adaptive_ma(Bars bars, Params params) {
    constexpr double kSlow = 0.06451612903225806;         // 2/31
    constexpr double kFastLessSlow = 0.6021505376344085;  // 2/3 - 2/31
    const std::size_t n = params.count(0, 10);
    const auto close = [bars](std::size_t i) { return bars[i].close; };
    const auto step = [&](std::size_t i) {
        // The first bar has no step, so n steps need n + 1 closes. The index i - n further down
        // depends on this: a complete path ends at bar n at the earliest.
        const double before = i >= 1 ? close(i - 1) : kNaN;
        const double change = std::isfinite(close(i)) && std::isfinite(before) ? close(i) - before : kNaN;
        return map_value(change, [](double finite) { return std::abs(finite); });
    };
    // The path first, then the average in its place.
    const auto total = window_total(n);
    Series out(bars.size());
    fold_windows_into(out, n, step, 0.0, std::plus(),
                      [&](std::size_t, double sum, double newest, bool flat) { return total(sum, newest, flat); });
    double average = kNaN;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double path = out[i];
        // A path of 0 means that the closes did not move, which would divide by zero below.
        // Clearing the average as well makes it start afresh afterwards instead of resuming from
        // an old level.
        if (!std::isfinite(path) || path == 0.0) {
            out[i] = average = kNaN;
            continue;
        }
        // Net move over path runs from 0 for a round trip to 1 for a straight line, which maps
        // speed onto 2/31 to 2/3 before squaring. A net move of 6 over a path of 10 gives about
        // 0.426, so the average covers 0.18 of the distance to the close.
        const double speed = std::abs(close(i) - close(i - n)) / path * kFastLessSlow + kSlow;
        out[i] = average = step_toward(average, close(i), speed * speed);
    }
    return output(std::move(out));
}

/// A weighted sum of the third to sixth of six cascaded averages.
IndicatorOutput tillson_t3(Bars bars, Params params) {
    const std::size_t n = params.count(0, 10);
    const double v = params.real(1, 0.7);
    const double a = 3.0 * v;
    const double b = v * a;
    const double g = v * b;
    std::array averages{ema_smoother(n), ema_smoother(n), ema_smoother(n),
                        ema_smoother(n), ema_smoother(n), ema_smoother(n)};
    Series out(bars.size());
    run_chain(
        bars.size(), averages, [&](std::size_t i) { return bars[i].close; },
        [&](std::size_t i, const auto& e) {
            // The four weights add up to 1 for any v. With v = 0.7 they are -0.343, 2.499, -6.069
            // and 4.913; with v = 0 only the third average remains.
            const double k6 = -v * v * v;
            const double k5 = b + g;
            const double k4 = -6.0 * v * v - a - g;
            const double k3 = b + (v * v * v + (a + 1.0));
            out[i] = first_finite((e(5) * k6 + e(4) * k5) + (e(3) * k4 + e(2) * k3), [&] {
                return sum_of(sum_of(scaled(e(5), k6), scaled(e(4), k5)), sum_of(scaled(e(3), k4), scaled(e(2), k3)));
            });
        });
    return output(std::move(out));
}

IndicatorOutput hull_ma(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    const std::size_t half = n / 2;
    // Twice the average over half the bars less the average over all of them, where both have a value.
    Series raw = no_values(bars.size());
    // A period below 2 has no half window, and one longer than the bars has no full window. In
    // both cases raw keeps its gaps.
    if (half > 0 && n <= bars.size()) {
        // The sum of the weights 1 to count, by which a weighted sum must be divided: 210 for 20
        // bars, 55 for 10.
        const auto weight_of = [](std::size_t count) {
            const auto k = static_cast<double>(count);
            return (k + 1.0) * k * 0.5;
        };
        // Both buffers hold the sums of one block, so a block may not exceed 256 windows.
        std::array<double, 256> full;
        std::array<double, 256> short_sums;
        for_each_packed_block(
            closes(bars), n - 1, n - 1, [&](std::size_t start, std::size_t length, const double* first) {
                add_falling_weights(first, length, n, full.data());
                add_falling_weights(first + (n - half), length, half, short_sums.data());  // the newest half of each
                for (std::size_t j = 0; j < length; ++j) {
                    raw[start + j] =
                        difference_of(scaled(short_sums[j] / weight_of(half), 2.0), full[j] / weight_of(n));
                }
            });
    }
    // The last smoothing spans about the square root of the period, for example 4 bars for n = 16.
    return output(wma(raw, saturate_cast<std::size_t>(std::sqrt(static_cast<double>(n)))));
}

IndicatorOutput zero_lag_ema(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    // saturating_sub keeps a period of 0 from wrapping round. A period of 20 looks back 9 bars.
    const std::size_t lag = saturating_sub(n, 1) / 2;
    auto average = ema_smoother(n);
    return output(tabulate(bars.size(), [&](std::size_t i) {
        const double earlier = i >= lag ? finite_or(bars[i - lag].close, kNaN) : kNaN;
        // The average is fed the close plus its change over the lag, which pushes the input ahead
        // by about as much as the smoothing holds it back.
        return average(difference_of(scaled(bars[i].close, 2.0), earlier));
    }));
}

IndicatorOutput volume_weighted_ma(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    const auto total = window_total(n);
    Series out(bars.size());
    fold_windows_into(
        out, n,
        [bars](std::size_t i) {
            const Bar& bar = bars[i];
            return std::isfinite(bar.close) && std::isfinite(bar.volume) ? bar.close * bar.volume : kNaN;
        },
        0.0, std::plus(), [&](std::size_t, double sum, double newest, bool flat) { return total(sum, newest, flat); });
    // The second pass divides the turnover left in out by the volume of the same window, so the
    // passes cannot be swapped. Closes 10 and 20 with volumes 1 and 3 give 70 / 4 = 17.5.
    fold_windows_into(
        out, n, [bars](std::size_t i) { return bars[i].volume; }, 0.0, std::plus(),
        [&](std::size_t i, double sum, double newest, bool flat) {
            const double volume = total(sum, newest, flat);
            return std::isfinite(out[i]) && std::isfinite(volume) && volume != 0.0 ? out[i] / volume : kNaN;
        });
    return output(std::move(out));
}

IndicatorOutput least_squares_ma(Bars bars, Params params) {
    const std::size_t n = params.count(0, 25);
    const auto count = static_cast<double>(n);
    // The intercept belongs to the oldest bar of the window, so n - 1 steps of slope lead to the
    // newest. Closes 10, 12, 14 give 10 + 2 * 2 = 14.
    return output(fit_lines(closes(bars), n,
                            [count](double slope, double intercept) { return intercept + slope * (count - 1.0); }));
}

/// Weights on a bell curve whose peak lies `offset` of the way from the oldest bar to the newest.
IndicatorOutput arnaud_legoux_ma(Bars bars, Params params) {
    const std::size_t n = params.count(0, 9);
    // Leaving here also avoids building a weight table for a period longer than the data.
    if (n > bars.size()) {
        return output(no_values(bars.size()));
    }
    // With the defaults the peak is floor(0.85 * 8) = 6, two bars before the newest, and the width
    // is 9 / 6 = 1.5.
    const double peak = std::floor(params.real(1, 0.85) * (static_cast<double>(n) - 1.0));
    const double width = static_cast<double>(n) / params.real(2, 6.0);
    double total = 0.0;
    const Series weights = tabulate(n, [&](std::size_t j) {
        const double distance = static_cast<double>(j) - peak;
        const double weight = std::exp(-distance * distance / ((width + width) * width));
        total += weight;
        return weight;
    });
    const Series close = closes(bars);
    const Series sums =
        window_sums(bars.size(), n, [&](std::size_t i, std::size_t j) { return weights[j] * close[i + 1 - n + j]; });
    // Dividing by the sum of the weights, gathered while they were built, keeps a constant price
    // unchanged.
    return output(tabulate(bars.size(), [&](std::size_t i) { return sums[i] / total; }));
}

}  // namespace kestro::indicators
