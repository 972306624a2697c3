/*
 * Compares the indicators with Python formulas run over the same bars. The bars go to the script's
 * standard input as text, and the script prints one line per formula, which is read back in the
 * same order and held against the output of the C++ code. The bar builders and the series
 * comparison also serve tests whose answers are worked out by hand.
 */
#include "known_answers.hpp"

#include <random>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"
#include "kestro/indicators/instance.hpp"
#include "kestro/testing/python.hpp"

namespace kestro::test {
namespace {

// Textbook definitions, each window worked out afresh.
constexpr std::string_view kLibrary = R"(
import sys, operator, statistics
from math import *

def div(a, b): return a / b if b else nan

class S(list):
    """A series, with arithmetic element by element."""
    def each(self, f, other):
        return S(map(f, self, other if isinstance(other, list) else [other] * len(self)))
    def __add__(self, other): return self.each(operator.add, other)
    def __sub__(self, other): return self.each(operator.sub, other)
    def __mul__(self, other): return self.each(operator.mul, other)
    def __truediv__(self, other): return self.each(div, other)
    def __abs__(self): return S(map(abs, self))
    __radd__, __rmul__ = __add__, __mul__

O, H, L, C, V, T = map(S, zip(*(map(float, line.split()) for line in sys.stdin)))
N = len(C)

def each(f, *xs): return S(f(*v) if all(map(isfinite, v)) else nan for v in zip(*xs))
def window(f, x, n):
    return S(f(w) if len(w) == n and all(map(isfinite, w)) else nan
             for w in (x[max(i + 1 - n, 0):i + 1] for i in range(N)))
def smooth(x, n, alpha):
    out, state = S(), None
    for i, v in enumerate(x):
        if isfinite(v): state = v if state is None else state + alpha * (v - state)
        out.append(state if isfinite(v) and i >= n - 1 else nan)
    return out
def start(x, first): return S(v if i >= first else nan for i, v in enumerate(x))
def present(*values): return [v for v in values if not isnan(v)] or [nan]

def shift(x, n): return S(x[i - n] if 0 <= i - n < N else nan for i in range(N))
def diff(x, n=1): return x - shift(x, n)
def total(x, n): return window(fsum, x, n)
def highest(x, n): return window(max, x, n)
def lowest(x, n): return window(min, x, n)
def sma(x, n): return window(statistics.mean, x, n)
def stdev(x, n): return window(statistics.pstdev, x, n)
def wma(x, n): return window(lambda w: sum(k * v for k, v in enumerate(w, 1)) / sum(range(n + 1)), x, n)
def ema(x, n): return smooth(x, n, 2 / (n + 1))
def rma(x, n): return smooth(x, n, 1 / n)
def fit(w): return statistics.linear_regression(range(len(w)), w)
def rsi(x, n):
    d = diff(x)
    up, down = (rma(start([sign * v if sign * v > 0 else 0 for v in d], 1), n) for sign in (1, -1))
    return start(each(lambda u, v: 100 * u / (u + v) if v else 100, up, down), n)

TR = S(max(present(h - l, abs(h - c), abs(l - c))) for h, l, c in zip(H, L, shift(C, 1)))
HL2, HLC3 = (H + L) / 2, (H + L + C) / 3
def atr(n): return rma(TR, n)

def show(result):
    print(';'.join(' '.join(repr(float(v)) for v in x) for x in (result if isinstance(result, tuple) else [result])))
)";

// The column order must match the unpacking into O, H, L, C, V and T in the library. The plain {}
// format writes the shortest text that reads back as the same double, and a missing price becomes
// "nan", which Python's float accepts.
std::string as_text(Bars bars) {
    std::string text;
    for (const Bar& bar : bars) {
        text += fmt::format("{} {} {} {} {} {}\n", bar.open, bar.high, bar.low, bar.close, bar.volume, bar.time);
    }
    return text;
}

// Reverses the library's show: "nan 1.5;2.0 3.0" gives two series of two values each.
IndicatorOutput parse_answer(std::string_view line) {
    IndicatorOutput answer;
    for (const std::string_view series : split(line, ';')) {
        answer.emplace_back();
        for (const std::string_view number : words(series)) {
            answer.back().push_back(parse_f64(number).value());
        }
    }
    return answer;
}

}  // namespace

