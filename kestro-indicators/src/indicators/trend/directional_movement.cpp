#include <limits>
#include <vector>

#include "indicators/trend/trend.hpp"

namespace kestro::indicators {
namespace {

struct DirectionalIndices {
    double plus = kNaN;
    double minus = kNaN;

    double dx() const { return plus + minus > 0.0 ? std::abs(plus - minus) * 100.0 / (plus + minus) : kNaN; }
};

/// The move if it is positive and larger than the opposite one, else 0.
double dominant(double move, double opposite) {
    // A lookup, because a branch on the direction of a price cannot be predicted.
    return std::array{0.0, move}[static_cast<std::size_t>(move > opposite) & static_cast<std::size_t>(move > 0.0)];
}

/// `line(indices)` for every bar, in order.
template <typename Line>
Series directional_movement_core(Bars bars, std::size_t n, Line line) {
    auto smooth_up = wilder_smoother(n);
    auto smooth_down = wilder_smoother(n);
    auto smooth_range = wilder_smoother(n);
    return tabulate(bars.size(), [&](std::size_t i) {
        const double rise = i > 0 ? bars[i].high - bars[i - 1].high : 0.0;
        const double fall = i > 0 ? bars[i - 1].low - bars[i].low : 0.0;
        const double up = smooth_up(dominant(rise, fall));
        const double down = smooth_down(dominant(fall, rise));
        const double range = smooth_range(true_range_at(bars, i));
        const bool defined = std::isfinite(range) && range > 0.0 && std::isfinite(up) && std::isfinite(down);
        return line(defined ? DirectionalIndices{up * 100.0 / range, down * 100.0 / range} : DirectionalIndices{});
    });
}

/// A value and where it stands; a missing one has the value -infinity.
struct Peak {
    double value;
    std::size_t index;
};

/// Of equal values the older wins. Both fields are picked without a branch, since which wins cannot be predicted.
inline Peak higher(Peak older, Peak newer) {
    const bool newer_wins = newer.value > older.value;
    return {newer_wins ? newer.value : older.value, newer_wins ? newer.index : older.index};
}

/// `use(i, up, down)` for each bar: 100 when the highest high (the lowest low) of the last n + 1 bars is the newest,
/// 0 when it is the oldest; of equals, the oldest counts. NaN for the first n bars.
template <typename Use>
void aroon_core(Bars bars, std::size_t n, Use use) {
    constexpr double kNone = -std::numeric_limits<double>::infinity();
    const auto freshness = [n](Peak peak, std::size_t i) {
        const std::size_t age = peak.value == kNone ? 0 : i - peak.index;
        return static_cast<double>(n - age) / static_cast<double>(n) * 100.0;
    };
    const auto peak_at = [&](double value, std::size_t i) { return Peak{value >= -kFarPrice ? value : kNone, i}; };
    if (n == 0 || n >= bars.size()) {
        for (std::size_t i = 0; i < bars.size(); ++i) {
            use(i, kNaN, kNaN);
        }
        return;
    }
    // Each window of n + 1 is the tail of one block of n + 1 and the head of the next, as in `rolling_max`.
    const std::size_t m = n + 1;
    std::vector<Peak> tails(2 * m, Peak{kNone, 0});  // of the block before: of the highs, then of the negated lows
    for (std::size_t start = 0; start < bars.size(); start += m) {
        const std::size_t length = std::min(m, bars.size() - start);
        Peak high = {kNone, start};
        Peak low = {kNone, start};
        for (std::size_t j = 0; j < length; ++j) {
            const std::size_t i = start + j;
            high = higher(high, peak_at(bars[i].high, i));
            low = higher(low, peak_at(-bars[i].low, i));
            if (i >= n) {
                use(i, freshness(higher(tails[j], high), i), freshness(higher(tails[m + j], low), i));
            } else {
                use(i, kNaN, kNaN);
            }
        }
        Peak high_tail = {kNone, 0};
        Peak low_tail = {kNone, 0};
        for (std::size_t j = length - 1; j > 0; --j) {
            const std::size_t i = start + j;
            tails[j - 1] = high_tail = higher(peak_at(bars[i].high, i), high_tail);
            tails[m + j - 1] = low_tail = higher(peak_at(-bars[i].low, i), low_tail);
        }
    }
}

}  // namespace

IndicatorOutput adx(Bars bars, Params params) {
    const std::size_t n = params.count(0, 14);
    auto average = wilder_smoother(n);
    return output(directional_movement_core(bars, n, [&](DirectionalIndices di) { return average(di.dx()); }));
}

IndicatorOutput plus_di(Bars bars, Params params) {
    return output(directional_movement_core(bars, params.count(0, 14), [](DirectionalIndices di) { return di.plus; }));
}

IndicatorOutput minus_di(Bars bars, Params params) {
    return output(directional_movement_core(bars, params.count(0, 14), [](DirectionalIndices di) { return di.minus; }));
}

IndicatorOutput dx(Bars bars, Params params) {
    return output(directional_movement_core(bars, params.count(0, 14), [](DirectionalIndices di) { return di.dx(); }));
}

IndicatorOutput adx_rating(Bars bars, Params params) {
    Series line = std::move(adx(bars, params).front());
    // From the end, so that each earlier value is still there to be read.
    const std::size_t n = params.count(0, 14);
    for (std::size_t i = line.size(); i-- > 0;) {
        const double earlier = i >= n ? finite_or(line[i - n], kNaN) : kNaN;
        line[i] = std::isfinite(line[i]) && std::isfinite(earlier) ? finite_or(line[i] + earlier, kNaN) * 0.5 : kNaN;
    }
    return output(std::move(line));
}

IndicatorOutput aroon(Bars bars, Params params) {
    Series up(bars.size());
    Series down(bars.size());
    aroon_core(bars, params.count(0, 25), [&](std::size_t i, double high, double low) {
        up[i] = high;
        down[i] = low;
    });
    return output(std::move(up), std::move(down));
}

IndicatorOutput aroon_oscillator(Bars bars, Params params) {
    Series out(bars.size());
    aroon_core(bars, params.count(0, 25),
               [&](std::size_t i, double high, double low) { out[i] = difference_of(high, low); });
    return output(std::move(out));
}

IndicatorOutput vortex(Bars bars, Params params) {
    const std::size_t n = params.count(0, 14);
    const Series range = rolling_sum(true_range(bars), n);
    const auto line = [&](SeriesView now, SeriesView before) {
        return divide(rolling_sum(absolute(subtract(now, shift(before, 1))), n), range);
    };
    return output(line(highs(bars), lows(bars)), line(lows(bars), highs(bars)));
}

IndicatorOutput random_walk_index(Bars bars, Params params) {
    const std::size_t n = params.count(0, 14);
    const Series range = atr(bars, n);
    const double root = std::sqrt(static_cast<double>(n));
    const auto line = [&](std::size_t high_age, std::size_t low_age) {
        return tabulate(bars.size(), [&](std::size_t i) {
            return i >= n && range[i] > 0.0 ? (bars[i - high_age].high - bars[i - low_age].low) / (range[i] * root)
                                            : kNaN;
        });
    };
    return output(line(0, n), line(n, 0));
}

}  // namespace kestro::indicators
