/*
 * Tests volatility, statistics and cycle indicators against formulas written a second time in
 * Python. expect_formulas takes sample bars, shared definitions and pairs of an indicator and its
 * formula. Other tests feed in made-up closes whose answer is known beforehand: equal prices, a
 * pure sine or a steady rise. Several put a missing close into the input and check where values
 * stop and that they come back.
 */
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "known_answers.hpp"

namespace kestro::test {
namespace {

TEST(Statistics, IndicatorsMatchTheirFormulas) {
    // Helpers such as sma and atr aren't defined here and have to come with expect_formulas.
    // percent takes a variance for each bar, averages it over 20 bars and gives the root in
    // percent. spread(1) keeps the rises and spread(-1) the falls, with 0 in place of the others.
    // line gives the height of a 20-bar fit at a position: 0 is the oldest bar, 19 the newest and
    // 20 the one to come.
    constexpr std::string_view kDefinitions = R"(
def ln(x): return each(log, x)
def sq(x): return x * x
def percent(x): return 100 * each(sqrt, sma(x, 20))
RS = ln(L / O) * ln(L / C) + ln(H / O) * ln(H / C)
def spread(s): return sma(stdev(S(max(s * v, 0) if isfinite(v) else 0 for v in diff(C)), 10), 10)
def moment(k): return window(lambda w: statistics.mean((v - statistics.mean(w)) ** k for v in w) / statistics.pstdev(w) ** k, C, 20)
def line(x, at): return window(lambda w: fit(w).intercept + at * fit(w).slope, x, 20)
)";
    // A name without arguments is computed with its defaults, so the numbers in its formula pin
    // those defaults: changing the 14 of ATR in the indicator fails here. Yang-Zhang takes 0 for
    // the overnight move of the first bar, which has no earlier close. Squeeze Momentum fits the
    // close less the mean of two centres, the middle of the 20-bar range and the average, hence
    // the divisions by 4 and 2.
    expect_formulas(sample_bars(70), kDefinitions,
                    {
                        {"ATR", "atr(14)"},
                        {"NATR", "100 * atr(14) / C"},
                        {"True Range", "TR"},
                        {"Historical Volatility", "100 * stdev(diff(ln(C)), 20)"},
                        {"Chaikin Volatility(5,7)", "100 * (ema(H - L, 5) / shift(ema(H - L, 5), 7) - 1)"},
                        {"Ulcer Index", "each(sqrt, sma(sq(100 * (C / highest(C, 14) - 1)), 14))"},
                        {"Choppiness Index", "100 * ln(total(TR, 14) / (highest(H, 14) - lowest(L, 14))) / log(14)"},
                        {"Relative Volatility Index", "100 * spread(1) / (spread(1) + spread(-1))"},
                        {"Market Thermometer", "ema(each(max, abs(diff(H)), abs(diff(L))), 22)"},
                        {"Parkinson Volatility", "percent(sq(ln(H / L)) / log(16))"},
                        {"Garman-Klass Volatility", "percent(sq(ln(H / L)) / 2 - sq(ln(C / O)) * (log(4) - 1))"},
                        {"Rogers-Satchell Volatility", "percent(RS)"},
                        {"Yang-Zhang Volatility",
                         "percent(S([0, *sq(ln(O / shift(C, 1)))[1:]]) + 0.34 * sq(ln(C / O)) + 0.66 * RS)"},
                        {"Standard Deviation", "stdev(C, 20)"},
                        {"Variance", "window(statistics.pvariance, C, 20)"},
                        {"Standard Error", "stdev(C, 20) / sqrt(20)"},
                        {"Mean Deviation", "window(lambda w: statistics.mean(abs(S(w) - statistics.mean(w))), C, 20)"},
                        {"Skewness", "moment(3)"},
                        {"Kurtosis", "moment(4) - 3"},
                        {"Z-Score", "(C - sma(C, 20)) / stdev(C, 20)"},
                        {"Linear Regression Slope", "line(C, 1) - line(C, 0)"},
                        {"Linear Regression Intercept", "line(C, 0)"},
                        {"Linear Regression Angle", "window(lambda w: degrees(atan(fit(w).slope)), C, 20)"},
                        {"R-Squared", "window(lambda w: statistics.correlation(range(20), w) ** 2, C, 20)"},
                        {"TSF", "line(C, 20)"},
                        {"Forecast Oscillator", "100 * (C - shift(line(C, 20), 1)) / C"},
                        {"Squeeze Momentum", "line(C - (highest(H, 20) + lowest(L, 20)) / 4 - sma(C, 20) / 2, 19)"},
                    });
}

TEST(Statistics, EqualClosesHaveExactlyNoSpread) {
    // 100.1 has no exact binary form, so a carelessly summed mean could differ from it in the last
    // digit and leave a tiny spread to divide by.
    const std::vector<Bar> flat = bars_at(Series(30, 100.1));
    // first_value gives the length of the series when it finds no value, so this asks for gaps
    // throughout.
    EXPECT_EQ(first_value(compute("Z-Score", flat).at(0)), flat.size());
    EXPECT_EQ(first_value(compute("R-Squared", flat).at(0)), flat.size());
    // The fourth moment counts as 0 here and not as a gap, which leaves the -3 of the excess.
    EXPECT_EQ(compute("Kurtosis", flat).at(0).back(), -3);
}

// Quarter steps keep every window sum exact, so the mean is the same however it is summed; what is left to
// differ is the rounding of each step, which must be that of the written definition.
constexpr std::string_view kQuarterCloses = "100.25, 101.75, 99.5, 102.5, 98.75, 103.25, 97.5, 104.75, 99.0, 101.25";

TEST(Statistics, MomentsRaiseEachDistanceWithThePowerFunction) {
    // The closes are printed from the same text that the script below gets, so both sides start
    // from equal numbers.
    const std::vector<Bar> bars = bars_at(printed_series(fmt::format("print(*[{}])", kQuarterCloses)));
    for (const int order : {3, 4}) {
        // The script adds from the newest value back to the oldest, since another order could
        // round differently. Its pow takes a float exponent; a product such as d * d * d rounds at
        // each step and may differ in the last bit.
        const Series expected = printed_series(fmt::format(R"(
from math import pow, sqrt
c, n, k = [{}], 5, {}
out = []
for i in range(n - 1, len(c)):
    mean = sum(c[i - n + 1:i + 1]) / n
    spread = 0.0
    for j in range(i, i - n, -1):
        spread += (c[j] - mean) * (c[j] - mean)
    spread = sqrt(spread / n)
    moment = 0.0
    for j in range(i, i - n, -1):
        moment += pow(c[j] - mean, float(k))
    out.append(moment / n / pow(spread, float(k)) - (3 if k == 4 else 0))
print(*out)
)",
                                                           kQuarterCloses, order));
        const Series actual = compute(order == 3 ? "Skewness(5)" : "Kurtosis(5)", bars).at(0);
        // The first four bars have no full window of 5. They are cut off, because NaN would fail
        // an exact comparison, and six values are left from ten closes.
        EXPECT_EQ(Series(actual.begin() + 4, actual.end()), expected) << order;
    }
}

