/*
 * Checks averages, filters, bands, stops and pivot levels drawn over the price. Formula tests run
 * mostly on bars with a flat stretch and a missing close, so they also pin how each indicator
 * breaks off, holds or restarts. Short series worked by hand cover single rules, and the last
 * tests look at extreme periods, bars without volume and the change of day.
 */
#include "known_answers.hpp"

namespace kestro::test {
namespace {

// Stands both for a missing input price and for an output without a value in the tables below.
constexpr double kGap = kNaN;

/// Sample bars with a flat stretch and, later, a missing close.
std::vector<Bar> rough_bars() {
    std::vector<Bar> bars = sample_bars(120);
    // Bars 40 to 51 have no range, no change and no volume. At 12 bars the stretch holds six whole
    // windows of 7, so divisors such as the volume sum or the deviation do reach zero. The times
    // are kept so that the days stay in order.
    for (Bar& bar : std::span(bars).subspan(40, 12)) {
        bar = {100.1, 100.1, 100.1, 100.1, 0.0, bar.time};
    }
    // The gap comes 38 bars after the flat stretch, which keeps the two effects apart for short
    // windows, and 29 bars follow it to show the recovery.
    bars[90].close = kGap;
    return bars;
}

// Some rows pin how a parameter is adjusted. FRAMA(5) rounds its period up to 6. The Jurik phase
// becomes phase / 100 + 1.5, so 20 gives 1.7, and 500 and -500 stop at 2.5 and 0.5. ALMA with a
// width of 0 falls back to the plain average. HMA(15) uses 7 for the half and 3 for the root, both
// rounded down.
TEST(Overlays, AveragesMatchTheirFormulas) {
    // The recursions treat a gap in three ways. With adaptive, a missing close or speed gives NaN
    // and the next usable bar starts again from its close; a zero range in frama or zero movement
    // in kama is such a case. With mcginley the last value is held. With jurik the NaN enters the
    // state and stays to the end.
    constexpr std::string_view kDefinitions = R"(
def emas(x, n, times): return emas(ema(x, n), n, times - 1) if times else x
def gd(x, n, v): return (1 + v) * ema(x, n) - v * emas(x, n, 2)
def adaptive(speeds):
    out = [nan]
    for c, k in zip(C, speeds): out.append(nan if isnan(k) else c if isnan(out[-1]) else out[-1] + k * (c - out[-1]))
    return out[1:]
def kama(n): return adaptive(each(lambda e: (e * (2/3 - 2/31) + 2/31) ** 2, abs(diff(C, n)) / total(abs(diff(C)), n)))
def vidya(n, top): return adaptive(each(lambda r: min(r * 2 / (n + 1), top), stdev(C, n) / shift(stdev(C, n), n)))
def frama(m):
    def speed(*n): return min(max(exp(-4.6 * (log2((n[0] + n[1]) / n[2]) - 1)), 0.01), 1) if min(n) > 0 else nan
    def density(n): return (highest(H, n) - lowest(L, n)) / n
    return adaptive(each(speed, shift(density(m), m), density(m), density(2 * m)))
def alma(n, peak, s):
    weights = [exp(-(j - peak) ** 2 / (2 * s * s)) for j in range(n)]
    return window(lambda w: statistics.fmean(w, weights), C, n)
def mcginley(n):
    out = [C[0]]
    for c in C[1:]: out.append(out[-1] + (0 if isnan(c) else (c - out[-1]) / (n * (c / out[-1]) ** 4)))
    return out
def jurik(n, r):
    beta = 0.45 * (n - 1) / (0.45 * (n - 1) + 2)
    a, e0, e1, e2, jma = beta ** r, C[0], 0, 0, C[0]
    for c in C:
        e0 = (1 - a) * c + a * e0
        e1 = (c - e0) * (1 - beta) + beta * e1
        e2 = (e0 + r * e1 - jma) * (1 - a) ** 2 + a * a * e2
        jma += e2
        yield jma
)";
    expect_formulas(rough_bars(), kDefinitions,
                    {
                        {"SMA", "sma(C, 20)"},
                        {"EMA(7)", "ema(C, 7)"},
                        {"WMA(7)", "wma(C, 7)"},
                        {"SMMA(7)", "rma(C, 7)"},
                        {"DEMA(7)", "2 * ema(C, 7) - emas(C, 7, 2)"},
                        {"TEMA(7)", "3 * (ema(C, 7) - emas(C, 7, 2)) + emas(C, 7, 3)"},
                        {"TRIMA(20)", "sma(sma(C, 10), 11)"},
                        {"TRIMA(21)", "sma(sma(C, 11), 11)"},
                        {"KAMA(6)", "kama(6)"},
                        {"T3(5,0.6)", "gd(gd(gd(C, 5, 0.6), 5, 0.6), 5, 0.6)"},
                        {"HMA(15)", "wma(2 * wma(C, 7) - wma(C, 15), 3)"},
                        {"ZLEMA(8)", "ema(C + diff(C, 3), 8)"},
                        {"VWMA(7)", "total(C * V, 7) / total(V, 7)"},
                        {"LSMA(7)", "window(lambda w: fit(w).intercept + 6 * fit(w).slope, C, 7)"},
                        {"ALMA", "alma(9, 6, 1.5)"},
                        {"ALMA(5,1,0)", "sma(C, 5)"},
                        {"McGinley Dynamic(7)", "mcginley(7)"},
                        {"Geometric MA(7)", "window(statistics.geometric_mean, C, 7)"},
                        {"Median Price", "HL2"},
                        {"Typical Price", "HLC3"},
                        {"Weighted Close", "(H + L + C + C) / 4"},
                        {"Heikin Ashi Close", "(O + H + L + C) / 4"},
                        {"Midprice(7)", "(highest(H, 7) + lowest(L, 7)) / 2"},
                        {"Midpoint(7)", "(highest(C, 7) + lowest(C, 7)) / 2"},
                        {"VWAP", "[statistics.fmean(HLC3[:i + 1], V[:i + 1]) for i in range(N)]"},
                        {"VIDYA(3)", "vidya(3, inf)"},
                        {"Variable MA(3)", "vidya(3, 1)"},
                        {"FRAMA(5)", "frama(6)"},
                        {"Jurik MA(7,20)", "jurik(7, 1.7)"},
                        {"Jurik MA(7,500)", "jurik(7, 2.5)"},
                        {"Jurik MA(7,-500)", "jurik(7, 0.5)"},
                    });
}

// The cut in the Gaussian row comes after bar 90, the missing one: the filter must start afresh at
// bar 91 rather than carry its old state across the gap, as smooth alone would do.
TEST(Overlays, FiltersMatchTheirFormulas) {
    // Before the first bar, back uses the present close, so a filter starts as if the price had
    // stood still. In low_pass a missing earlier output is replaced by the close, or by the later
    // of the two outputs. Its weights 1 - b + a², b and -a² add up to 1, so a constant price
    // passes unchanged. In high_pass a missing earlier output counts as 0, which makes the first
    // Decycler value equal the close.
    constexpr std::string_view kDefinitions = R"(
def back(n): return S(C[i - n] if i >= n else C[i] for i in range(N))
def low_pass(x, n):
    a = exp(-1.414 * pi / n)
    b, y = 2 * a * cos(1.414 * pi / n), [nan, nan]
    for c, v in zip(C, x):
        y1 = present(y[-1], c)[0]
        y.append((1 - b + a * a) * v + b * y1 - a * a * present(y[-2], y1)[0])
    return y[2:]
def high_pass(n):
    w = 1.414 * pi / n
    a, y = (cos(w) + sin(w) - 1) / cos(w), [0, 0]
    for v in C - 2 * back(1) + back(2):
        y.append((1 - a / 2) ** 2 * v + 2 * (1 - a) * present(y[-1], 0)[0] - (1 - a) ** 2 * present(y[-2], 0)[0])
    return y[2:]
def gaussian(x, n):
    for _ in range(4): x = smooth(x, 1, 2 / (n + 1))
    return x
)";
    expect_formulas(rough_bars(), kDefinitions,
                    {
                        {"Super Smoother(9)", "low_pass([(c + present(p, c)[0]) / 2 for c, p in zip(C, back(1))], 9)"},
                        {"Butterworth Filter(9)", "low_pass((C + 2 * back(1) + back(2)) / 4, 9)"},
                        {"Decycler(9)", "C - high_pass(9)"},
                        {"Gaussian Filter(9)", "[*gaussian(C[:91], 9), *gaussian(C[91:], 9)]"},
                    });
}

