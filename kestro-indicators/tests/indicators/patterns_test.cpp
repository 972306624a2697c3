/*
 * Tests candlestick patterns at their thresholds, with pairs of bar runs that differ in a single
 * price. Each table row becomes two runs, one that must give the pattern's mark and one that must
 * give 0. last_mark puts the run after ten plain bars and returns the named indicator's value at
 * the last bar. Rows with a mirror image run again with prices negated, for the twin's name and
 * the opposite sign.
 */
#include <set>

#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"

#include "known_answers.hpp"

namespace kestro::test {
namespace {

/// A run of bars "open high low close" in which one price is written "hit|miss": the first completes the pattern
/// and the second just fails to. The run follows ten bars with a body of 4 and a range of 10.
struct Case {
    std::string_view name;
    // Expected at the last bar of the completed run, as 1 or -1; the near miss must give 0 for
    // either sign.
    double mark;
    // Bars go oldest first, parted by semicolons. In the Doji row a close of 51 makes a body of 1,
    // which completes the pattern, and 51.1 makes one of 1.1, which doesn't.
    std::string_view run;
    std::string_view mirror_image{};  ///< the pattern that the run completes upside down, with the other mark
};

// Stands in mirror_image for the row's own name, where one pattern marks both directions.
constexpr std::string_view kItself = "=";

// clang-format off
constexpr Case kCases[]{
    {"Doji", 1, "50 55 45 51|51.1"},
    {"Dragonfly Doji", 1, "50 51.9|52 42 50", "Gravestone Doji"},
    {"Long Legged Doji", 1, "50 53.1|53 43 50"},
    {"Rickshaw Man", 1, "50 53.6|53.5 43.5 50"},
    {"High Wave", 1, "50 53.1|53 45 51"},
    {"Spinning Top", 1, "50 54.1|54 46 52"},
    {"Takuri", 1, "50 51 40.9|41 51"},
    {"Inverted Hammer", 1, "50 53.1|53 50 51"},
    {"Belt Hold", 1, "50 65 49.1|49 60", kItself},
    {"Marubozu", 1, "50 60.9|61 49.5 60", kItself},
    {"Closing Marubozu", 1, "50 60.9|61 40 60", kItself},
    {"Long Line", 1, "50 56 48 54.1|54", kItself},
    {"Short Line", 1, "50 54.9|55 45 53", kItself},
    {"Pin Bar", 1, "50 54 43.9|44 52", kItself},
    {"Hammer", 1, "60 61 50 55; 50 51 47.9|48 51"},
    {"Shooting Star", -1, "40 49.9|50 39 45; 50 55 50 51"},
    {"Hanging Man", -1, "50 55 45 50|49.9; 50 51 45 51"},
    {"Engulfing", 1, "55 56 49 50; 50 57 48 55|54.9", kItself},
    {"Harami", 1, "60 61 49 50; 52 62 48 60|60.1", kItself},
    {"Harami Cross", 1, "60 61 49 50; 55 60 50 56|56.1", kItself},
    {"Homing Pigeon", 1, "60 61 49 50; 59.9|60 61 49 52"},
    {"Piercing Line", 1, "60 61 49 50; 48 57 47 55.1|55", "Dark Cloud Cover"},
    {"Thrusting", -1, "50 61 49 60; 62 63 54 55.1|55"},
    {"In-Neck", -1, "60 65 45 50; 44 47 43 46|46.1"},
    {"On-Neck", -1, "60 65 45 50; 44 48 43 47|47.1"},
    {"Counterattack", 1, "60 65 45 50; 40 52 39 51|51.1", kItself},
    {"Separating Lines", 1, "50 55 35 48; 51|51.1 62 50 60", kItself},
    {"Matching Low", 1, "60 90 40 50; 55 56 49 51|51.1"},
    {"Doji Star", 1, "60 61 49 50; 49.9|50 53 45 49.5", kItself},
    {"Kicking", 1, "50 50 40 40; 51 60 50.5|50.0 60", kItself},
    {"Kicking By Length", -1, "50 50 30 30; 50.5 60 50.1|50 60", kItself},
    {"Inside Bar", 1, "50 60 40 55; 50 59.9|60 45 52", kItself},
    {"Outside Bar", 1, "50 60 40 55; 50 60.1|60 35 52", kItself},
    {"Gap", 1, "50 55 45 52; 57 60 55.1|55 58", kItself},
    {"Morning Star", 1, "60 61 49 50; 48 49 45 46; 47 57 46 55.1|55", "Evening Star"},
    {"Morning Doji Star", 1, "60 61 49 50; 48 52 42 49|49.1; 47 59 46 58", "Evening Doji Star"},
    {"Abandoned Baby", 1, "60 61 49 50; 45 48.9|49 42 45; 52 58 50 57", kItself},
    {"Three White Soldiers", 1, "50 56 49 55; 54.9|55 61 53 60; 58 66 57 65", "Three Black Crows"},
    {"Identical Three Crows", -1, "60 90 40 55; 56|56.1 57 49 50; 50 51 44 45"},
    {"Two Crows", -1, "50 61 49 60; 65 66 62 63; 64 65 49 50.1|50"},
    {"Upside Gap Two Crows", -1, "50 61 49 60; 66 67 63 64; 67 68 60 61.1|61"},
    {"Advance Block", -1, "50 61 49 60; 58 67 57 62; 61 65.1|65 60 63"},
    {"Stalled Pattern", -1, "50 61 49 60; 58 66 57 65; 64.9|65 68 63 66"},
    {"Three Inside", 1, "60 61 49 50; 52 56 51 55; 55 62 54 60.1|60", kItself},
    {"Three Outside", 1, "55 56 49 50; 49 58 48 57; 55 60 54 57.1|57", kItself},
    {"Three Stars In The South", 1, "60 61 40 50; 54 55 44 50; 51 52 44.1|44 49"},
    {"Tasuki Gap", 1, "45 51 44 50; 55 61 54 60; 58 59 50 51.1|51", kItself},
    {"Gap Side Side White", 1, "45 51 44 50; 55 63 53 60; 56|56.1 62 54 60", kItself},
    {"X Side Gap Three Methods", 1, "60 61 54 55; 50 51 44 45; 44 53 43 50.1|50", kItself},
    {"Hikkake", 1, "50 60 40 55; 50 55 45 52; 48 50 40 44.9|45", kItself},
    {"Tristar", 1, "50 55 45 50; 40 44.9|45 35 40; 52 56 46 52", kItself},
    {"Unique Three River", 1, "60 61 49 50; 52 53 45 51; 51 55 50 53.1|53"},
    {"Stick Sandwich", 1, "60 90 40 50; 52 58 51 57; 58 59 49 51|51.1"},
    {"Three Line Strike", 1, "60 61 54 55; 55 56 49 50; 50 51 44 45; 44 62 43 60.1|60", kItself},
    {"Concealing Baby Swallow", 1, "60 60 55 55; 55 55 50 50; 48 52 45 46; 53 54 43 44.9|45"},
    {"Hikkake Modified", 1, "50 60 40 55; 50 55 45 52; 48 50 40 42; 43 50 42 45.1|45", kItself},
    {"Ladder Bottom", 1, "70 71 64 65; 65 66 59 60; 60 61 54 55; 54 58 51 52; 55 60 54 58.1|58"},
    {"Breakaway", 1, "70 71 59 60; 56 57 52 53; 53 54 50 51; 51 52 47 48; 48 61 47 59.9|60", kItself},
    {"Mat Hold", 1, "50 61 49 60; 60.1|60 62 58 59; 59 60 57 58; 58 59 56 57; 57 68 56 67", kItself},
    {"Rising/Falling Three Methods", 1, "50 61 49 60; 60 70 58 59; 59 61|61.1 57 58; 58 59 56 57; 57 68 56 67", kItself},
    {"NR7", 1, "50 55|55.1 45 52"},
};
// clang-format on

double last_mark(std::string_view name, std::string_view run, bool hit, bool upside_down) {
    // Equal bars give the run a steady history to be measured against.
    std::vector<Bar> bars(10, Bar{48, 55, 45, 52});
    for (const std::string_view bar : split(run, ';')) {
        Series prices;
        for (const std::string_view price : words(bar)) {
            // A price without a vertical bar splits into one part, both front and back, and so is
            // the same in either run.
            prices.push_back(parse_f64(hit ? split(price, '|').front() : split(price, '|').back()).value());
        }
        bars.push_back({prices.at(0), prices.at(1), prices.at(2), prices.at(3)});
    }
    // The ten leading bars are turned over too, so that the run still follows on from them.
    for (Bar& bar : bars) {
        // Negating reverses the order of prices, so the old low becomes the new high: 50 55 45 51
        // turns into -50 -45 -55 -51. Body and range keep their sizes, while a rise becomes a
        // fall.
        bar = upside_down ? Bar{-bar.open, -bar.low, -bar.high, -bar.close} : bar;
    }
    // Marks on earlier bars of the run go unchecked.
    return compute(name, bars).at(0).back();
}

TEST(Patterns, EachMarksItsBarsAndJustMissesOthers) {
    std::set<std::string_view> covered;
    for (const auto& [name, mark, run, mirror_image] : kCases) {
        EXPECT_EQ(last_mark(name, run, true, false), mark) << name;
        EXPECT_EQ(last_mark(name, run, false, false), 0) << name;
        covered.insert(name);
        if (!mirror_image.empty()) {
            const std::string_view twin = mirror_image == kItself ? name : mirror_image;
            // Piercing Line has mark 1, so its run upside down must give -1 for Dark Cloud Cover.
            EXPECT_EQ(last_mark(twin, run, true, true), -mark) << twin;
            EXPECT_EQ(last_mark(twin, run, false, true), 0) << twin;
            covered.insert(twin);
        }
    }
    // The table has 61 rows and five twins with names of their own. A pattern added to the table
    // raises this count.
    EXPECT_EQ(covered.size(), 66U);
}

TEST(Patterns, OnlyBeltHoldTakesTheFirstBodyForLong) {
    // A single bar has no earlier bodies to be compared with. It opens at its low and has an upper
    // shadow of 0.1 on a body of 2.
    const std::vector<Bar> bars{{10, 12.1, 10, 12}};
    EXPECT_EQ(compute("Belt Hold", bars).at(0), Series{1});
    EXPECT_EQ(compute("Marubozu", bars).at(0), Series{0});
}

}  // namespace
}  // namespace kestro::test