TEST(Cycles, IndicatorsMatchTheirFormulas) {
    // back stops at bar 0 when it looks too far, while near falls back on the current bar. ring
    // feeds its last two outputs into the next one. hilbert holds each new period between 0.67 and
    // 1.5 times the last and between 6 and 50, and gives nothing before bar 7. mode counts the
    // bars since the close last crossed the trendline. mama divides the fast limit by the phase
    // step in degrees, so a step of 5 turns 0.5 into a rate of 0.1, and its second average follows
    // the first at half that rate.
    constexpr std::string_view kDefinitions = R"(
def back(x, k): return S(x[max(i - k, 0)] for i in range(N))
def near(x, k): return S(x[i - k if i >= k else i] for i in range(N))
def ring(x, a, b, y1=0, y2=0):
    for v in x:
        y1, y2 = a * y1 + v - b * y2, y1
        yield y1
def hilbert():
    smooth, det, i1, q1 = (4 * C + 3 * back(C, 1) + 2 * back(C, 2) + back(C, 3)) / 10, [], [], []
    p, i2, q2, re, im = 20, 0, 0, 0, 0
    for i in range(N):
        h = lambda s: (0.5769 * s[max(i - 2, 0)] + 0.0962 * s[i] - 0.5769 * s[max(i - 4, 0)] - 0.0962 * s[max(i - 6, 0)]) * (0.075 * p + 0.54)
        det.append(h(smooth)); q1.append(h(det)); i1.append(det[max(i - 3, 0)])
        ji, jq = h(i1), h(q1)
        known = lambda v: v if isfinite(v) else 0  # after a gap the smoothing starts afresh
        i2, q2, last_i2, last_q2 = 0.2 * (i1[i] - jq) + 0.8 * known(i2), 0.2 * (q1[i] + ji) + 0.8 * known(q2), known(i2), known(q2)
        re, im = 0.2 * (i2 * last_i2 + q2 * last_q2) + 0.8 * known(re), 0.2 * (i2 * last_q2 - q2 * last_i2) + 0.8 * known(im)
        if re and im: p = 0.8 * p + 0.2 * min(max(min(tau / atan(im / re), 1.5 * p), 0.67 * p, 6), 50)
        w = tau / p  # the smoothing and the two quarter shifts delay the cycle by this much
        lag = 6 * w + atan2(sum((4 - k) * sin(k * w) for k in range(4)), sum((4 - k) * cos(k * w) for k in range(4)))
        yield (p, degrees(atan2(-q1[i], i1[i]) + lag) % 360, i1[i], q1[i]) if i >= 7 else [nan] * 4
PERIOD, PHASE, I1, Q1 = map(S, zip(*hilbert()))
def trendline():
    y = []
    for i, v in enumerate(-0.06632500000000001 * near(C, 2) + (0.0024500000000000004 * near(C, 1) + 0.068775 * C)):
        y.append(1.8599999999999999 * (y[-1] if i else C[i]) + v - 0.8648999999999999 * (y[-2] if i > 1 else C[i]))
    return S(y)
def mode(count=0):
    side = C - trendline()
    for i in range(1, N):
        count = 0 if side[i - 1] * side[i] < 0 else count + 1
        yield count > (PERIOD[i] if i >= 7 else 20)
def mama(fast, slow):
    m = f = C[8]
    for i in range(N):
        if i >= 8:
            a = min(max(fast / max((PHASE[i] - PHASE[i - 1]) % 360, 1), slow), fast)
            m += a * (C[i] - m); f += a / 2 * (m - f)
        yield (m, f) if i >= 8 else (nan, nan)
def smoother(x, n):
    first, w = next(i for i in range(N) if isfinite(x[i])), 1.414 * pi / n
    x, b, c = S(x[first:]), 2 * exp(-w) * cos(w), exp(-2 * w)
    return S([nan] * first + list(ring((x + [x[0], *x]) * ((1 - b + c) / 2), b, c, x[0], x[0])))
def two_pole(x, a): return S(ring(x * (1 - a / 2) ** 2, 2 * (1 - a), (1 - a) ** 2))
def high_pass(n):
    w = 1.414 * pi / n
    return two_pole(C - 2 * near(C, 1) + near(C, 2), (sin(w) + cos(w) - 1) / cos(w))
SM = (C + 2 * back(C, 1) + 2 * back(C, 2) + back(C, 3)) / 6
CYCLE = two_pole(SM - 2 * back(SM, 1) + back(SM, 2), 0.07)
CG = window(lambda w: 5.5 - sum(k * v for k, v in enumerate(w[::-1], 1)) / sum(w), C, 10)
F = smoother(C, 10)
STOCH = smoother((F - lowest(F, 14)) / (highest(F, 14) - lowest(F, 14)), 5)
G = 1 / cos(0.3 * tau / 20); A = G - sqrt(G * G - 1)
D = HLC3 - ema(HLC3, 10)
WT = ema(ema(D, 10) / ema(abs(D), 10) / 0.015, 21)
PMO = ema(1000 * ema(C / shift(C, 1) - 1, 35), 20)
)";
    // A formula with several results stands for an indicator with as many outputs. mode starts at
    // bar 1, so a gap is put in front to line it up with the bars. FAMA is given limits of its
    // own, while MAMA pins the defaults of 0.5 and 0.05.
    expect_formulas(sample_bars(150), kDefinitions,
                    {
                        {"HT DC Period", "PERIOD"},
                        {"HT DC Phase", "PHASE"},
                        {"HT Phasor", "I1, Q1"},
                        {"HT Sine", "tuple(each(lambda f: sin(radians(f + lead)), PHASE) for lead in (0, 45))"},
                        {"HT Trendline", "trendline()"},
                        {"HT Trend Mode", "[nan, *mode()]"},
                        {"MAMA", "[m for m, f in mama(0.5, 0.05)]"},
                        {"FAMA(0.9,0.01)", "[f for m, f in mama(0.9, 0.01)]"},
                        {"Cyber Cycle", "CYCLE, shift(CYCLE, 1)"},
                        {"CG Oscillator", "CG, shift(CG, 1)"},
                        {"Ehlers Stochastic", "STOCH, smoother(STOCH, 5)"},
                        {"Roofing Filter", "smoother(high_pass(48), 10)"},
                        {"High-Pass Filter(30)", "high_pass(30)"},
                        {"Band-Pass Filter", "S(ring((C - near(C, 2)) * ((1 - A) / 2), cos(tau / 20) * (1 + A), A))"},
                        {"WaveTrend", "WT, sma(WT, 4)"},
                        {"PMO", "PMO, ema(PMO, 10)"},
                    });
}