// A negative width is taken as it is, so the first Bollinger line lies below the middle one. The
// channel's middle, 3 × WMA - 2 × SMA, is the end point of the least-squares line. In Ichimoku a
// second value of 0.5 counts as 0: nothing is shifted, while its midpoint uses 14 bars.
TEST(Overlays, BandsAndRibbonsMatchTheirFormulas) {
    // Lines come in the order upper, middle, lower, and the indicators must return them so. The
    // helper projected carries each high or low of the window forward along the slope of the
    // closes, b per bar, before taking the extreme. The helper so_far looks back to the first bar,
    // so after a missing close it has no value again.
    constexpr std::string_view kDefinitions = R"(
def around(middle, width): return middle + width, middle, middle - width
def projected(pick, x, n):
    return [nan if isnan(b) else pick(x[i - k] + b * k for k in range(n))
            for i, b in enumerate(window(lambda w: fit(w).slope, C, n))]
def so_far(f): return S(nan if any(map(isnan, C[:n])) else f(n) for n in range(1, N + 1))
def mid(n): return (highest(H, n) + lowest(L, n)) / 2
def rainbow(k): return sma(rainbow(k - 1), 2) if k else C
)";
    expect_formulas(
        rough_bars(), kDefinitions,
        {
            {"Bollinger Bands(7,-1.5)", "around(sma(C, 7), -1.5 * stdev(C, 7))"},
            {"Bollinger %B(7)", "(C - sma(C, 7)) / (4 * stdev(C, 7)) + 0.5"},
            {"Bollinger Bandwidth(7)", "4 * stdev(C, 7) / sma(C, 7)"},
            {"Keltner Channels(7,3,9)", "around(ema(C, 7), 3 * atr(9))"},
            {"STARC Bands(7,3,9)", "around(sma(C, 7), 3 * atr(9))"},
            {"Donchian Channels(7)", "highest(H, 7), mid(7), lowest(L, 7)"},
            {"MA Envelope(7,4)", "around(sma(C, 7), 0.04 * sma(C, 7))"},
            {"Linear Regression Channel(7,3)", "around(3 * wma(C, 7) - 2 * sma(C, 7), 3 * stdev(C, 7))"},
            {"Projection Bands(7)", "projected(max, H, 7), projected(min, L, 7)"},
            {"ATR Bands(7,3)", "C + 3 * atr(7), C - 3 * atr(7)"},
            {"High-Low Bands(7)", "shift(sma(H, 7), 1), shift(sma(L, 7), 1)"},
            {"Fractal Chaos Bands(7)", "highest(H, 7), lowest(L, 7)"},
            {"VWAP Bands(2)",
             "around(so_far(lambda n: statistics.fmean(HLC3[:n], V[:n])),"
             "       so_far(lambda n: 2 * statistics.pstdev(HLC3[:n])))"},
            {"Ichimoku(3,5,8)", "mid(3), mid(5), shift((mid(3) + mid(5)) / 2, 5), shift(mid(8), 5), shift(C, -5)"},
            {"Ichimoku(3,0.5,8)", "mid(3), mid(14), (mid(3) + mid(14)) / 2, mid(8), C"},
            {"Alligator", "shift(rma(HL2, 13), 8), shift(rma(HL2, 8), 5), shift(rma(HL2, 5), 3)"},
            {"Guppy MMA", "tuple(ema(C, n) for n in (3, 8, 15, 30, 45, 60))"},
            {"Rainbow MA", "tuple(map(rainbow, range(1, 7)))"},
            {"Highest High(7)", "highest(H, 7)"},
            {"Lowest Low(7)", "lowest(L, 7)"},
            {"Chandelier Exit(7,2)", "highest(H, 7) - 2 * atr(7), lowest(L, 7) + 2 * atr(7)"},
        });
}

