/*
 * Checks the momentum indicators in two ways. Most are compared with Python formulas over a random
 * walk with one missing close; the rest of the tests use tiny or flat series whose answers follow
 * by hand, for the cases where a divisor is zero or an average has just begun. The index of the
 * first value is part of each expectation, so a change in warm-up length fails as well.
 */
#include "known_answers.hpp"

namespace kestro::test {
namespace {

TEST(Momentum, OscillatorsMatchTheirFormulas) {
    // Division by zero gives NaN through the library's div. The streak in connors restarts at each
    // turn: moves up, up, down, none give 1, 2, -1, 0. Its rank counts the moves strictly below
    // the latest among up to 100, leaving out missing ones. In laguerre a missing close makes
    // every stage NaN from then on, the test for a positive sum fails, and the value stays 50. In
    // fisher a missing stochastic counts as -0.999 instead of breaking the recursion.
    constexpr std::string_view kDefinitions = R"(
def roc(x, n): return 100 * diff(x, n) / shift(x, n)
def stoch(x, high, low, n): return 100 * (x - lowest(low, n)) / (highest(high, n) - lowest(low, n))
def fast_k(n): return stoch(C, H, L, n)
def own_k(x, n): return stoch(x, x, x, n)
def paired(x, average, n): return x, average(x, n)
def twice(x, a, b): return ema(ema(x, a), b)
def apo(a, b): return ema(C, a) - ema(C, b)
def rmi(n, m):
    up, size = rma(each(lambda d: max(d, 0), diff(C, m)), n), rma(abs(diff(C, m)), n)
    return start(100 * up / size, n + m)
def connors():
    d, streak = diff(C), S([0])
    for v in d[1:]: streak.append(max(streak[-1], 0) + 1 if v > 0 else min(streak[-1], 0) - 1 if v < 0 else 0)
    rank = [100 * statistics.mean(v < d[i] for v in present(*d[i - 99:i + 1])) if i >= 100 and isfinite(d[i]) else nan
            for i in range(N)]
    return (rsi(C, 3) + rsi(streak, 2) + rank) / 3
def laguerre(g):
    old = [C[0]] * 4
    for c in C:
        new = [(1 - g) * c + g * old[0]]
        for k in range(3): new.append(old[k] - g * new[k] + g * old[k + 1])
        steps, old = S(new[:3]) - new[1:], new
        yield 100 * sum(max(s, 0) for s in steps) / sum(abs(steps)) if sum(abs(steps)) > 0 else 50
def fisher(n):
    v = f = 0
    for i, k in enumerate(fast_k(n)):
        if i >= n - 1:
            v = -0.999 if isnan(k) else max(-0.999, min(0.999, 0.66 * (k / 100 - 0.5) + 0.67 * v))
            f = atanh(v) + f / 2
        yield f if i >= n - 1 else nan
def cci(w):
    mean = statistics.mean(w)
    return (w[-1] - mean) / (0.015 * statistics.mean(abs(v - mean) for v in w))
def pressure(n):
    low, high = (S(pick(present(*v)) for v in zip(x, [O[0], *C])) for pick, x in ((min, L), (max, H)))
    return total(C - low, n) / total(high - low, n)
AO = sma(HL2, 5) - sma(HL2, 34)
KST = sma(roc(C, 10), 10) + 2 * sma(roc(C, 15), 10) + 3 * sma(roc(C, 20), 10) + 4 * sma(roc(C, 30), 15)
)";
    // Connors RSI has its first value at index 100, so the series must run well past that to cover
    // values both before and after the gap.
    std::vector<Bar> bars = sample_bars(170);
    // Only the close goes missing; open, high and low stay finite, so ranges go on while
    // close-based windows show a gap.
    bars[120].close = kNaN;
    expect_formulas(
        bars, kDefinitions,
        {
            {"RSI(7)", "rsi(C, 7)"},
            {"Laguerre RSI(0.25)", "laguerre(0.25)"},
            {"Connors RSI", "connors()"},
            {"Inverse Fisher RSI(7)", "each(lambda r: 50 + 50 * tanh((r - 50) / 10), rsi(C, 7))"},
            {"CMO(7)", "100 * total(diff(C), 7) / total(abs(diff(C)), 7)"},
            {"RMI(7,3)", "rmi(7, 3)"},
            {"Stochastic Fast(7)", "paired(fast_k(7), sma, 3)"},
            {"Stochastic Slow(7)", "paired(sma(fast_k(7), 3), sma, 3)"},
            {"Stochastic Full(7,4,2)", "paired(sma(fast_k(7), 4), sma, 2)"},
            {"Stochastic RSI(7)", "paired(own_k(rsi(C, 7), 7), sma, 3)"},
            {"SMI(7)",
             "100 * twice(C - (highest(H, 7) + lowest(L, 7)) / 2, 5, 5) / twice(highest(H, 7) - lowest(L, 7), 5, 5)"},
            {"Williams %R(7)", "fast_k(7) - 100"},
            {"Fisher Transform(7)", "paired(S(fisher(7)), shift, 1)"},
            {"MACD(5,11,4)", "paired(apo(5, 11), ema, 4)"},
            {"MACD Histogram(5,11,4)", "apo(5, 11) - ema(apo(5, 11), 4)"},
            {"PPO(5,11,4)", "paired(100 * apo(5, 11) / ema(C, 11), ema, 4)"},
            {"APO(11,5)", "apo(11, 5)"},
            {"TRIX(7)", "roc(ema(twice(C, 7, 7), 7), 1)"},
            {"TSI(9,4)", "100 * twice(diff(C), 9, 4) / twice(abs(diff(C)), 9, 4)"},
            {"Schaff Trend Cycle", "ema(own_k(ema(own_k(apo(23, 50), 10), 3), 10), 3)"},
            {"ROC(7)", "roc(C, 7)"},
            {"Momentum(7)", "diff(C, 7)"},
            {"Coppock Curve", "wma(roc(C, 14) + roc(C, 11), 10)"},
            {"KST", "paired(KST, sma, 9)"},
            {"CCI(7)", "window(cci, HLC3, 7)"},
            {"Ultimate Oscillator", "100 * (4 * pressure(7) + 2 * pressure(14) + pressure(28)) / 7"},
            {"Awesome Oscillator", "AO"},
            {"Accelerator Oscillator", "AO - sma(AO, 5)"},
        });
}

// Each row gives the count of leading NaN values and the value from there on; a NaN row expects no
// value at all. Connors RSI averages 100 for the price, 100 for a streak of zeros and a rank of 0,
// since no move is below an equal one: 200 / 3. Inverse Fisher RSI is 50 + 50 × tanh(5). Coppock
// Curve starts at 14 + 9 = 23, and KST at 30 + 14 = 44.
TEST(Momentum, FlatBarsGiveTheNeutralValueOrNone) {
    constexpr std::size_t kCount = 110;
    const struct {
        std::string_view spec;
        std::size_t first;
        double value;
    } cases[] = {
        {"RSI", 14, 100},
        {"RMI", 19, 100},
        {"Laguerre RSI", 0, 50},
        {"Connors RSI", 100, 66.66666666666667},
        {"Inverse Fisher RSI", 14, 99.99546021312975},
        {"Coppock Curve", 23, 0},
        {"KST", 44, 0},
        {"Accelerator Oscillator", 37, 0},
        {"CMO", 0, kNaN},
        {"Stochastic Fast", 0, kNaN},
        {"Stochastic RSI", 0, kNaN},
        {"SMI", 0, kNaN},
        {"Fisher Transform", 0, kNaN},
        {"TSI", 0, kNaN},
        {"CCI", 0, kNaN},
        {"Ultimate Oscillator", 0, kNaN},
    };
    // 100.1 has no exact binary form, so sums of it round. The NaN rows hold only if that rounding
    // is not taken for a real move or range.
    const std::vector<Bar> bars = bars_at(Series(kCount, 100.1));
    for (const auto& [spec, first, value] : cases) {
        Series expected(first, kNaN);
        expected.resize(kCount, value);
        EXPECT_TRUE(same_series(compute(spec, bars).at(0), expected)) << spec;
    }
}

// The fall from 4 to 0 is -100 %. The next change would divide by 0 and is left out, and 2 to 3
// gives 50 again.
TEST(Momentum, AZeroBaseLeavesAGap) {
    EXPECT_TRUE(same_series(compute("ROC(1)", bars_at({4, 0, 2, 3})).at(0), {kNaN, -100, kNaN, 50}));
}

TEST(Momentum, RmiIsSeededByTheFirstMove) {
    EXPECT_TRUE(same_series(compute("RMI(2,1)", bars_at({5, 5, 8, 7})).at(0), {kNaN, kNaN, kNaN, 75}));
}

}  // namespace
}  // namespace kestro::test