TEST(Cycles, HilbertTransformFollowsAPureCycle) {
    // A missing close at bar 80 must not stop the measuring for good.
    for (const auto& [period, gap] : {std::pair{15.0, false}, {20.0, false}, {30.0, false}, {20.0, true}}) {
        Series closes(400);
        for (std::size_t i = 0; i < closes.size(); ++i) {
            // One full turn takes period bars, so both the period and the phase to be measured are
            // known.
            closes[i] = 100.0 + 5.0 * std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / period);
        }
        if (gap) {
            closes[80] = kNaN;
        }
        const std::vector<Bar> bars = bars_at(closes);
        const Series measured = compute("HT DC Period", bars).at(0);
        const IndicatorOutput sine = compute("HT Sine", bars);
        // The filters and the period need time to settle from their start. With the gap at bar 80,
        // checking begins 120 bars after it.
        for (std::size_t i = gap ? 200 : 100; i < bars.size(); ++i) {
            const double angle = 2.0 * std::numbers::pi * static_cast<double>(i) / period;
            // A period of 20 may be measured as 19 to 21. ASSERT stops at the first bad bar, where
            // EXPECT would report hundreds.
            ASSERT_NEAR(measured[i], period, 0.05 * period) << period << " at " << i;
            // The angle is that of the close at the same bar, so the delay of the filters must
            // have been made up for.
            ASSERT_NEAR(sine[0][i], std::sin(angle), 0.1) << period << " at " << i;
            // The second output leads the first by 45 degrees, an eighth of a cycle.
            ASSERT_NEAR(sine[1][i], std::sin(angle + std::numbers::pi / 4.0), 0.1) << period << " at " << i;
        }
    }
}

