// The averages, windows and arithmetic that indicators are built from. Unless one says otherwise, each treats an
// infinity as a missing value, has its first value at index n - 1, and has none when n is 0.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "indicators/combinators.hpp"
#include "indicators/window_kernels.hpp"

namespace kestro::indicators {

/// Where the search for a highest (negated) or lowest value starts.
inline constexpr double kFarPrice = 1e300;

inline SeriesView opens(Bars bars) {
    return {bars, &Bar::open};
}

inline SeriesView highs(Bars bars) {
    return {bars, &Bar::high};
}

inline SeriesView lows(Bars bars) {
    return {bars, &Bar::low};
}

inline SeriesView closes(Bars bars) {
    return {bars, &Bar::close};
}

inline SeriesView volumes(Bars bars) {
    return {bars, &Bar::volume};
}

inline double median_price_of(const Bar& bar) {
    return (bar.high + bar.low) * 0.5;
}

inline double typical_price_of(const Bar& bar) {
    return (bar.high + bar.low + bar.close) / 3.0;
}

Series median_prices(Bars bars);
Series typical_prices(Bars bars);
Series ohlc4_prices(Bars bars);

/// Folds each window of `n` finite values `value(i)`, at a cost that does not depend on `n`, and sets out[i] to
/// `finish(i, fold, value(i), whether all are equal)`; out[i] is NaN where the window is not whole and finite. The
/// series is cut into blocks of `n`, so a window is the tail of one block and the head of the next. Unlike a running
/// total, the fold never touches a value outside its window. `value` is asked once for each index, in order;
/// `finish` may read out[i] first.
template <typename Value, typename Combine, typename Finish>
void fold_windows_into(std::span<double> out, std::size_t n, Value value, double identity, Combine combine,
                       Finish finish) {
    const std::size_t size = out.size();
    if (n == 0) {
        for (std::size_t i = 0; i < size; ++i) {
            out[i] = finish(i, identity, kNaN, false);
        }
        return;
    }
    if (n > size) {
        std::ranges::fill(out, kNaN);
        return;
    }
    // Of the previous block: the fold of what follows each position; and the values of the current block, so that
    // each is made once. Short windows need no allocation.
    constexpr std::size_t kShort = 64;
    std::array<double, 2 * kShort> on_stack;
    Series on_heap(n > kShort ? 2 * n : 0);
    const std::span<double> buffer = n > kShort ? std::span(on_heap) : std::span(on_stack).first(2 * n);
    const std::span<double> tails = buffer.first(n);
    const std::span<double> values = buffer.last(n);
    std::ranges::fill(tails, identity);
    std::size_t finite_run = 0;
    std::size_t equal_run = 0;
    double previous = kNaN;
    for (std::size_t start = 0; start < size; start += n) {
        const std::size_t length = std::min(n, size - start);
        double head = identity;
        for (std::size_t j = 0; j < length; ++j) {
            const double newest = values[j] = value(start + j);
            head = combine(head, newest);
            // Masks, not branches: whether two neighbours are equal is often a toss of a coin.
            finite_run = (finite_run + 1) & (std::size_t{0} - static_cast<std::size_t>(std::isfinite(newest)));
            equal_run = (equal_run & (std::size_t{0} - static_cast<std::size_t>(newest == previous))) + 1;
            previous = newest;
            out[start + j] =
                finite_run >= n ? finish(start + j, combine(tails[j], head), newest, equal_run >= n) : kNaN;
        }
        double tail = identity;
        for (std::size_t j = length - 1; j > 0; --j) {
            tails[j - 1] = tail = combine(values[j], tail);
        }
    }
}

/// How `rolling_max` and `rolling_min` fold a window: a NaN second never wins.
inline constexpr auto kLarger = [](double a, double b) { return b > a ? b : a; };
inline constexpr auto kSmaller = [](double a, double b) { return b < a ? b : a; };

/// What `sma` makes of a window's sum: the mean of equal values is exactly that value.
inline auto window_mean(std::size_t n) {
    const auto count = static_cast<double>(n);
    return [count](double sum, double newest, bool flat) { return flat ? newest : sum / count; };
}

/// What `rolling_sum` makes of a window's sum: the sum of n equal values is exactly n times the value.
inline auto window_total(std::size_t n) {
    const auto count = static_cast<double>(n);
    return [count](double sum, double newest, bool flat) { return flat ? newest * count : sum; };
}

/// Depends on the window's own values alone, and the mean of equal values is exactly that value.
Series sma(SeriesView x, std::size_t n);

/// Seeded with the first finite value; passes over missing ones.
Series ema(SeriesView x, std::size_t n);

/// Wilder's smoothing, seeded like `ema`.
Series rma(SeriesView x, std::size_t n);

/// One step of Wilder's smoothing.
inline double wilder_step(double average, double value, double n) {
    return (average * (n - 1.0) + value) / n;
}

/// Runs `step(state, value)` over the finite values that it is given, starting from the first of them.
template <typename Step>
class Smoother {
public:
    Smoother(std::size_t n, Step step) : n_(n), step_(step) {}

