/*
 * Pins how a text such as "MACD(5)" becomes an indicator ready to compute: numbers are read
 * leniently, blank pieces dropped, counts and reals taken by position, names looked up exactly.
 * The later tests put these steps together through parse_spec, then check that default parameters
 * and colour overrides reach the computed and plotted output.
 */
#include "kestro/indicators/instance.hpp"

#include "known_answers.hpp"

namespace kestro {
namespace {

using test::Series;

// The longest prefix that forms a number counts, and a text without one gives 0. An exponent
// without digits is dropped, so "1e-" is 1, while an overflowing one gives infinity.
TEST(Params, ReadsTheNumberThatATextStartsWith) {
    const struct {
        std::string_view text;
        double value;
    } cases[] = {
        {"1.", 1},  {".5", 0.5},    {"-.5", -0.5},        {"1e", 1},
        {"1e-", 1}, {"1e+5", 1e5},  {"1.e2", 100},        {"1+5", 1},
        {".", 0},   {"+", 0},       {"nan", 0},           {"inf", 0},
        {"e5", 0},  {"1.2.3", 1.2}, {"1e999", kInfinity}, {"\u2003\n+7x", 7},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(parse_number_lenient(text), value) << text;
    }
}

// A dropped piece takes its position with it, so ",20, \t,2" holds two values. A lone newline is
// not blank here: it stays and reads as 0.
TEST(Params, SkipsOnlyBlankPieces) {
    EXPECT_EQ(parse_params(" 20 ,\t2.5 "), (Series{20, 2.5}));
    EXPECT_EQ(parse_params(",20, \t,2"), (Series{20, 2}));
    EXPECT_EQ(parse_params("abc,5x,\n"), (Series{0, 5, 0}));
    EXPECT_EQ(parse_params(""), Series{});
}

// Truncation comes after the test for a positive number, so 0.5 gives 0 and not the fallback,
// while 1e30 saturates. Index 6 lies past the six values and shows the fallback for a missing one.
TEST(Params, ACountFallsBackWhereARealPassesThrough) {
    const Series values{0.5, -3, 0, kNaN, 1e30, 7.9};
    const IndicatorParams params(values);
    const std::size_t counts[] = {0, 14, 14, 14, SIZE_MAX, 7, 14};
    for (std::size_t i = 0; i < std::size(counts); ++i) {
        EXPECT_EQ(params.count(i, 14), counts[i]) << i;
    }
    EXPECT_EQ(params.real(1, 2.0), -3.0);
    EXPECT_TRUE(std::isnan(params.real(3, 2.0)));
    EXPECT_EQ(params.real(6, 2.0), 2.0);
}

TEST(Lookup, WantsTheExactName) {
    EXPECT_EQ(find_indicator("SMA"), &INDICATOR_TABLE.front());
    EXPECT_EQ(find_indicator("Lowest Low"), &INDICATOR_TABLE.back());
    for (const std::string_view name : {"sma", " SMA", "SMA ", "SM", ""}) {
        EXPECT_EQ(find_indicator(name), nullptr) << name;
    }
    EXPECT_EQ(indicator_names().at(60), "RSI");
}

// The palette has 14 colours: 13 + 1 wraps to entry 0, and -1 to entry 13.
TEST(Lookup, SeriesColoursWrapBothWays) {
    EXPECT_EQ(series_colour(13, 1), (IndicatorColour{0.13, 0.35, 0.85}));
    EXPECT_EQ(series_colour(-1, 0), (IndicatorColour{0.6, 0.2, 0.2}));
    // base + k wraps in 32 bits: INT_MAX + 1 is INT_MIN, whose floor remainder by 14 is 12, and
    // INT_MIN - 1 is INT_MAX, whose remainder is 1.
    EXPECT_EQ(series_colour(std::numeric_limits<int>::max(), 1), (IndicatorColour{0.25, 0.25, 0.7}));
    EXPECT_EQ(series_colour(std::numeric_limits<int>::min(), -1), (IndicatorColour{0.95, 0.55, 0.1}));
}

// Positions left over keep their defaults, as 26 and 9 do in "MACD(5)". In "Bollinger Bands(,3)"
// the blank piece vanishes, so 3 lands on the first parameter. A missing closing bracket is
// accepted and text after it ignored.
TEST(Instance, GivenValuesReplaceTheDefaultsByPosition) {
    const struct {
        std::string_view text;
        Series params;
    } cases[] = {
        {"  SMA ( 50 )\t", {50}}, {"MACD(5)", {5, 26, 9}}, {"Bollinger Bands(,3)", {3, 2}},
        {"KAMA(5", {5}},          {"SMA", {20}},           {"T3(5,0.8,7)", {5, 0.8, 7}},
        {"SMA()", {20}},          {"SMA(3),4", {3}},       {"VWAP(1)", {1}},
    };
    for (const auto& [text, params] : cases) {
        EXPECT_EQ(parse_spec(text).value().params, params) << text;
    }
    // Spaces around the name are trimmed but a newline is not, so "SMA\n" fails the exact lookup.
    EXPECT_EQ(parse_spec(" Foo (1)").error(), "unknown indicator: Foo");
    EXPECT_EQ(parse_spec("(20)").error(), "unknown indicator: ");
    EXPECT_EQ(parse_spec("SMA\n").error(), "unknown indicator: SMA\n");
}

TEST(Instance, AnEmptyListComputesWhatTheDefaultTextDoes) {
    const std::vector<Bar> bars = test::sample_bars(110);
    for (const IndicatorDef& row : INDICATOR_TABLE) {
        if (row.name.starts_with("Pivot Points")) {
            continue;  // their default text is what tells them apart
        }
        IndicatorInstance instance(row);
        const IndicatorOutput expected = instance.compute(bars);
        instance.set_params({});
        const IndicatorOutput actual = instance.compute(bars);
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_TRUE(test::same_series(actual.at(k), expected[k])) << row.name;
        }
    }
}

TEST(Instance, AColourOverrideReplacesTheRowsColours) {
    const std::vector<Bar> bars = test::sample_bars(30);
    const ChartViewport viewport{0, 0, 300, 100, 0, 30, 80, 120};
    IndicatorInstance bands = parse_spec("ATR Bands(3)").value();
    EXPECT_EQ(bands.compute_and_plot_lines(viewport, bars).at(0).colour, INDICATOR_PALETTE[4]);
    bands.colour_override = 5;
    EXPECT_EQ(bands.compute_and_plot_lines(viewport, bars).at(1).colour, INDICATOR_PALETTE[6]);
    EXPECT_EQ(bands.compute_and_plot_markers(viewport, bars).at(0).colour, INDICATOR_PALETTE[5]);
    EXPECT_EQ(bands.plot_histogram({{100.0}}, viewport, bars).at(0).colour, INDICATOR_PALETTE[5]);
}

}  // namespace
}  // namespace kestro
