#include "indicators/overlays/overlays.hpp"
#include "indicators/series.hpp"

namespace kestro::indicators {
namespace {

/// A turning point of the close.
struct Swing {
    std::size_t index = 0;
    double close = 0.0;
};

/// The extremes that the close has since left by more than `share` of their value.
std::vector<Swing> confirmed_swings(Bars bars, double share) {
    enum class Leg { Unknown, Rising, Falling };
    std::vector<Swing> swings;
    Leg leg = Leg::Unknown;
    Swing high{0, bars.front().close};
    Swing low = high;
    for (std::size_t i = 1; i < bars.size(); ++i) {
        const Swing here{i, bars[i].close};
        if (here.close > high.close) {
            high = here;
        }
        if (here.close < low.close || std::isnan(low.close)) {
            low = here;
        }
        if (leg != Leg::Falling && here.close < (1.0 - share) * high.close) {
            swings.push_back(high);
            leg = Leg::Falling;
            low = here;
        } else if (leg != Leg::Rising && here.close > (1.0 + share) * low.close) {
            swings.push_back(low);
            leg = Leg::Rising;
            high = here;
        }
    }
    return swings;
}

}  // namespace

/// The lower of two ratcheting bands in a rise, the upper one in a fall.
IndicatorOutput supertrend(Bars bars, Params params) {
    const Series range = atr(bars, params.count(0, 10));
    const double multiplier = params.real(1, 3.0);
    bool rising = true;
    double upper = kNaN;
    double lower = kNaN;
    double line = kNaN;
    return output(tabulate(bars.size(), [&](std::size_t i) {
        if (!std::isfinite(range[i])) {
            return line = upper = lower = kNaN;
        }
        const bool was_on_upper = std::isfinite(line) && line == upper;
        const bool was_on_lower = std::isfinite(line) && line == lower;
        const bool fresh = !std::isfinite(upper);
        const double new_upper = median_price_of(bars[i]) + multiplier * range[i];
        const double new_lower = median_price_of(bars[i]) - multiplier * range[i];
        if (fresh || new_upper < upper || bars[i - 1].close > upper) {
            upper = new_upper;
        }
        if (fresh || new_lower > lower || lower > bars[i - 1].close) {
            lower = new_lower;
        }
        if (was_on_upper && bars[i].close > upper) {
            rising = true;
        } else if (was_on_lower && lower > bars[i].close) {
            rising = false;
        }
        return line = rising ? lower : upper;
    }));
}

/// A stop that closes in on the trend's extreme ever faster, and jumps to that extreme once a bar crosses it.
IndicatorOutput parabolic_sar(Bars bars, Params params) {
    Series line = no_values(bars.size());
    if (bars.size() < 2) {
        return output(std::move(line));
    }
    const double step = params.real(0, 0.02);
    const double cap = params.real(1, 0.2);
    bool rising = bars[1].close >= bars[0].close;
    double stop = rising ? bars[0].low : bars[0].high;
    double extreme = rising ? bars[0].high : bars[0].low;
    double acceleration = step;
    for (std::size_t i = 1; i < bars.size(); ++i) {
        const Bar& bar = bars[i];
        const Bar& last = bars[i - 1];
        const Bar& before_last = bars[saturating_sub(i, 2)];
        stop += acceleration * (extreme - stop);
        stop = rising ? min_skip_nan(min_skip_nan(stop, before_last.low), last.low)
                      : max_skip_nan(max_skip_nan(stop, before_last.high), last.high);
        if (rising ? bar.low < stop : bar.high > stop) {
            rising = !rising;
            stop = std::exchange(extreme, rising ? bar.high : bar.low);
            acceleration = step;
        } else if (rising ? bar.high > extreme : bar.low < extreme) {
            extreme = rising ? bar.high : bar.low;
            acceleration = min_skip_nan(cap, acceleration + step);
        }
        line[i] = stop;
    }
    return output(std::move(line));
}

/// The exit from a long position, then that from a short one.
IndicatorOutput chandelier_exit(Bars bars, Params params) {
    const std::size_t n = params.count(0, 22);
    const Series margin = scale(atr(bars, n), params.real(1, 3.0));
    return output(subtract(rolling_max(highs(bars), n), margin), add(rolling_min(lows(bars), n), margin));
}

/// Only rises, until a close falls below it.
IndicatorOutput atr_trailing_stop(Bars bars, Params params) {
    const Series range = atr(bars, params.count(0, 14));
    const double k = params.real(1, 3.0);
    double stop = kNaN;
    return output(tabulate(bars.size(), [&](std::size_t i) {
        if (!std::isfinite(range[i])) {
            return stop = kNaN;
        }
        const double candidate = bars[i].close - range[i] * k;
        if (!std::isfinite(stop) || candidate > stop || stop > bars[i].close) {
            stop = candidate;
        }
        return stop;
    }));
}

/// Straight legs through the confirmed swings, and a provisional one to the last close.
IndicatorOutput zigzag(Bars bars, Params params) {
    Series line = no_values(bars.size());
    if (bars.empty()) {
        return output(std::move(line));
    }
    std::vector<Swing> swings = confirmed_swings(bars, params.real(0, 5.0) / 100.0);
    swings.push_back({bars.size() - 1, bars.back().close});
    for (std::size_t k = 1; k < swings.size(); ++k) {
        const Swing& from = swings[k - 1];
        const Swing& to = swings[k];
        // With a negative close or percentage a bar can confirm itself, which makes a leg without length.
        if (to.index == from.index) {
            continue;
        }
        const auto length = static_cast<double>(to.index - from.index);
        for (std::size_t i = from.index; i <= to.index; ++i) {
            line[i] = from.close + static_cast<double>(i - from.index) * (to.close - from.close) / length;
        }
    }
    return output(std::move(line));
}

}  // namespace kestro::indicators
