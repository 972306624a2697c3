#include <deque>

#include "indicators/trend/trend.hpp"

namespace kestro::indicators {
namespace {

struct DirectionalIndices {
    Series plus;
    Series minus;
    Series dx;
};

DirectionalIndices directional_movement_core(Bars bars, std::size_t n) {
    const auto moves = [&](bool upward) {
        return tabulate(bars.size(), [&](std::size_t i) {
            const double up = i > 0 ? bars[i].high - bars[i - 1].high : 0.0;
            const double down = i > 0 ? bars[i - 1].low - bars[i].low : 0.0;
            const auto [own, other] = upward ? std::pair(up, down) : std::pair(down, up);
            return own > other && own > 0.0 ? own : 0.0;
        });
    };
    DirectionalIndices indices{rma(moves(true), n), rma(moves(false), n), atr(bars, n)};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double range = indices.dx[i];
        const bool defined =
            std::isfinite(range) && range > 0.0 && std::isfinite(indices.plus[i]) && std::isfinite(indices.minus[i]);
        const double plus = indices.plus[i] = defined ? indices.plus[i] * 100.0 / range : kNaN;
        const double minus = indices.minus[i] = defined ? indices.minus[i] * 100.0 / range : kNaN;
        indices.dx[i] = plus + minus > 0.0 ? std::abs(plus - minus) * 100.0 / (plus + minus) : kNaN;
    }
    return indices;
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
    return output(rma(directional_movement_core(bars, n).dx, n));
}

IndicatorOutput plus_di(Bars bars, Params params) {
    return output(directional_movement_core(bars, params.count(0, 14)).plus);
}

IndicatorOutput minus_di(Bars bars, Params params) {
    return output(directional_movement_core(bars, params.count(0, 14)).minus);
}

IndicatorOutput dx(Bars bars, Params params) {
    return output(directional_movement_core(bars, params.count(0, 14)).dx);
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
