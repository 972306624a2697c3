/*
 * Derives oscillators from exponential averages of the close: differences between a fast and a
 * slow one, the change of a triple one, and ratios of smoothed changes. The smoothers carry state
 * from bar to bar, so each must be fed every bar once and in ascending order. Signal lines are
 * further averages of the finished oscillator.
 */
#include "indicators/momentum/momentum.hpp"
#include "indicators/series.hpp"

namespace kestro::indicators {
namespace {

Series price_oscillator_core(Bars bars, std::size_t fast, std::size_t slow) {
    auto quick = ema_smoother(fast);
    auto steady = ema_smoother(slow);
    return tabulate(bars.size(),
                    [&](std::size_t i) { return difference_of(quick(bars[i].close), steady(bars[i].close)); });
}

/// Where each value lies among the last ten, as a fraction.
Series series_stochastic(const Series& x) {
    return position_in_range(x, x, x, 10, 1.0);
}

// The signal is taken before the line is moved into the output; the other way round it would
// average an emptied series.
IndicatorOutput with_signal(Series line, std::size_t n) {
    Series signal = ema(line, n);
    return output(std::move(line), std::move(signal));
}

}  // namespace

IndicatorOutput macd(Bars bars, Params params) {
    auto quick = ema_smoother(params.count(0, 12));
    auto steady = ema_smoother(params.count(1, 26));
    auto smooth = ema_smoother(params.count(2, 9));
    Series line(bars.size());
    Series signal(bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        line[i] = difference_of(quick(bars[i].close), steady(bars[i].close));
        // The signal's smoother takes the value just stored, so both lines come out of one pass
        // over the bars.
        signal[i] = smooth(line[i]);
    }
    return output(std::move(line), std::move(signal));
}

IndicatorOutput macd_histogram(Bars bars, Params params) {
    const IndicatorOutput lines = macd(bars, params);
    // The front series is the line and the back one its signal, so the histogram is positive while
    // the line is above its signal.
    return output(subtract(lines.front(), lines.back()));
}

IndicatorOutput percentage_price_oscillator(Bars bars, Params params) {
    const std::size_t slow = params.count(1, 26);
    const Series distance = price_oscillator_core(bars, params.count(0, 12), slow);
    // Dividing by the slow average makes prices of different size comparable: averages of 102 and
    // 100 give 2 percent.
    return with_signal(scale(divide(distance, ema(closes(bars), slow)), 100.0), params.count(2, 9));
}

IndicatorOutput absolute_price_oscillator(Bars bars, Params params) {
    return output(price_oscillator_core(bars, params.count(0, 12), params.count(1, 26)));
}

IndicatorOutput trix(Bars bars, Params params) {
    const std::size_t n = params.count(0, 15);
    std::array averages{ema_smoother(n), ema_smoother(n), ema_smoother(n)};
    Series out(bars.size());
    double last = kNaN;
    run_chain(
        bars.size(), averages, [&](std::size_t i) { return bars[i].close; },
        [&](std::size_t i, const auto& e) {
            // The exchange has to run on bar 0 as well, since it leaves the value that bar 1
            // compares with. A move of the third average from 50 to 51 gives 2.
            const double before = std::exchange(last, e(2));
            out[i] = i >= 1 && before != 0.0 ? (e(2) - before) / before * 100.0 : kNaN;
        });
    return output(std::move(out));
}

IndicatorOutput true_strength_index(Bars bars, Params params) {
    const auto smooth_twice = [&](const Series& x) { return ema(ema(x, params.count(0, 25)), params.count(1, 13)); };
    const Series change = diff(closes(bars), 1);
    // Both sides get the same two averages, so steadily rising closes give 100 and steadily
    // falling ones -100.
    return output(divide(scale(smooth_twice(change), 100.0), smooth_twice(absolute(change))));
}

IndicatorOutput schaff_trend_cycle(Bars bars, Params) {
    // The stochastic is applied twice, the second time to the smoothed result of the first. Values
    // stay fractions until the last step turns them into percent.
    const Series once = ema(series_stochastic(price_oscillator_core(bars, 23, 50)), 3);
    return output(scale(ema(series_stochastic(once), 3), 100.0));
}

}  // namespace kestro::indicators
