/*
 * Computes oscillators from the shape of a bar, from its step against the bar before, or from the
 * distance between a price and its average. The usual path is a raw series with one value per bar,
 * then a sum or average over n bars, then `output`. The unnamed namespace holds the parts that
 * several indicators share. The gator and projection oscillators instead start from overlay lines
 * and depend on the order in which those are returned.
 */
#include "indicators/overlays/overlays.hpp"
#include "indicators/trend/trend.hpp"

namespace kestro::indicators {
namespace {

Series bodies(Bars bars) {
    return subtract(closes(bars), opens(bars));
}

/// Weighs the last four values 1, 2, 2, 1.
Series relative_vigor_core(const Series& x) {
    // The weights add up to 6, so a constant series keeps its level. The values 1, 2, 3, 4, oldest
    // first, give (4 + 6 + 4 + 1) / 6 = 2.5.
    return map_windows(x.size(), 4,
                       [&](std::size_t i) { return (x[i] + 2.0 * x[i - 1] + 2.0 * x[i - 2] + x[i - 3]) / 6.0; });
}

Series elder_ray_core(Bars bars, Params params, SeriesView side) {
    return subtract(side, ema(closes(bars), params.count(0, 13)));
}

double swing(const Bar& before, const Bar& bar) {
    constexpr double kLimitMove = 10.0;
    const double above = std::abs(bar.high - before.close);
    const double below = std::abs(bar.low - before.close);
    // The range of the bar stands unless a gap from the previous close is larger. After a close of
    // 10, a bar from 12 to 14 has above = 4, below = 2 and a range of 2, so reach = 4 - 0.5 * 2 =
    // 3.
    double reach = std::abs(bar.high - bar.low);
    if (above > below && above > reach) {
        reach = above - 0.5 * below;
    } else if (below > above && below > reach) {
        reach = below - 0.5 * above;
    }
    const double earlier_body = before.close - before.open;
    const double divisor = reach + 0.25 * std::abs(earlier_body);
    // Continuing with an earlier open of 6 and a bar that goes from 12 to 13: the earlier body is
    // 4, the divisor 3 + 1 = 4, and the move 3 + 0.5 + 1 = 4.5. The result is 4 * (4.5 * 50 / 4) /
    // 10 = 22.5.
    const double move = (bar.close - before.close) + 0.5 * (bar.close - bar.open) + 0.25 * earlier_body;
    return divisor == 0.0 ? 0.0 : max_skip_nan(above, below) * (move * 50.0 / divisor) / kLimitMove;
}

Series swing_index_core(Bars bars) {
    return map_pairs(bars, kNaN, swing);
}

}  // namespace

IndicatorOutput relative_vigor_index(Bars bars, Params params) {
    const auto smoothed = [&](const Series& x) { return sma(relative_vigor_core(x), params.count(0, 10)); };
    // Bodies and ranges are smoothed separately and divided afterwards, so a single bar without a
    // range does not cause a division by zero. The second output is the same four-bar weighting
    // applied to the finished line.
    const Series vigor = divide(smoothed(bodies(bars)), smoothed(subtract(highs(bars), lows(bars))));
    return output(vigor, relative_vigor_core(vigor));
}

IndicatorOutput demarker(Bars bars, Params params) {
    const std::size_t n = params.count(0, 14);
    const Series up = sma(map_pairs(bars, 0.0, [](const Bar& a, const Bar& b) { return gain_of(b.high - a.high); }), n);
    // The operands are swapped compared with the highs, because here a drop of the low is the gain
    // that counts.
    const Series down = sma(map_pairs(bars, 0.0, [](const Bar& a, const Bar& b) { return gain_of(a.low - b.low); }), n);
    return output(divide(up, add(up, down)));
}

IndicatorOutput balance_of_power(Bars bars, Params params) {
    const Series power = map_bars(
        bars, [](const Bar& bar) { return bar.high > bar.low ? (bar.close - bar.open) / (bar.high - bar.low) : kNaN; });
    return output(sma(power, params.count(0, 14)));
}

IndicatorOutput bull_power(Bars bars, Params params) {
    return output(elder_ray_core(bars, params, highs(bars)));
}

IndicatorOutput bear_power(Bars bars, Params params) {
    return output(elder_ray_core(bars, params, lows(bars)));
}

IndicatorOutput force_index(Bars bars, Params params) {
    return output(ema(binop(diff(closes(bars), 1), volumes(bars), '*'), params.count(0, 13)));
}

IndicatorOutput ease_of_movement(Bars bars, Params params) {
    const Series ease = map_pairs(bars, kNaN, [](const Bar& before, const Bar& bar) {
        const double move = median_price_of(bar) - median_price_of(before);
        // Both factors are divisors, so a bar without volume or range has no value. A move of 1 on
        // a volume of 20000 and a range of 2 gives 1 / 10000 * 10000 = 1.
        return bar.volume > 0.0 && bar.high > bar.low ? move / (bar.volume / (bar.high - bar.low)) * 10000.0 : kNaN;
    });
    return output(sma(ease, params.count(0, 14)));
}

IndicatorOutput detrended_price_oscillator(Bars bars, Params params) {
    const std::size_t n = params.count(0, 20);
    const std::size_t back = n / 2 + 1;
    const auto mean = window_mean(n);
    Series out(bars.size());
    fold_windows_into(
        out, n, [bars](std::size_t i) { return bars[i].close; }, 0.0, std::plus(),
        [&](std::size_t i, double sum, double newest, bool flat) {
            // The older close is set against the mean of the window that ends at bar i, so no
            // later bar is read. For n = 20 it lies 11 bars back.
            const double earlier = i >= back ? finite_or(bars[i - back].close, kNaN) : kNaN;
            return difference_of(earlier, mean(sum, newest, flat));
        });
    return output(std::move(out));
}

IndicatorOutput qstick(Bars bars, Params params) {
    return output(sma(bodies(bars), params.count(0, 14)));
}

IndicatorOutput intraday_momentum_index(Bars bars, Params params) {
    const std::size_t n = params.count(0, 14);
    const Series body = bodies(bars);
    const Series up = rolling_sum(map(body, gain_of), n);
    return output(divide(scale(up, 100.0), add(up, rolling_sum(map(body, loss_of), n))));
}

IndicatorOutput swing_index(Bars bars, Params) {
    return output(swing_index_core(bars));
}

IndicatorOutput accumulative_swing_index(Bars bars, Params) {
    return output(map(swing_index_core(bars), [total = 0.0](double value) mutable { return total += value; }));
}

IndicatorOutput gator_oscillator(Bars bars, Params params) {
    const IndicatorOutput lines = alligator(bars, params);
    // The second series is negated, so the two distances lie on opposite sides of zero.
    return output(absolute(subtract(lines[0], lines[1])), scale(absolute(subtract(lines[1], lines[2])), -1.0));
}

IndicatorOutput projection_oscillator(Bars bars, Params params) {
    const IndicatorOutput bands = projection_bands(bars, params);
    return output(zip(closes(bars), bands[0], bands[1], [](double close, double upper, double lower) {
        // A close of 11 between bands at 10 and 14 gives 25. A close outside the bands goes below
        // 0 or above 100, and bands that meet give NaN.
        return upper > lower ? (close - lower) / (upper - lower) * 100.0 : kNaN;
    }));
}

IndicatorOutput disparity_index(Bars bars, Params params) {
    return output(percent_above(closes(bars), sma(closes(bars), params.count(0, 14))));
}

IndicatorOutput sum_of_closes(Bars bars, Params params) {
    return output(rolling_sum(closes(bars), params.count(0, 14)));
}

}  // namespace kestro::indicators
