// Series, and the few loops over them that formulas are written with. NaN stands for "no value" throughout.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

#include "kestro/base/numbers.hpp"
#include "kestro/indicators/table.hpp"

namespace kestro::indicators {

using Params = IndicatorParams;

/// One value per bar.
using Series = std::vector<double>;

/// `value(i)` for each index. Like every combinator here it goes in order, so the function may keep state.
template <typename Value>
Series tabulate(std::size_t size, Value value) {
    Series out(size);
    for (std::size_t i = 0; i < size; ++i) {
        out[i] = value(i);
    }
    return out;
}

/// Reads a series, or one field of the bars where it lies. It must not outlive them.
class SeriesView {
public:
    SeriesView(const Series& series) : SeriesView(series.data(), sizeof(double), series.size()) {}
    SeriesView(Bars bars, double Bar::* field)
        : SeriesView(bars.empty() ? nullptr : &(bars.front().*field), sizeof(Bar), bars.size()) {}

    std::size_t size() const { return size_; }

    double operator[](std::size_t i) const {
        double value = 0.0;
        std::memcpy(&value, first_ + i * stride_, sizeof value);
        return value;
    }

    /// A packed copy, which pays when a field is read many times.
    operator Series() const {
        return tabulate(size_, [view = *this](std::size_t i) { return view[i]; });
    }

private:
    SeriesView(const void* first, std::size_t stride, std::size_t size)
        : first_(static_cast<const std::byte*>(first)), stride_(stride), size_(size) {}

    const std::byte* first_;
    std::size_t stride_;
    std::size_t size_;
};

inline Series no_values(std::size_t size) {
    return Series(size, kNaN);
}

inline double finite_or(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

/// x[i - back], or x[i] where that lies before the start.
inline double earlier_or_current(SeriesView x, std::size_t i, std::size_t back) {
    return x[i >= back ? i - back : i];
}

/// x[i - back], or x[0] where that lies before the start.
inline double earlier_or_first(SeriesView x, std::size_t i, std::size_t back) {
    return x[i >= back ? i - back : 0];
}

/// `value(bar)` for every bar.
template <typename Value>
Series map_bars(Bars bars, Value value) {
    return tabulate(bars.size(), [&](std::size_t i) { return value(bars[i]); });
}

/// `value(previous bar, bar)` for every bar but the first, which gets `first`.
template <typename Value>
Series map_pairs(Bars bars, double first, Value value) {
    return tabulate(bars.size(), [&](std::size_t i) { return i > 0 ? value(bars[i - 1], bars[i]) : first; });
}

/// `value(x[i])` where `x[i]` is finite, else NaN.
template <typename Value>
Series map(SeriesView x, Value value) {
    return tabulate(x.size(), [&](std::size_t i) { return std::isfinite(x[i]) ? value(x[i]) : kNaN; });
}

/// `value(a[i], b[i])` where both are finite, else NaN. As long as `a`.
template <typename Value>
Series zip(SeriesView a, SeriesView b, Value value) {
    return tabulate(a.size(), [&](std::size_t i) {
        return i < b.size() && std::isfinite(a[i]) && std::isfinite(b[i]) ? value(a[i], b[i]) : kNaN;
    });
}

/// `value(a[i], b[i], c[i])` where all three are finite, else NaN. They must be of one length.
template <typename Value>
Series zip(SeriesView a, SeriesView b, SeriesView c, Value value) {
    return tabulate(a.size(), [&](std::size_t i) {
        return std::isfinite(a[i]) && std::isfinite(b[i]) && std::isfinite(c[i]) ? value(a[i], b[i], c[i]) : kNaN;
    });
}

/// `value(i)` at each index that ends a whole window of `n`, else NaN; all NaN when `n` is 0.
template <typename Value>
Series map_windows(std::size_t size, std::size_t n, Value value) {
    return tabulate(size, [&](std::size_t i) { return n > 0 && i + 1 >= n ? value(i) : kNaN; });
}

/// For each index `i` from `first` to `end`, out[i] = the sum of `term(i, k)` for k = 0 .. n - 1, added in that
/// order. Neighbouring windows are summed side by side, so `term` must keep no state, and it is vectorised when it
/// reads arrays rather than views.
template <typename Term>
void sum_windows(std::size_t first, std::size_t end, std::size_t n, Term term, double* out) {
    constexpr std::size_t kLanes = 8;
    std::size_t i = first;
    for (; i + kLanes <= end; i += kLanes) {
        std::array<double, kLanes> sums{};
        for (std::size_t k = 0; k < n; ++k) {
#pragma GCC unroll 8
            for (std::size_t lane = 0; lane < kLanes; ++lane) {
                sums[lane] += term(i + lane, k);
            }
        }
        std::ranges::copy(sums, &out[i]);
    }
    for (; i < end; ++i) {
        out[i] = 0.0;
        for (std::size_t k = 0; k < n; ++k) {
            out[i] += term(i, k);
        }
    }
}

/// At each index `i` that ends a whole window of `n`, the sum of `term(i, k)` for k = 0 .. n - 1, added in that
/// order, as `sum_windows` adds them; else NaN.
template <typename Term>
Series window_sums(std::size_t size, std::size_t n, Term term) {
    Series out = no_values(size);
    if (n == 0 || n > size) {
        return out;
    }
    sum_windows(n - 1, size, n, term, out.data());
    return out;
}

/// A compute function's result. Unlike a braced list, this moves the series in.
template <typename... Lines>
IndicatorOutput output(Lines&&... lines) {
    IndicatorOutput outputs;
    outputs.reserve(sizeof...(lines));
    (outputs.push_back(std::forward<Lines>(lines)), ...);
    return outputs;
}

}  // namespace kestro::indicators
