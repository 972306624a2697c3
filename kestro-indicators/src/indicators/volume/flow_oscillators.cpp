/*
 * Turns volume, alone or signed by the price, into oscillators. Flows are first worked out bar by
 * bar, then averaged or summed over a window, and often divided by the volume or by the opposite
 * flow so that the size of the trade cancels out. `money_flow_volume` supplies the bar value for
 * both Chaikin lines. Lambdas that hold a running state depend on the bars coming in order.
 */
#include "indicators/momentum/momentum.hpp"
#include "indicators/volume/volume.hpp"

namespace kestro::indicators {

IndicatorOutput volume_ma(Bars bars, Params params) {
    return output(sma(volumes(bars), params.count(0, 20)));
}

IndicatorOutput chaikin_oscillator(Bars bars, Params params) {
    auto quick = ema_smoother(params.count(0, 3));
    auto steady = ema_smoother(params.count(1, 10));
    double line = 0.0;
    return output(tabulate(bars.size(), [&](std::size_t i) {
        // The running line is updated before either smoother sees it, and both get it once per
        // bar. That keeps the whole computation in one pass, with no stored accumulation series.
        line += money_flow_volume(bars[i]);
        return difference_of(quick(line), steady(line));
    }));
}

IndicatorOutput chaikin_money_flow(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    return output(divide(rolling_sum(map_bars(bars, money_flow_volume), n), rolling_sum(volumes(bars), n)));
}

IndicatorOutput money_flow_index(Bars bars, Params params) {
    const std::size_t n = params.count(0, 14);
    const Series price = typical_prices(bars);
    // The money of a bar whose price went the way asked, else (and for the first bar) 0. A lookup, because a branch
    // on the direction of a price cannot be predicted.
    const auto flow = [&](bool rising) {
        // `rising` is copied because it is gone once `flow` returns, while `price` can be held by
        // reference since it outlives both folds.
        return [&price, bars, rising](std::size_t i) {
            // An unchanged price counts for neither direction. Testing i first keeps price[i - 1]
            // from being read at the first bar.
            const bool counts = i > 0 && (rising ? price[i] > price[i - 1] : price[i] < price[i - 1]);
            return std::array{0.0, price[i] * bars[i].volume}[static_cast<std::size_t>(counts)];
        };
    };
    const auto total = window_total(n);
    Series out(bars.size());
    fold_windows_into(out, n, flow(true), 0.0, std::plus(),
                      [&](std::size_t, double sum, double newest, bool flat) { return total(sum, newest, flat); });
    // The first pass left the rising total in `out`; this one reads it at bar i and overwrites it
    // with the final value, so the two passes cannot be swapped.
    fold_windows_into(out, n, flow(false), 0.0, std::plus(), [&](std::size_t i, double sum, double newest, bool flat) {
        return std::isfinite(out[i]) ? strength_index(out[i], total(sum, newest, flat)) : kNaN;
    });
    return output(std::move(out));
}

IndicatorOutput volume_oscillator(Bars bars, Params params) {
    return output(percent_above(sma(volumes(bars), params.count(0, 5)), sma(volumes(bars), params.count(1, 34))));
}

IndicatorOutput percentage_volume_oscillator(Bars bars, Params params) {
    return output(percent_above(ema(volumes(bars), params.count(0, 12)), ema(volumes(bars), params.count(1, 26))));
}

IndicatorOutput volume_rate_of_change(Bars bars, Params params) {
    return output(percent_change(volumes(bars), params.count(0, 12)));
}

IndicatorOutput klinger_oscillator(Bars bars, Params) {
    const Series force = map_pairs(bars, 0.0, [](const Bar& before, const Bar& bar) {
        const double trend = (bar.high + bar.low + bar.close) - (before.high + before.low + before.close);
        // An unchanged price sum counts as rising and adds the full volume.
        return trend >= 0.0 ? bar.volume : -bar.volume;
    });
    const Series line = subtract(ema(force, 34), ema(force, 55));
    return output(line, ema(line, 13));
}

IndicatorOutput twiggs_money_flow(Bars bars, Params params) {
    const std::size_t n = params.count(0, 21);
    const Series flow = tabulate(bars.size(), [&](std::size_t i) {
        const Bar& bar = bars[i];
        // The previous close widens the range, so a gap is included; the first bar has none and
        // falls back on its own low. After a close of 9, a bar from 10 to 12 that closes at 11
        // yields (11 - 9) / 3 of its volume.
        const double reference = i > 0 ? bars[i - 1].close : bar.low;
        const double true_low = bar.low > reference ? reference : bar.low;
        const double range = (bar.high < reference ? reference : bar.high) - true_low;
        return range > 0.0 ? (bar.close - true_low) / range * bar.volume : 0.0;
    });
    return output(divide(ema(flow, n), ema(volumes(bars), n)));
}

IndicatorOutput intraday_intensity(Bars bars, Params params) {
    const Series intensity = map_bars(bars, [](const Bar& bar) {
        // The same fraction as in `money_flow_volume`, with the numerator multiplied out; the sum
        // stays in units of volume.
        return bar.high > bar.low ? (2.0 * bar.close - bar.high - bar.low) / (bar.high - bar.low) * bar.volume : 0.0;
    });
    return output(rolling_sum(intensity, params.count(0, 21)));
}

IndicatorOutput demand_index(Bars bars, Params params) {
    const auto pressure = [&](bool buying) {
        const Series weighted = map_pairs(bars, 0.0, [=](const Bar& before, const Bar& bar) {
            // An unchanged close passes as selling, with a factor of 1.
            if ((bar.close > before.close) != buying) {
                return 0.0;
            }
            // The tenth power stretches the move: a change of 1% weighs the volume by about 1.105.
            return std::pow(std::abs(bar.close - before.close) / before.close + 1.0, 10.0) * bar.volume;
        });
        return sma(weighted, params.count(0, 20));
    };
    const Series balance = zip(pressure(true), pressure(false), [](double buying, double selling) {
        // The larger side is the divisor, which keeps the ratio between 0 and 1 and leaves the
        // sign to tell who leads. Buying 300 against selling 100 gives 1 - 1/3, or about 66.7
        // after scaling.
        return buying > selling ? 1.0 - selling / buying : -(1.0 - buying / selling);
    });
    return output(scale(balance, 100.0));
}

}  // namespace kestro::indicators