// These rules depend on the bar before, so one wrong turn shifts the values that follow until the
// next turn brings both sides together.
TEST(Overlays, StopsAndMarkersFollowTheirRules) {
    // In supertrend the upper band can only fall while the previous close is at or below it, and
    // the lower only rise while it is at or above; the side changes when a close crosses the
    // active band. In sar a turn swaps to mirrored prices, where the old extreme becomes the new
    // stop with its sign reversed, and the stop never passes the lows of the two bars before. In
    // trailing the first stop is NaN, the comparison fails and the fresh level is taken.
    constexpr std::string_view kDefinitions = R"(
def supertrend(n, k):
    upper, lower, up = HL2 + k * atr(n), HL2 - k * atr(n), True
    for i in range(N):
        if i >= n:
            if C[i - 1] <= upper[i - 1]: upper[i] = min(upper[i - 1:i + 1])
            if C[i - 1] >= lower[i - 1]: lower[i] = max(lower[i - 1:i + 1])
            up = C[i] >= lower[i] if up else C[i] > upper[i]
        yield lower[i] if up else upper[i]
def sar(step, cap):
    # A fall is a rise in the mirrored prices.
    sides = {1: (H, L), -1: (L * -1, H * -1)}
    side = 1 if C[1] >= C[0] else -1
    (best, stop), speed = (x[0] for x in sides[side]), step
    yield nan
    for i in range(1, N):
        high, low = sides[side]
        stop = min(stop + speed * (best - stop), *low[max(i - 2, 0):i])
        if low[i] < stop: side, stop, best, speed = -side, -best, -low[i], step
        elif high[i] > best: best, speed = high[i], min(speed + step, cap)
        yield side * stop
def trailing(n, k):
    stop = nan
    for c, fresh in zip(C, C - k * atr(n)): yield (stop := max(stop, fresh) if stop <= c else fresh)
def impulse(a, b): return (a > 0 and b > 0) - (a < 0 and b < 0)
)";
    // The definitions have no rule for a missing close, so they run on bars without gaps.
    expect_formulas(sample_bars(200), kDefinitions,
                    {
                        {"Supertrend(5,1)", "supertrend(5, 1)"},
                        {"Parabolic SAR", "sar(0.02, 0.2)"},
                        {"Parabolic SAR(0.1,0.25)", "sar(0.1, 0.25)"},
                        {"ATR Trailing Stop(5,1.5)", "trailing(5, 1.5)"},
                        {"Elder Impulse(7)", "map(impulse, diff(ema(C, 7)), diff(ema(C, 12) - ema(C, 26)))"},
                    });
}