// Time is left out and so is the same for each bar, which makes these bars unfit for anything that
// groups by day.
std::vector<Bar> bars_at(const Series& closes) {
    std::vector<Bar> bars;
    for (const double close : closes) {
        bars.push_back({close, close, close, close, 1.0});
    }
    return bars;
}

std::vector<Bar> sample_bars(std::size_t count) {
    constexpr std::int64_t kSixHours = 21'600'000'000'000;
    // The standard fixes the output of mt19937 but not that of its distributions, so the range is
    // cut with a remainder to get the same bars on each platform. Adding, removing or reordering a
    // draw changes the bars after it.
    std::mt19937 random(7);
    const auto between = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
    std::vector<Bar> bars;
    int close = 10'000;
    for (std::int64_t time = 0; bars.size() < count; time += kSixHours) {
        const int open = close + between(-40, 40);
        close = open + between(-200, 200);
        // Starting from the larger and the smaller of open and close keeps both inside the bar's
        // range. Whole cents are divided only at the end, so the walk itself gathers no rounding
        // error.
        const int high = std::max(open, close) + between(0, 90);
        const int low = std::min(open, close) - between(0, 90);
        bars.push_back({open / 100.0, high / 100.0, low / 100.0, close / 100.0, between(5, 90) * 100.0, time});
    }
    return bars;
}

Series printed_series(std::string_view script) {
    Series numbers;
    // The text needs a name of its own because the pieces from words are views that must not
    // outlive it.
    const std::string printed = run_python(script);
    for (const std::string_view number : words(printed)) {
        numbers.push_back(parse_f64(number).value());
    }
    return numbers;
}

IndicatorOutput compute(std::string_view spec, Bars bars) {
    return parse_spec(spec).value().compute(bars);
}

testing::AssertionResult same_series(const Series& actual, const Series& expected) {
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure() << actual.size() << " values, expected " << expected.size();
    }
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const double a = actual[i];
        const double e = expected[i];
        // The bound is relative above 1 and absolute below: 2e-7 for an expected 200, 1e-9 for
        // 0.5. Without the finite check an expected infinity would make the bound infinite and
        // accept any finite value; infinities must match through a == e.
        const bool near = std::isfinite(e) && std::abs(a - e) <= 1e-9 * std::max(1.0, std::abs(e));
        if (!(near || a == e || (std::isnan(a) && std::isnan(e)))) {
            return testing::AssertionFailure() << fmt::format("{} at index {}, expected {}", a, i, e);
        }
    }
    return testing::AssertionSuccess();
}

std::size_t first_value(const Series& series) {
    return std::ranges::find_if(series, [](double value) { return !std::isnan(value); }) - series.begin();
}

void expect_formulas(Bars bars, std::string_view definitions, std::initializer_list<Formula> formulas) {
    // The library and the definitions go in as arguments, not as the format string, so their own
    // braces are left alone.
    std::string script = fmt::format("{}\n{}\n", kLibrary, definitions);
    for (const Formula& formula : formulas) {
        // The inner brackets turn "a, b" into one tuple argument, which show prints as several
        // series; a single expression is unchanged by them.
        script += fmt::format("show(({}))\n", formula.python);
    }
    // One interpreter run serves the whole list, so an error in one formula can cost the answers
    // of all.
    const std::string printed = run_python(script, as_text(bars));
    LineReader answers(printed);
    for (const Formula& formula : formulas) {
        const IndicatorOutput expected = parse_answer(answers.next().value().text);
        const IndicatorOutput actual = compute(formula.spec, bars);
        // A wrong number of outputs ends this function, because indexing both lists below relies
        // on equal sizes; the formulas after it are then not compared.
        ASSERT_EQ(actual.size(), expected.size()) << formula.spec;
        // Two series of nothing but NaN would compare equal, so a formula must yield at least one
        // value within the bars.
        EXPECT_LT(first_value(expected.front()), bars.size()) << formula.spec << " has no value to compare";
        for (std::size_t k = 0; k < actual.size(); ++k) {
            EXPECT_TRUE(same_series(actual[k], expected[k])) << formula.spec << ", series " << k;
        }
    }
}

}  // namespace kestro::test
