#include <deque>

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

/// 100 when the highest of the last n + 1 values is the newest, 0 when it is the oldest. Of equals, the oldest counts.
Series freshness_of_high(SeriesView x, std::size_t n) {
    std::deque<std::size_t> candidates;  // their values never rise from front to back
    return tabulate(x.size(), [&](std::size_t i) {
        if (!candidates.empty() && i - candidates.front() > n) {
            candidates.pop_front();
        }
        if (x[i] >= -kFarPrice) {
            while (!candidates.empty() && x[candidates.back()] < x[i]) {
                candidates.pop_back();
            }
            candidates.push_back(i);
        }
        const std::size_t age = candidates.empty() ? 0 : i - candidates.front();
        return i >= n && n > 0 ? static_cast<double>(n - age) / static_cast<double>(n) * 100.0 : kNaN;
    });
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
    const Series line = std::move(adx(bars, params).front());
    return output(midway(line, shift(line, params.count(0, 14))));
}

IndicatorOutput aroon(Bars bars, Params params) {
    const std::size_t n = params.count(0, 25);
    return output(freshness_of_high(highs(bars), n),
                  freshness_of_high(map_bars(bars, [](const Bar& bar) { return -bar.low; }), n));
}

IndicatorOutput aroon_oscillator(Bars bars, Params params) {
    const IndicatorOutput lines = aroon(bars, params);
    return output(subtract(lines[0], lines[1]));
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