    /// The new state; NaN for a missing value and for the first n - 1 values.
    double operator()(double value) {
        ++seen_;
        if (!std::isfinite(value)) {
            return kNaN;
        }
        state_ = std::exchange(seeded_, true) ? step_(state_, value) : value;
        return n_ > 0 && seen_ >= n_ ? state_ : kNaN;
    }

    /// Whether a finite value now only steps the state, for a loop that feeds the smoother such values itself.
    bool ready() const { return seeded_ && n_ > 0 && seen_ >= n_; }
    double state() const { return state_; }
    void set_state(double state) { state_ = state; }
    double step(double state, double value) const { return step_(state, value); }

private:
    std::size_t n_;
    Step step_;
    std::size_t seen_ = 0;
    bool seeded_ = false;
    double state_ = 0.0;
};

/// `rma`, one value at a time. Each step waits for a division, so other work in the same loop comes almost free.
inline auto wilder_smoother(std::size_t n) {
    const auto count = static_cast<double>(n);
    return Smoother(n, [count](double state, double value) { return wilder_step(state, value, count); });
}

/// `ema`, one value at a time. Averages of averages chained in one loop give what `ema` of `ema` gives.
inline auto ema_smoother(std::size_t n) {
    const double alpha = 2.0 / (static_cast<double>(n) + 1.0);
    return Smoother(n, [alpha](double state, double value) { return state * (1.0 - alpha) + value * alpha; });
}

/// Runs `K` smoothers in a chain, the first over `input(i)` and each next one over the one before, and calls
/// `use(i, e)` for each index in turn, where `e(k)` is the output of stage k; each smoother gives what it would give
/// alone. A step must give a state that is not finite when its state or value is not, as averages do. A block of finite
/// values, once every stage is ready, takes a faster road: there a stage runs one value behind the stage before it, so
/// that no stage waits on another's result from the same pass.
template <std::size_t K, typename Step, typename Input, typename Use>
void run_chain(std::size_t size, std::array<Smoother<Step>, K>& stages, Input input, Use use) {
    constexpr std::size_t kBlock = 256;
    std::array<std::array<double, kBlock>, K> out;
    const auto step_by_step = [&](std::size_t start, std::size_t length) {
        for (std::size_t j = 0; j < length; ++j) {
            double value = input(start + j);
            for (std::size_t k = 0; k < K; ++k) {
                out[k][j] = value = stages[k](value);
            }
        }
    };
    // Whether the values were finite, and with them every result; only then are the states kept.
    const auto staggered = [&]<std::size_t... Stage>(std::size_t start, std::size_t length,
                                                     std::index_sequence<Stage...>) {
        std::array<double, K> state{stages[Stage].state()...};
        bool finite = true;
        const auto at = [&](std::size_t t, auto stage, bool checked) {
            constexpr std::size_t k = K - 1 - decltype(stage)::value;  // the last stage goes first
            if (!checked || (t >= k && t - k < length)) {
                const std::size_t j = t - k;
                double value = 0.0;
                if constexpr (k == 0) {
                    value = input(start + j);
                    finite &= std::isfinite(value);
                } else {
                    value = out[k - 1][j];
                }
                out[k][j] = state[k] = stages[k].step(state[k], value);
                if constexpr (k == K - 1) {
                    // A step gives no finite state from a value that is not, so any stage that made one spoils this.
                    finite &= std::isfinite(state[k]);
                }
            }
        };
        std::size_t t = 0;
        for (; t < std::min(K - 1, length); ++t) {
            (at(t, std::integral_constant<std::size_t, Stage>(), true), ...);
        }
        for (; t < length; ++t) {
            (at(t, std::integral_constant<std::size_t, Stage>(), false), ...);
        }
        for (; t < length + K - 1; ++t) {
            (at(t, std::integral_constant<std::size_t, Stage>(), true), ...);
        }
        if (finite) {
            (stages[Stage].set_state(state[Stage]), ...);
        }
        return finite;
    };
    for (std::size_t start = 0; start < size; start += kBlock) {
        const std::size_t length = std::min(kBlock, size - start);
        const bool ready = std::ranges::all_of(stages, [](const auto& stage) { return stage.ready(); });
        if (!(ready && staggered(start, length, std::make_index_sequence<K>()))) {
            step_by_step(start, length);
        }
        for (std::size_t j = 0; j < length; ++j) {
            use(start + j, [&](std::size_t k) { return out[k][j]; });
        }
    }
}

/// Moves an average `share` of the way to the value; an average that has none starts at the value.
inline double step_toward(double average, double value, double share) {
    return std::isfinite(average) ? (value - average) * share + average : value;
}

/// The newest value weighs n, the oldest 1.
Series wma(SeriesView x, std::size_t n);

/// A change's size when it is upward, else (NaN too) 0. A lookup, because a branch on the direction of a price
/// cannot be predicted.
inline double gain_of(double change) {
    return std::array{0.0, change}[static_cast<std::size_t>(change > 0.0)];
}

inline double loss_of(double change) {
    return gain_of(-change);
}

/// 0..100 from an average gain and loss; 100 without a loss.
inline double strength_index(double gain, double loss) {
    return loss == 0.0 ? 100.0 : 100.0 - 100.0 / (gain / loss + 1.0);
}

/// From index n. Seeded with the first change; a missing change counts as none.
Series rsi(SeriesView x, std::size_t n);

/// A missing term is passed over.
inline double true_range_at(Bars bars, std::size_t i) {
    const Bar& bar = bars[i];
    const double previous = i > 0 ? bars[i - 1].close : kNaN;
    const double range = bar.high - bar.low;
    const double above = std::abs(bar.high - previous);
    const double below = std::abs(bar.low - previous);
    if (std::isnan(range)) {
        return max_skip_nan(above, below);
    }
    // Unlike `max_skip_nan` this needs no branch, and it passes over a NaN in second place all the same.
    return std::max(std::max(range, above), below);
}

/// From index 0.
Series true_range(Bars bars);
Series atr(Bars bars, std::size_t n);

/// The squares are divided by n - `ddof`.
Series stdev(SeriesView x, std::size_t n, std::uint8_t ddof = 0);

/// `stdev` for a caller that already has `sma(x, n)`.
Series stdev_about(SeriesView x, const Series& mean, std::size_t n, std::uint8_t ddof = 0);

/// `stdev_about` in place: `spread` holds `sma(x, n)`, and each mean becomes the deviation about it.
void spread_about_mean(SeriesView x, std::span<double> spread, std::size_t n, std::uint8_t ddof = 0);

/// The mean of |x - mean| over each window, `mean` being `sma(x, n)`.
Series mean_deviation_about(const Series& x, const Series& mean, std::size_t n);

/// When n is 0, every position holds -`kFarPrice`, `kFarPrice` and 0 respectively.
Series rolling_max(SeriesView x, std::size_t n);
Series rolling_min(SeriesView x, std::size_t n);
Series rolling_sum(SeriesView x, std::size_t n);

/// x[i] - x[i - n], from index n.
Series diff(SeriesView x, std::size_t n);

/// x[i - n], from index n.
Series shift(SeriesView x, std::size_t n);

Series scale(SeriesView x, double k);
Series absolute(SeriesView x);

/// One value of `scale`, `add` and `subtract`: they treat an infinity, given or made, as a missing value.
inline double scaled(double x, double k) {
    return finite_or(x, kNaN) * k;
}

/// One value of `map`.
template <typename Value>
double map_value(double x, Value value) {
    return std::isfinite(x) ? value(x) : kNaN;
}

inline double sum_of(double a, double b) {
    return finite_or(a, kNaN) + finite_or(b, kNaN);
}

inline double difference_of(double a, double b) {
    return finite_or(a, kNaN) - finite_or(b, kNaN);
}

/// `fast`, unless it is not finite: then what `careful()` gives. Arithmetic written both ways, once plainly and once
/// with the functions above, gives the same where the plain result is finite, for a missing or infinite value on the
/// way would have spoilt it.
template <typename Careful>
double first_finite(double fast, Careful careful) {
    return std::isfinite(fast) ? fast : careful();
}

/// Element by element, with `op` one of + - * /. As long as `a`; a zero divisor or another `op` gives NaN.
Series binop(SeriesView a, SeriesView b, char op);

inline Series add(SeriesView a, SeriesView b) {
    return binop(a, b, '+');
}

inline Series subtract(SeriesView a, SeriesView b) {
    return binop(a, b, '-');
}

inline Series divide(SeriesView a, SeriesView b) {
    return binop(a, b, '/');
}

/// How far `x` lies above `base`, in percent of it; NaN where that is 0.
inline Series percent_above(SeriesView x, SeriesView base) {
    return zip(x, base, [](double value, double from) { return from != 0.0 ? (value - from) / from * 100.0 : kNaN; });
}

/// Halfway between the two.
Series midway(SeriesView a, SeriesView b);

/// A packed copy with NaN for each infinity, so that a sum over a missing value is itself missing.
Series finite_values(SeriesView x);

/// Calls `block(start, length, oldest)` for blocks of the indexes from `first` to the end, where oldest[j + k] is
/// x[start - history + j + k] with NaN for an infinity, for j below `length` and k up to `history`: a packed copy,
/// made a block at a time in a buffer that is reused. So with a `history` of n - 1, `oldest` points at the first value
/// of the window that ends at `start`. `first` must be at least `history`.
template <typename Block>
void for_each_packed_block(SeriesView x, std::size_t first, std::size_t history, Block block) {
    constexpr std::size_t kBlock = 256;
    constexpr std::size_t kOnStack = 1024;
    std::array<double, kOnStack> on_stack;
    Series on_heap(history + kBlock > kOnStack ? history + kBlock : 0);
    double* const buffer = history + kBlock > kOnStack ? on_heap.data() : on_stack.data();
    for (std::size_t start = first; start < x.size(); start += kBlock) {
        const std::size_t length = std::min(kBlock, x.size() - start);
        for (std::size_t k = 0; k < history + length; ++k) {
            buffer[k] = finite_or(x[start - history + k], kNaN);
        }
        block(start, length, static_cast<const double*>(buffer));
    }
}

/// The least-squares line through each window of `n`, against the positions 0 .. n - 1, given as
/// `line(slope, intercept)`, the intercept being the line at the oldest bar. NaN where there is no whole window of
/// finite values, and everywhere unless n is 2 or more.
template <typename Line>
Series fit_lines(SeriesView values, std::size_t n, Line line) {
    const std::size_t size = values.size();
    Series out = no_values(size);
    if (n < 2 || n > size) {
        return out;
    }
    const auto count = static_cast<double>(n);
    double sum_x = 0.0;
    double sum_xx = 0.0;
    for (double x = 0.0; x < count; ++x) {
        sum_x += x;
        sum_xx += x * x;
    }
    const double denominator = sum_xx * count - sum_x * sum_x;

    std::array<double, 256> sum_y;
    std::array<double, 256> sum_xy;
    for_each_packed_block(values, n - 1, n - 1, [&](std::size_t start, std::size_t length, const double* first) {
        add_windows(first, length, n, sum_y.data());
        add_weighted_windows(first, length, n, sum_xy.data());
        for (std::size_t j = 0; j < length; ++j) {
            const double slope = (sum_xy[j] * count - sum_x * sum_y[j]) / denominator;
            out[start + j] = line(slope, (sum_y[j] - slope * sum_x) / count);
        }
    });
    return out;
}

}  // namespace kestro::indicators
