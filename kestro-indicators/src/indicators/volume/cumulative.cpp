/*
 * Builds lines that carry a running total or level from the first bar to the last, so each value
 * depends on the whole history before it. `running_line` serves the rules that need the previous
 * bar; the accumulation lines keep their total inside a lambda because they look at one bar at a
 * time. Both ways need the bars to be visited once and in order.
 */
#include "indicators/volume/volume.hpp"

namespace kestro::indicators {
namespace {

/// A line that starts at `level` and moves on by `next(level, previous bar, bar)`.
template <typename Next>
Series running_line(Bars bars, double level, Next next) {
    // The parameter `level` is itself the state: the assignment stores the new level for the next
    // bar and returns it as the value of this one.
    return map_pairs(bars, level, [&](const Bar& before, const Bar& bar) { return level = next(level, before, bar); });
}

Series volume_index_core(Bars bars, bool on_falling_volume) {
    return running_line(bars, 1000.0, [=](double level, const Bar& before, const Bar& bar) {
        // Equal volumes are not falling, so they move the positive index and leave the negative
        // one alone. A close going from 50 to 51 lifts a level of 1000 to 1020.
        const bool moves = before.close != 0.0 && (before.volume > bar.volume) == on_falling_volume;
        return moves ? level * ((bar.close - before.close) / before.close + 1.0) : level;
    });
}

}  // namespace

double money_flow_volume(const Bar& bar) {
    // For a bar from 8 to 12 that closes at 11 on a volume of 100 this is (3 - 1) / 4 * 100 = 50.
    return bar.high > bar.low ? ((bar.close - bar.low) - (bar.high - bar.close)) / (bar.high - bar.low) * bar.volume
                              : 0.0;
}

Series accumulation_distribution_core(Bars bars) {
    return map_bars(bars, [total = 0.0](const Bar& bar) mutable { return total += money_flow_volume(bar); });
}

IndicatorOutput volume(Bars bars, Params) {
    return output(Series(volumes(bars)));
}

IndicatorOutput on_balance_volume(Bars bars, Params) {
    return output(running_line(bars, 0.0, [](double total, const Bar& before, const Bar& bar) {
        // A lookup, because a branch on the direction of a price cannot be predicted.
        const std::array changes{0.0, bar.volume, -bar.volume};
        // At most one comparison holds, so the index is 0, 1 or 2; an unchanged or NaN close picks
        // the 0.
        return total + changes[(before.close < bar.close ? 1U : 0U) + (before.close > bar.close ? 2U : 0U)];
    }));
}

IndicatorOutput price_volume_trend(Bars bars, Params) {
    return output(running_line(bars, 0.0, [](double total, const Bar& before, const Bar& bar) {
        return before.close != 0.0 ? total + (bar.close - before.close) * bar.volume / before.close : total;
    }));
}

IndicatorOutput accumulation_distribution(Bars bars, Params) {
    return output(accumulation_distribution_core(bars));
}

IndicatorOutput accumulation_percent(Bars bars, Params) {
    const Series traded = map_bars(bars, [total = 0.0](const Bar& bar) mutable { return total += bar.volume; });
    return output(divide(scale(accumulation_distribution_core(bars), 100.0), traded));
}

IndicatorOutput williams_accumulation_distribution(Bars bars, Params) {
    return output(running_line(bars, 0.0, [](double total, const Bar& before, const Bar& bar) {
        if (before.close < bar.close) {
            // A gap counts as part of the move: after a close of 10, a bar with a low of 11 and a
            // close of 13 adds 3, not 2.
            return total + (bar.close - min_skip_nan(bar.low, before.close));
        }
        return before.close > bar.close ? total - (max_skip_nan(bar.high, before.close) - bar.close) : total;
    }));
}

IndicatorOutput negative_volume_index(Bars bars, Params) {
    return output(volume_index_core(bars, true));
}

IndicatorOutput positive_volume_index(Bars bars, Params) {
    return output(volume_index_core(bars, false));
}

}  // namespace kestro::indicators