TEST(Cycles, HilbertRowsHaveNoPhaseWhereNoneWasMeasured) {
    // A cycle of 20 bars with a missing close at bar 250: the filters hold no data for bars 250 to 265.
    Series closes(500);
    for (std::size_t i = 0; i < closes.size(); ++i) {
        closes[i] = 100.0 + 10.0 * std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / 20.0);
    }
    closes[250] = kNaN;
    const std::vector<Bar> bars = bars_at(closes);
    const Series phase = compute("HT DC Phase", bars).at(0);
    const IndicatorOutput sine = compute("HT Sine", bars);
    const IndicatorOutput phasor = compute("HT Phasor", bars);
    const Series mama = compute("MAMA", bars).at(0);
    const Series fama = compute("FAMA", bars).at(0);
    // Both parts of the phasor are needed, since the phase is the angle between them.
    const auto measured = [&](std::size_t i) { return std::isfinite(phasor[0][i]) && std::isfinite(phasor[1][i]); };
    // Bar 7 is the first with a phasor.
    for (std::size_t i = 7; i < bars.size(); ++i) {
        // The price smoothing looks back 3 bars and each of the two filters after it 6, so a close
        // missing at 250 is felt until 250 + 3 + 6 + 6 = 265.
        const bool missing = i >= 250 && i <= 265;
        ASSERT_EQ(measured(i), !missing) << i;
        // No phase, and so no sine, lead or adaptive average, where the phasor has no value.
        for (const double value : {phase[i], sine[0][i], sine[1][i]}) {
            ASSERT_EQ(std::isnan(value), missing) << i;
        }
        // The averages need the phase of the bar before too, and go on from where they stopped.
        const bool averaged = i >= 8 && !(i >= 250 && i <= 266);
        // The phase step at bar 266 would need the phase of 265, so the averages come back one bar
        // after the phase. For the same reason they start at 8 and not 7.
        ASSERT_EQ(std::isfinite(mama[i]), averaged) << i;
        ASSERT_EQ(std::isfinite(fama[i]), averaged) << i;
        if (averaged) {
            // The closes stay between 90 and 110, and so must averages of them. One that started
            // again from zero after the gap would fall below.
            ASSERT_GT(mama[i], 89.0) << i;
            ASSERT_LT(mama[i], 111.0) << i;
        }
    }
}

TEST(Cycles, MamaTracksATrend) {
    Series closes(300);
    for (std::size_t i = 0; i < closes.size(); ++i) {
        // The ripple changes by at most 0.3 a bar, less than the trend's 0.5, so the closes rise
        // at each bar.
        closes[i] = 100.0 + 0.5 * static_cast<double>(i) + std::sin(static_cast<double>(i) * 0.3);
    }
    const std::vector<Bar> bars = bars_at(closes);
    const Series mama = compute("MAMA", bars).at(0);
    const Series fama = compute("FAMA", bars).at(0);
    // Even at the slow limit of 0.05, an average of a line rising by 0.5 a bar trails it by less than 10.
    for (std::size_t i = 100; i < bars.size(); ++i) {
        // The bounds are that lag, from 0 to 10, widened by the ripple of 1 on either side.
        ASSERT_GT(closes[i] - mama[i], -1.0) << i;
        ASSERT_LT(closes[i] - mama[i], 11.0) << i;
        // The second average follows the first at half its rate, so on a steady rise it stays
        // below.
        ASSERT_LT(fama[i], mama[i]) << i;
    }
}

}  // namespace
}  // namespace kestro::test