// KAMA(1) smooths by (2/3)² = 4/9 on a straight move, so 10 goes to 10 + 4/9 × 9 = 14; no movement
// leaves a gap, after which it restarts at the close 5. Laguerre Filter(0) weighs the last four
// closes by 1, 2, 2, 1 over 6, with zeros before the first: (12 + 2 × 6) / 6 = 4.
TEST(Overlays, SmallSeriesWorkedByHand) {
    // A fractal is -1 at a high and 1 at a low, must stand out strictly from its neighbours, and
    // is not found next to a missing price. ZigZag ignores a 4 % move and draws straight lines
    // between its turns. The last leg runs to the final close, not to an extreme that is not yet
    // confirmed: from 120 at index 3 to 93 at index 6 it falls by 9 a bar, passing 102 where the
    // close is 90.
    const struct {
        std::string_view spec;
        Series closes;
        Series expected;
    } cases[] = {
        {"KAMA(1)", {1, 10, 19, 19, 5}, {kGap, 10, 14, kGap, 5}},
        {"Geometric MA(2)", {2, 8, 0, 4, 9}, {kGap, 4, kGap, kGap, 6}},
        {"Laguerre Filter", {100}, {0.56}},
        {"Laguerre Filter(0)", {6, 12, 18, 24, 0}, {1, 4, 9, 15, 16}},
        {"Laguerre Filter(0.5)", {96, 96}, {3, 9}},
        {"Williams Fractals", {1, 2, 5, 2, 0, 3, 4, 4, 3, 2}, {0, 0, -1, 0, 1, 0, 0, 0, 0, 0}},
        {"Williams Fractals", {kGap, 2, 5, 2, 1}, {0, 0, 0, 0, 0}},
        {"ZigZag", {100, 104, 100, 103}, {kGap, kGap, kGap, kGap}},
        {"ZigZag", {101, 100, 103, 120, 119, 90, 93}, {kGap, 100, 110, 120, 111, 102, 93}},
        {"ZigZag", {100, 90, 80, 81, 100, 98, 110}, {100, 90, 80, 87.5, 95, 102.5, 110}},
        {"ZigZag", {-100, -99, -98}, {kGap, -99, -98}},
        {"ZigZag(-5)", {100, 101, 102}, {kGap, 101, 102}},
    };
    for (const auto& [spec, closes, expected] : cases) {
        EXPECT_TRUE(same_series(compute(spec, bars_at(closes)).at(0), expected)) << spec << " from " << closes[0];
    }
}

// As a count, 0.5 becomes 0, 31 is one more than the bars, and 1e30 saturates at the largest size.
// Arithmetic such as n + m or 2 × n would wrap at that size, so periods need checking before they
// are added or multiplied.
TEST(Overlays, AWindowOfNothingOrBeyondTheBarsHasNoValue) {
    const std::vector<Bar> bars = sample_bars(30);
    // The names are taken as std::string because two character pointers cannot be joined with +.
    for (const std::string name : {"TRIMA", "KAMA", "HMA", "ZLEMA", "VWMA", "LSMA", "ALMA", "VIDYA", "FRAMA",
                                   "Projection Bands", "Supertrend", "RMI", "SMI", "CMO", "CCI", "Stochastic RSI"}) {
        for (const char* period : {"(0.5)", "(31)", "(1e30)"}) {
            EXPECT_EQ(first_value(compute(name + period, bars).at(0)), bars.size()) << name << period;
        }
    }
    // Output 4 is the close moved back by the second period; a shift beyond the series must leave
    // it empty instead of reading out of range.
    EXPECT_EQ(first_value(compute("Ichimoku(9,1e30)", bars).at(4)), bars.size());
    // With such a period the smoothing factor is practically 0, so the filter stays at the first
    // close.
    EXPECT_TRUE(same_series(compute("Gaussian Filter(1e30)", bars).at(0), Series(30, bars[0].close)));
}

