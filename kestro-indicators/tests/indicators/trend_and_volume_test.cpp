/*
 * Checks trend and volume indicators against a second, independent statement of their formulas,
 * written as Python expressions over the bar columns. Each formula test hands expect_formulas the
 * bars, a block of shared definitions and a table that pairs an indicator's name with its
 * expression. Where an indicator has several lines, the expression is a tuple in the order of
 * those lines. One more test pins down Aroon by hand on ties and gaps, which the formula tables do
 * not single out.
 */
#include "known_answers.hpp"

namespace kestro::test {
namespace {

TEST(Trend, IndicatorsMatchTheirFormulas) {
    // Definitions run from top to bottom, so PLUS and MINUS must stand before DX, and DX before
    // ADX. In di a bar counts only for the larger move, and only if it is positive: a high up by 3
    // with a low down by 1 gives 3 to PLUS and 0 to MINUS, and equal moves give 0 to both. In band
    // each of the last 14 values is carried forward along the slope to the current bar before the
    // lowest or highest is picked, so bars before index 13 have no value.
    constexpr std::string_view kDefinitions = R"(
def gain(x): return S(max(v, 0) if isfinite(v) else 0 for v in x)
UP, DOWN = diff(H), diff(L) * -1
def di(a, b): return 100 * rma(S(x if x > y and x > 0 else 0 for x, y in zip(a, b)), 14) / atr(14)
PLUS, MINUS = di(UP, DOWN), di(DOWN, UP)
DX = 100 * abs(PLUS - MINUS) / (PLUS + MINUS)
ADX = rma(DX, 14)
def aroon(x, pick): return window(lambda w: 100 * w.index(pick(w)) / 25, x, 26)
def path(n): return total(abs(diff(C)), n)
def swma(x): return (x + 2 * shift(x, 1) + 2 * shift(x, 2) + shift(x, 3)) / 6
RVI = sma(swma(C - O), 10) / sma(swma(H - L), 10)
DEV = C - sma(C, 30)
def swing(o, h, l, c, po, pc):
    a, b, r = abs(h - pc), abs(l - pc), h - l
    r = a - b / 2 if a > max(b, r) else b - a / 2 if b > max(a, r) else r
    return 5 * max(a, b) * (c - pc + (c - o) / 2 + (pc - po) / 4) / (r + abs(pc - po) / 4)
SI = each(swing, O, H, L, C, shift(O, 1), shift(C, 1))
JAW, TEETH, LIPS = shift(rma(HL2, 13), 8), shift(rma(HL2, 8), 5), shift(rma(HL2, 5), 3)
SLOPE = window(lambda w: fit(w).slope, C, 14)
def band(x, pick): return S(pick(x[i - j] + SLOPE[i] * j for j in range(14)) if i >= 13 else nan for i in range(N))
)";
    // The names carry no parameters, so the periods in the expressions have to agree with the
    // indicators' defaults. The accumulated swing sums from SI[1], because bar 0 has no previous
    // open or close to swing from.
    expect_formulas(
        sample_bars(120), kDefinitions,
        {
            {"Plus DI", "PLUS"},
            {"Minus DI", "MINUS"},
            {"DX", "DX"},
            {"ADX", "ADX"},
            {"ADXR", "(ADX + shift(ADX, 14)) / 2"},
            {"Aroon", "aroon(H, max), aroon(L, min)"},
            {"Aroon Oscillator", "aroon(H, max) - aroon(L, min)"},
            {"Vortex Indicator", "tuple(total(abs(a - shift(b, 1)), 14) / total(TR, 14) for a, b in ((H, L), (L, H)))"},
            {"Random Walk Index", "tuple(x / atr(14) / sqrt(14) for x in (H - shift(L, 14), shift(H, 14) - L))"},
            {"Mass Index", "total(ema(H - L, 9) / ema(ema(H - L, 9), 9), 25)"},
            {"VHF", "(highest(C, 28) - lowest(C, 28)) / path(28)"},
            {"Efficiency Ratio", "100 * abs(diff(C, 10)) / path(10)"},
            {"Polarized Fractal Efficiency",
             "100 * each(lambda d: copysign(hypot(d, 14), d), diff(C, 14)) / total(each(lambda d: hypot(d, 1), "
             "diff(C)), 14)"},
            {"Trend Intensity Index", "100 * total(gain(DEV), 30) / total(abs(DEV), 30)"},
            {"Relative Vigor Index", "RVI, swma(RVI)"},
            {"DeMarker", "sma(gain(UP), 14) / sma(gain(UP) + gain(DOWN), 14)"},
            {"Balance of Power", "sma((C - O) / (H - L), 14)"},
            {"Bull Power", "H - ema(C, 13)"},
            {"Bear Power", "L - ema(C, 13)"},
            {"Force Index", "ema(diff(C) * V, 13)"},
            {"Ease of Movement", "sma(10000 * diff(HL2) * (H - L) / V, 14)"},
            {"DPO", "shift(C, 11) - sma(C, 20)"},
            {"Qstick", "sma(C - O, 14)"},
            {"IMI", "100 * total(gain(C - O), 14) / total(abs(C - O), 14)"},
            {"Swing Index", "SI"},
            {"Accumulative Swing Index", "start([fsum(SI[1:i + 1]) for i in range(N)], 1)"},
            {"Gator Oscillator", "abs(JAW - TEETH), abs(TEETH - LIPS) * -1"},
            {"Projection Oscillator", "100 * (C - band(L, min)) / (band(H, max) - band(L, min))"},
            {"Disparity Index", "100 * (C / sma(C, 14) - 1)"},
            {"Rolling Sum", "total(C, 14)"},
        });
}

TEST(Trend, AroonCountsTheOldestOfEqualHighsAndPassesOverGaps) {
    // The window is three bars, so the first two results are NaN. Three equal highs pick the
    // oldest, giving 0; then 5, 5, 6 gives 100, and 5, 6, NaN gives 50, as the gap is passed over.
    // With 6 now the oldest the result is 0, and a window of gaps alone gives 100.
    EXPECT_TRUE(same_series(compute("Aroon(2)", bars_at({5, 5, 5, 6, kNaN, kNaN, kNaN})).at(0),
                            {kNaN, kNaN, 0, 100, 50, 0, 100}));
}

TEST(Volume, IndicatorsMatchTheirFormulas) {
    // In running, values that are not finite count as 0, so the missing change on the first bar
    // does not spoil the whole sum. The index starts at 1000 and moves only on bars whose volume
    // passes the test: a close from 100 to 102 while volume falls from 500 to 400 lifts NVI to
    // 1020 and leaves PVI alone. FORCE gives an unchanged price the positive sign, whereas sign
    // gives it 0. WEIGHT grows steeply with the move: 1% on a volume of 1000 counts as about 1105.
    constexpr std::string_view kDefinitions = R"(
from itertools import accumulate
def filled(x): return S(v if isfinite(v) else 0 for v in x)
def running(x): return S(accumulate(filled(x)))
def sign(x): return S((v > 0) - (v < 0) for v in x)
def where(test, x): return S(v if t > 0 else 0 for t, v in zip(test, x))
PC, FLOW = shift(C, 1), (2 * C - H - L) / (H - L) * V
def index(moves): return S(accumulate((C[i] / C[i - 1] if moves(V[i - 1], V[i]) else 1 for i in range(1, N)), operator.mul, initial=1000))
RISING, FALLING = (total(where(sign(diff(HLC3)) * s, HLC3 * V), 14) for s in (1, -1))
FORCE = S([0, *(v if d >= 0 else -v for d, v in zip(diff(H + L + C)[1:], V[1:]))])
KVO = ema(FORCE, 34) - ema(FORCE, 55)
TH, TL = (S(pick(present(*v)) for v in zip(x, PC)) for pick, x in ((max, H), (min, L)))
WEIGHT = filled(each(lambda d, p, v: (abs(d) / p + 1) ** 10 * v, diff(C), PC, V))
BUY = where(diff(C), WEIGHT)
)";
    // NVI passes gt and PVI passes le with the earlier volume first, so each bar moves exactly one
    // of them and equal volume goes to PVI. Demand Index divides by the larger side, which keeps
    // it within 100 either way: 30 against 20 gives about 33.
    expect_formulas(
        sample_bars(120), kDefinitions,
        {
            {"Volume", "V"},
            {"Volume MA", "sma(V, 20)"},
            {"OBV", "running(sign(diff(C)) * V)"},
            {"Trade Volume Index", "running(sign(diff(C)) * V)"},
            {"Price Volume Trend", "running(diff(C) / PC * V)"},
            {"A/D Line", "running(FLOW)"},
            {"Accumulation Percent", "100 * running(FLOW) / running(V)"},
            {"Williams A/D", "running(where(diff(C), C - TL) + where(diff(C) * -1, C - TH))"},
            {"NVI", "index(operator.gt)"},
            {"PVI", "index(operator.le)"},
            {"Chaikin Oscillator", "ema(running(FLOW), 3) - ema(running(FLOW), 10)"},
            {"Chaikin Money Flow", "total(FLOW, 20) / total(V, 20)"},
            {"MFI", "100 * RISING / (RISING + FALLING)"},
            {"Volume Oscillator", "100 * (sma(V, 5) / sma(V, 34) - 1)"},
            {"PVO", "100 * (ema(V, 12) / ema(V, 26) - 1)"},
            {"Volume ROC", "100 * (V / shift(V, 12) - 1)"},
            {"Klinger Oscillator", "KVO, ema(KVO, 13)"},
            {"Twiggs Money Flow", "ema((C - TL) / (TH - TL) * V, 21) / ema(V, 21)"},
            {"Intraday Intensity", "total(FLOW, 21)"},
            {"Demand Index", "each(lambda b, s: 100 * (b - s) / max(b, s), sma(BUY, 20), sma(WEIGHT - BUY, 20))"},
        });
}

}  // namespace
}  // namespace kestro::test
