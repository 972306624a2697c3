/*
 * Pins the arithmetic of the chart transforms, the list maths, the axis labels and the option
 * ticker parser with hand-worked inputs. Each test calls free functions on literal data and shares
 * no state. Expected doubles are compared exactly, so a reordered calculation may fail here by a
 * rounding step.
 */
#include "kestro/market/transforms.hpp"

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/market/axis_value.hpp"
#include "kestro/market/option_ticker.hpp"
#include "kestro/market/series_maths.hpp"

namespace kestro {
namespace {

using BarList = std::vector<CsvBar>;
using Candles = std::vector<Ohlc>;
using Values = std::vector<double>;

TEST(BarTransforms, RenkoTurnsAfterOneBrick) {
    const BarList bars{{.close = 100}, {.close = 102.5}, {.close = kNaN}, {.close = 100}};
    // Close 102.5 completes two bricks and leaves 0.5 over. The NaN close is skipped, and 100 then
    // turns down from 102 by single bricks.
    EXPECT_EQ(renko_bricks(bars, 1),
              (Candles{{100, 101, 100, 101}, {101, 102, 101, 102}, {102, 102, 101, 101}, {101, 101, 100, 100}}));
    // Bricks this small would never reach 102.5, so only the cap of 50,000 ends the list.
    EXPECT_EQ(renko_bricks(bars, 1e-300).size(), 50'000U);
    for (const double size : {0.0, -1.0, kNaN, kInfinity}) {
        EXPECT_TRUE(renko_bricks(bars, size).empty()) << size;
    }
}

TEST(BarTransforms, HeikinAshiOpensInThePreviousBody) {
    // The first bar keeps its own open. The second opens at (10 + 10.5) / 2 = 10.25, which also
    // becomes its low because it lies under 18.
    EXPECT_EQ(heikin_ashi(BarList{{"", 10, 12, 9, 11}, {"", 20, 22, 18, 20}}),
              (Candles{{10, 12, 9, 10.5}, {10.25, 22, 10.25, 20}}));
}

TEST(BarTransforms, VolumeProfileBinsByTypicalPrice) {
    const BarList bars{{"", 0, 20, 10, 15, 3}, {"", 0, 20, 20, 20, 5}};
    const VolumeProfile profile = volume_profile(bars, 4);
    // The range runs from low 10 to high 20, so bins are 2.5 wide. Typical price (20 + 10 + 15) /
    // 3 = 15 falls in the third, and 20, on the top edge, belongs to the last bin.
    EXPECT_EQ(profile.volumes, (Values{0, 0, 3, 5}));
    EXPECT_EQ(profile.labels, (std::vector<std::string>{"10-12.5", "12.5-15", "15-17.5", "17.5-20"}));
    EXPECT_EQ(volume_profile(bars, 0).volumes, Values{8});
    EXPECT_EQ(volume_profile(bars, 80).volumes.size(), 50U);
    // High equals low here, so the bins have no width and the first takes all the volume.
    EXPECT_EQ(volume_profile(BarList{{"", 0, 100, 100, 130, 7}}, 2).volumes, (Values{7, 0}));
    EXPECT_TRUE(volume_profile({}, 4).labels.empty());
}

TEST(BarTransforms, VolumeLines) {
    const BarList bars{{"", 0, 6, 6, 6, 0}, {"", 0, 9, 0, 9, 100}, {"", 0, 12, 3, 3, 40}, {"", 0, 3, 3, 3, 60}};
    // A close at the high counts the full volume, one at the low counts it negatively, and a bar
    // without a range counts 0.
    EXPECT_EQ(money_flow_volumes(bars), (Values{0, 100, -40, 0}));
    EXPECT_EQ(accumulation_distribution(bars), (Values{0, 100, 60, 60}));
    EXPECT_EQ(on_balance_volume(CsvBars(bars).subspan(1)), (Values{100, 60, 60}));
    EXPECT_EQ(on_balance_volume(bars), (Values{0, 100, 60, 60}));
    // With no volume yet, the line shows the typical price. The last value is (140 * 6 + 60 * 3) /
    // 200 = 5.1.
    EXPECT_EQ(cumulative_vwap(bars), (Values{6, 6, 6, 5.1}));
}

TEST(SeriesMaths, CombinesOverTheShorterList) {
    const Values a{4, 5, 6};
    const Values b{2, -0.0};
    const Values ratio = series_ratio(a, b);
    ASSERT_EQ(ratio.size(), 2U);
    EXPECT_EQ(ratio[0], 2);
    // Dividing by either zero gives NaN, not an infinity.
    EXPECT_TRUE(std::isnan(ratio[1]));
    EXPECT_EQ(series_difference(b, a), (Values{-2, -5}));
    EXPECT_EQ(series_lerp(a, b, 0.25), (Values{3.5, 3.75}));
    EXPECT_EQ(normalise_values(a, 4, 8), (Values{0, 0.25, 0.5}));
    // An empty range has no scale, so a value maps to the middle.
    EXPECT_EQ(normalise_point_values(std::vector<SeriesPoint>{{7, 9}}, 1, 1), Values{0.5});
    EXPECT_EQ(percent_of_base(a, 4), (Values{100, 125, 150}));
}

TEST(AxisValue, DropsTrailingZerosButKeepsTheSignOfANegativeZero) {
    const std::pair<double, std::string_view> cases[] = {
        {1.5, "1.5"},      {100, "100"},  {0, "0"},   {-0.001, "-0"}, {-0.0, "-0"},           {0.004, "0"},
        {-0.256, "-0.26"}, {kNaN, "NaN"}, {3.0, "3"}, {0.1, "0.1"},   {1234.5678, "1234.57"}, {-2.5, "-2.5"},
    };
    // Values are rounded to two decimals before trimming: -0.001 becomes -0.00 and then -0. Zeros
    // before the point stay, as in 100.
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(format_axis_value(value), text);
    }
}

TEST(OptionTickers, NeedEveryPartInPlace) {
    EXPECT_EQ(parse_option_ticker(" O:ABC240119C00475000 "), (OptionTicker{"ABC", 2024, 1, 19, 475, 'C'}));
    // The last eight digits are thousandths, so 00001500 is 1.5. Days are checked only up to 31,
    // whatever the month.
    EXPECT_EQ(parse_option_ticker("O:abcdef240231P00001500"), (OptionTicker{"abcdef", 2024, 2, 31, 1.5, 'P'}));
    // The root needs one to six letters, and a sign may not stand in for a digit.
    for (const char* text : {"O:", "O:240119C00475000", "O:ABCDEFG240119C00475000", "O:AB1240119C00475000",
                             "O:ABC240132C00475000", "O:ABC241319C00475000", "O:ABC240119X00475000",
                             "o:ABC240119C00475000", "O:ABC240119C-0475000", "O:ABC+40119C00475000"}) {
        EXPECT_EQ(parse_option_ticker(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace kestro