// Without volume the first bar has no VWAP, and its price of 50 must not enter the deviation
// either. The third bar then has a mean of 12 and a deviation of 2 from 10 and 14, so the upper
// band is 14.
TEST(Overlays, VwapBandsStartWithTheFirstVolume) {
    std::vector<Bar> bars = bars_at({50, 10, 14});
    bars[0].volume = 0;
    EXPECT_TRUE(same_series(compute("VWAP Bands", bars).at(0), {kGap, 10, 14}));
}

// The volumes 1 and -1 cancel at the second bar, which leaves no VWAP there. At the third the
// volume sum is 1 and the price sum 10 - 10 + 16, so the VWAP is 16. The second bar still counts
// in the deviation, hence the divisor 3.
TEST(Overlays, VwapBandsCountALaterBarThatHasNoVwap) {
    std::vector<Bar> bars = bars_at({10, 10, 16});
    bars[1].volume = -1;
    // As the third bar, 16 moves the mean from 10 to 12: the squares sum to 4 * 6.
    EXPECT_TRUE(same_series(compute("VWAP Bands", bars).at(0), {10, kGap, 16 + std::sqrt(24.0 / 3)}));
}

// Levels come in the order pivot, R1, S1, R2, S2, R3, S3, R4. The standard pivot is (120 + 90 +
// 114) / 3 = 108, R1 is 2 × 108 - 90 = 126 and S1 is 2 × 108 - 120 = 96. A number given to Woodie
// replaces the default that selects the kind, so Woodie(7) yields the standard levels.
TEST(Overlays, PivotLevelsComeFromTheDayBefore) {
    // Times are in nanoseconds, so the second bar falls in the last instant of the first day. The
    // third comes five days later and must still use that day. Its own extreme prices would show
    // at once if the present day entered the levels, and the missing high of the first bar must be
    // passed over.
    constexpr std::int64_t kDay = 86'400'000'000'000;
    // The first day opens at 95, spans 90..120 and closes at 114.
    std::vector<Bar> bars{{95, kGap, 90, 99, 1, 0}, {99, 120, 98, 114, 1, kDay - 1}, {1, 500, 1, 1, 1, 5 * kDay}};
    // The bars are captured by reference, so the changed opens further down take effect in later
    // calls.
    const auto levels = [&](std::string_view spec) {
        Series found;
        for (const Series& line : compute(spec, bars)) {
            // The first day has no day before it, so its two bars must stay without a value.
            EXPECT_GE(first_value(line), 2U) << spec;
            found.push_back(line.back());
        }
        return found;
    };
    const struct {
        std::string_view spec;
        Series expected;
    } cases[] = {
        {"Pivot Points Standard", {108, 126, 96, 138, 78, 156, 66, kGap}},
        {"Pivot Points Woodie(7)", {108, 126, 96, 138, 78, 156, 66, kGap}},
        {"Pivot Points Woodie", {109.5, 129, 99, 139.5, 79.5, 159, 69, kGap}},
        {"Pivot Points Camarilla", {108, 116.75, 111.25, 119.5, 108.5, 122.25, 105.75, 130.5}},
        {"Pivot Points Fibonacci", {108, 119.46, 96.54, 126.54, 89.46, 138, 78, kGap}},
        {"Pivot Points DeMark", {111, 132, 102, 0, 0, 0, 0, kGap}},
    };
    for (const auto& [spec, expected] : cases) {
        EXPECT_TRUE(same_series(levels(spec), expected)) << spec;
    }
    // DeMark weighs by the day's direction. With the close of 114 below the open the low counts
    // twice: (120 + 2 × 90 + 114) / 4 = 103.5. In the table, with an open of 95, the high did: 444
    // / 4 = 111.
    bars[0].open = 115;
    EXPECT_EQ(levels("Pivot Points DeMark").at(0), 103.5);
    // With open and close equal, the close counts twice: (120 + 90 + 2 × 114) / 4 = 109.5.
    bars[0].open = 114;
    EXPECT_EQ(levels("Pivot Points DeMark").at(0), 109.5);
}

}  // namespace
}  // namespace kestro::test
