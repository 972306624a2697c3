/*
 * Tests the window and smoothing helpers that work on series of doubles, where NaN stands for no
 * value. Small cases have answers worked by hand, and longer ones are compared with a plain
 * computation of each window from its definition. Others cover windows of length zero or beyond
 * the series, and huge values that must leave no trace once they are out of the window. The last
 * long-window test reaches the indicators by name through compute, not the helpers directly.
 */
#include "indicators/series.hpp"

#include <cmath>
#include <numeric>

#include "known_answers.hpp"

namespace kestro::indicators {
namespace {

using test::same_series;

// NaN is unequal to itself, so series with gaps are compared by same_series and not by EXPECT_EQ.
constexpr double kGap = kNaN;

TEST(Series, HelpersGiveHandWorkedValues) {
    // With a window of 2, the gap at index 2 costs the averages at 2 and 3, and 4.5 follows from 4
    // and 5.
    const Series holed{1, 2, kGap, 4, 5, 6};
    // An infinite value counts as a gap. The rma of 2 goes on across it from its last average: (2
    // + 4) / 2 = 3, then (3 + 2) / 2 = 2.5 and (2.5 + 8) / 2 = 5.25.
    const Series spiked{3, 1, kInfinity, 4, 2, 8};
    const struct {
        std::string_view what;
        Series actual;
        // The only wma window of 3 without a gap is 4, 2, 8, which gives (4 * 1 + 2 * 2 + 8 * 3) /
        // 6. A sample deviation of one value would divide by zero and so has no value, and a
        // divisor that is zero or past its end gives none either.
        Series expected;
    } cases[] = {
        {"sma", sma(holed, 2), {kGap, 1.5, kGap, kGap, 4.5, 5.5}},
        {"ema seed", ema(Series{kGap, kGap, 10, 20}, 3), {kGap, kGap, 10, 15}},
        {"ema of 1", ema(spiked, 1), {3, 1, kGap, 4, 2, 8}},
        {"rma", rma(spiked, 2), {kGap, 2, kGap, 3, 2.5, 5.25}},
        {"wma", wma(spiked, 3), {kGap, kGap, kGap, kGap, kGap, 32.0 / 6}},
        {"rsi flat", rsi(Series(4, 7.0), 2), {kGap, kGap, 100, 100}},
        {"rsi of 1", rsi(Series{1, 2, 2, 1}, 1), {kGap, 100, 100, 0}},
        {"stdev", stdev(spiked, 2), {kGap, 1, kGap, kGap, 1, 3}},
        {"sample stdev", stdev(Series{1, 3, 5}, 3, 1), {kGap, kGap, 2}},
        {"sample stdev of 1", stdev(Series{1, 3}, 1, 1), {kGap, kGap}},
        {"max", rolling_max(spiked, 2), {kGap, 3, kGap, kGap, 4, 8}},
        {"min", rolling_min(spiked, 2), {kGap, 1, kGap, kGap, 2, 2}},
        {"sum", rolling_sum(spiked, 2), {kGap, 4, kGap, kGap, 6, 10}},
        {"diff", diff(spiked, 2), {kGap, kGap, kGap, 3, kGap, 4}},
        {"diff of 0", diff(spiked, 0), {0, 0, kGap, 0, 0, 0}},
        {"shift", shift(spiked, 1), {kGap, 3, 1, kGap, 4, 2}},
        {"scale", scale(spiked, -2), {-6, -2, kGap, -8, -4, -16}},
        {"short zero divisor", divide(holed, Series{4, 0}), {0.25, kGap, kGap, kGap, kGap, kGap}},
        {"unknown operator", binop(holed, holed, '%'), no_values(6)},
        {"slope", fit_lines(spiked, 2, [](double slope, double) { return slope; }), {kGap, -2, kGap, kGap, -2, 6}},
    };
    for (const auto& [what, actual, expected] : cases) {
        EXPECT_TRUE(same_series(actual, expected)) << what;
    }
}

TEST(Series, EmptyAndOverlongWindows) {
    const Series x{1, 2, 3};
    for (const auto helper : {sma, ema, rma, wma, rsi}) {
        EXPECT_TRUE(same_series(helper(x, 0), no_values(3)));
    }
    for (const auto helper : {sma, ema, rma, wma, rsi, rolling_max, rolling_min, rolling_sum, diff, shift}) {
        // The largest length catches index sums that would wrap around and make the window look
        // short.
        EXPECT_TRUE(same_series(helper(x, SIZE_MAX), no_values(3)));
        EXPECT_TRUE(helper(closes({}), 2).empty());
    }
    // A window of no values leaves each fold at its starting value.
    EXPECT_EQ(rolling_max(x, 0), Series(3, -1e300));
    EXPECT_EQ(rolling_min(x, 0), Series(3, 1e300));
    EXPECT_EQ(rolling_sum(x, 0), Series(3, 0.0));
}

TEST(Series, WindowsOfEveryLengthMatchAPlainScan) {
    const std::vector<Bar> bars = test::sample_bars(40);
    const Series x = closes(bars);
    for (std::size_t n = 1; n <= x.size(); ++n) {
        // Valid from i = n - 1 on, where the window starts at index 0; a smaller i would wrap the
        // offset around.
        const auto window = [&](std::size_t i) { return std::span(x).subspan(i + 1 - n, n); };
        // Adds up term k of the window ending at i, for k from 0 to n - 1.
        const Series sums = window_sums(x.size(), n, [&](std::size_t i, std::size_t k) { return window(i)[k]; });
        const Series tops = map_windows(x.size(), n, [&](std::size_t i) { return std::ranges::max(window(i)); });
        EXPECT_TRUE(same_series(rolling_sum(x, n), sums)) << n;
        EXPECT_TRUE(same_series(rolling_max(x, n), tops)) << n;
    }
}

TEST(Series, AWindowForgetsWhatHasLeftIt) {
    Series x{0.1, 0.7, 1e200, 33.3};
    // The last 20 values are all 100.1, and the 1e200 has long left their window.
    x.resize(34, 100.1);
    // Exact equality is meant: no rounding left over from the earlier values, or from adding 100.1
    // twenty times, may show.
    EXPECT_EQ(sma(x, 20).back(), 100.1);
    EXPECT_EQ(stdev(x, 20).back(), 0.0);
    x.resize(54, 0.0);
    EXPECT_EQ(rolling_sum(x, 20).back(), 0.0);
    // A running sum would fail here. 1e200 + 1 rounds to 1e200, so taking 1e200 away again leaves
    // 0 where the 1 should still be, and the third average would not be 1.5.
    EXPECT_TRUE(same_series(sma(Series{1e200, 1, 2, 4}, 2), {kGap, 5e199, 1.5, 3}));
}

// Windows longer than the run of positions they end at: each kernel reads only the window's own values, with no
// index or pointer reaching before the first of them (a pointer-overflow sanitizer aborts on one that does).
TEST(Series, LongWindowsOnShortSeriesMatchTheirDefinitions) {
    // With 60 bars there are 21 full windows, ending at bars 39 to 59.
    constexpr std::size_t kPeriod = 40;
    const std::vector<Bar> bars = test::sample_bars(60);
    const Series close = closes(bars);
    const Series typical = typical_prices(bars);
    // Each window afresh, from its definition: the oldest value of the window ending at i is at i + 1 - n.
    const auto over_windows = [&](const Series& x, auto formula, std::size_t n) {
        return map_windows(x.size(), n, [&](std::size_t i) {
            const std::span<const double> window = std::span(x).subspan(i + 1 - n, n);
            // One value that isn't finite leaves the whole window without a result, as the
            // indicators are expected to do.
            return std::ranges::all_of(window, [](double value) { return std::isfinite(value); }) ? formula(window)
                                                                                                  : kNaN;
        });
    };
    const auto mean = [](std::span<const double> w) {
        return std::accumulate(w.begin(), w.end(), 0.0) / static_cast<double>(w.size());
    };
    const auto mean_deviation = [&](std::span<const double> w) {
        const double centre = mean(w);
        double sum = 0.0;
        for (const double value : w) {
            sum += std::abs(value - centre);
        }
        return sum / static_cast<double>(w.size());
    };
    const auto weighted = [](std::span<const double> w) {
        double sum = 0.0;
        for (std::size_t k = 0; k < w.size(); ++k) {
            sum += w[k] * static_cast<double>(k + 1);  // the oldest weighs 1, the newest n
        }
        const auto n = static_cast<double>(w.size());
        // The weights 1 to n add up to n(n + 1) / 2, which is 820 for 40 and 21 for 6.
        return sum / (n * (n + 1.0) / 2.0);
    };
    const auto spread = [&](std::span<const double> w) {
        const double centre = mean(w);
        double sum = 0.0;
        for (const double value : w) {
            sum += (value - centre) * (value - centre);
        }
        // Divides by n and not n - 1, so this is the population deviation.
        return std::sqrt(sum / static_cast<double>(w.size()));
    };
    // Twice the average over the newest half less that over the whole window, averaged over √n of them.
    const Series hull_raw = [&] {
        Series twice_half = over_windows(close, weighted, kPeriod / 2);
        const Series whole = over_windows(close, weighted, kPeriod);
        for (std::size_t i = 0; i < close.size(); ++i) {
            // The shorter average starts at bar 19 and the longer at 39. NaN carries through the
            // subtraction, so the difference starts at 39 and its average over 6 at 44.
            twice_half[i] = 2.0 * twice_half[i] - whole[i];
        }
        return twice_half;
    }();
    const auto cci = [&](std::span<const double> w) { return (w.back() - mean(w)) / (0.015 * mean_deviation(w)); };
    const struct {
        std::string_view spec;
        Series expected;
    } cases[] = {
        {"CCI(40)", over_windows(typical, cci, kPeriod)},
        {"WMA(40)", over_windows(close, weighted, kPeriod)},
        {"Mean Deviation(40)", over_windows(close, mean_deviation, kPeriod)},
        {"Standard Deviation(40)", over_windows(close, spread, kPeriod)},
        {"HMA(40)", over_windows(hull_raw, weighted, 6)},
    };
    for (const auto& [spec, expected] : cases) {
        // Without a finite expected value, the comparison below would pass on gaps alone.
        EXPECT_LT(test::first_value(expected), bars.size()) << spec;
        EXPECT_TRUE(same_series(test::compute(spec, bars).at(0), expected)) << spec;
    }
}

TEST(Series, TrueRangeReachesToThePreviousCloseIfThereIsOne) {
    // The first bar has its own range, 11 - 8 = 3. The second reaches from the close at 10 up to
    // 15, and the third from 14 down to 8. The fourth follows a missing close and falls back to 21
    // - 20 = 1.
    const std::vector<Bar> bars{{9, 11, 8, 10}, {14, 15, 13, 14}, {9, 10, 8, kGap}, {20, 21, 20, 20}};
    EXPECT_EQ(true_range(bars), (Series{3, 5, 6, 1}));
}

}  // namespace
}  // namespace kestro::indicators
