#include "indicators/laguerre.hpp"
#include "indicators/momentum/momentum.hpp"
#include "indicators/series.hpp"

namespace kestro::indicators {
namespace {

/// How many closes in a row have risen (positive) or fallen (negative).
Series streaks(Bars bars) {
    double streak = 0.0;
    return map_bars(bars, [&, close = kNaN](const Bar& bar) mutable {
        const double previous = std::exchange(close, bar.close);
        if (previous < close) {
            return streak = std::max(streak, 0.0) + 1.0;
        }
        return streak = previous > close ? std::min(streak, 0.0) - 1.0 : 0.0;
    });
}

/// The percentage of each window's finite values that lie below its newest.
Series percent_rank(SeriesView x, std::size_t n) {
    const Series values = map(x, [](double value) { return value; });
    const Series below =
        window_sums(x.size(), n, [&](std::size_t i, std::size_t k) { return values[i - k] < values[i] ? 1.0 : 0.0; });
    const Series present =
        rolling_sum(tabulate(x.size(), [&](std::size_t i) { return std::isfinite(x[i]) ? 1.0 : 0.0; }), n);
    return zip(values, below, present, [](double, double lower, double all) { return lower / all * 100.0; });
}

}  // namespace

IndicatorOutput relative_strength_index(Bars bars, Params params) {
    return output(rsi(closes(bars), params.count(0, 14)));
}

/// The share of upward steps between the four stages of a Laguerre filter; 50 when there are no steps.
IndicatorOutput laguerre_rsi(Bars bars, Params params) {
    const double gamma = params.real(0, 0.5);
    std::array<double, 4> stages{};
    stages.fill(bars.empty() ? kNaN : bars.front().close);
    return output(map_bars(bars, [&](const Bar& bar) {
        stages = laguerre_step(stages, bar.close, gamma);
        double up = 0.0;
        double down = 0.0;
        for (std::size_t k = 1; k < stages.size(); ++k) {
            (stages[k - 1] > stages[k] ? up : down) += std::abs(stages[k - 1] - stages[k]);
        }
        return up + down > 0.0 ? up / (up + down) * 100.0 : 50.0;
    }));
}

/// The mean of a short RSI, the RSI of the streak and the rank of the latest change.
IndicatorOutput connors_rsi(Bars bars, Params) {
    constexpr std::size_t kRankWindow = 100;
    Series rank = percent_rank(diff(closes(bars), 1), kRankWindow);
    // The first bar has no change, so the first window is one short.
    std::fill_n(rank.begin(), std::min(kRankWindow, rank.size()), kNaN);
    return output(zip(rsi(closes(bars), 3), rsi(streaks(bars), 2), rank,
                      [](double price, double streak, double change) { return (price + streak + change) / 3.0; }));
}

IndicatorOutput inverse_fisher_rsi(Bars bars, Params params) {
    return output(map(rsi(closes(bars), params.count(0, 14)), [](double strength) {
        const double e = std::exp(2.0 * ((strength - 50.0) * 0.1));
        return ((e - 1.0) / (e + 1.0) + 1.0) * 50.0;
    }));
}

IndicatorOutput chande_momentum_oscillator(Bars bars, Params params) {
    const std::size_t n = params.count(0, 14);
    const auto change = [&](std::size_t i) {
        const double now = bars[i].close;
        const double before = i >= 1 ? bars[i - 1].close : kNaN;
        return std::isfinite(now) && std::isfinite(before) ? now - before : kNaN;
    };
    const auto total = window_total(n);
    Series out(bars.size());
    fold_windows_into(
        out, n, [&](std::size_t i) { return map_value(change(i), gain_of); }, 0.0, std::plus(),
        [&](std::size_t, double sum, double newest, bool flat) { return total(sum, newest, flat); });
    fold_windows_into(
        out, n, [&](std::size_t i) { return map_value(change(i), loss_of); }, 0.0, std::plus(),
        [&](std::size_t i, double sum, double newest, bool flat) {
            const double up = out[i];
            const double down = total(sum, newest, flat);
            const double whole = sum_of(up, down);
            const double lead = scaled(difference_of(up, down), 100.0);
            return std::isfinite(lead) && std::isfinite(whole) && whole != 0.0 ? lead / whole : kNaN;
        });
    return output(std::move(out));
}

/// An RSI of the change over several bars, seeded with the first change that is not 0.
IndicatorOutput relative_momentum_index(Bars bars, Params params) {
    const std::size_t n = params.count(0, 14);
    const std::size_t distance = params.count(1, 5);
    if (n == 0) {
        return output(no_values(bars.size()));
    }
    double gain = 0.0;
    double loss = 0.0;
    Series line = map(diff(closes(bars), distance), [&](double change) {
        const bool seeded = gain != 0.0 || loss != 0.0;
        gain = seeded ? wilder_step(gain, gain_of(change), static_cast<double>(n)) : gain_of(change);
        loss = seeded ? wilder_step(loss, loss_of(change), static_cast<double>(n)) : loss_of(change);
        return strength_index(gain, loss);
    });
    std::fill_n(line.begin(), std::min(saturating_add(distance, n), line.size()), kNaN);
    return output(std::move(line));
}

}  // namespace kestro::indicators
