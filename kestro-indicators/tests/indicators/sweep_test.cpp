// Every row of the table on awkward bars and parameters.

#include <set>

#include "kestro/indicators/instance.hpp"

#include "known_answers.hpp"

namespace kestro::test {
namespace {

// Nine sets that strain an indicator in different ways: no bars, one bar, a flat price, sixty
// default bars, plain bars and four scaled copies of the plain ones. The factor -1 swaps the order
// of high and low, and 1e306 brings prices near the limit of a double, so that sums and products
// can overflow.
std::vector<std::vector<Bar>> awkward_bars() {
    const std::vector<Bar> normal = sample_bars(60);
    std::vector<std::vector<Bar>> sets{{}, sample_bars(1), bars_at(Series(60, 100.1)), std::vector<Bar>(60), normal};
    for (const double factor : {-1.0, 1e306, kInfinity, kNaN}) {
        std::vector<Bar>& bars = sets.emplace_back(normal);
        // A finite factor scales each bar. Infinity and NaN touch only bars 0, 7 and so on up to
        // 56, so that good values surround the damage.
        for (std::size_t i = 0; i < bars.size(); i += std::isfinite(factor) ? 1 : 7) {
            const Bar bar = bars[i];
            bars[i] = {bar.open * factor,  bar.high * factor,   bar.low * factor,
                       bar.close * factor, bar.volume * factor, bar.time};
        }
    }
    return sets;
}

TEST(Table, EveryIndicatorKeepsItsShapeOnAnyInput) {
    const auto sets = awkward_bars();
    for (const IndicatorDef& row : INDICATOR_TABLE) {
        IndicatorInstance indicator(row);
        for (const double parameter : {20.0, 0.0, 0.5, 1.0, -1.0, kNaN, 1e30}) {
            indicator.set_params(Series(3, parameter));
            // Taken after set_params, so the count belongs to the parameters under test.
            const std::size_t line_count = indicator.compute(sample_bars(9)).size();
            ASSERT_GT(line_count, 0U) << row.name;
            for (const std::vector<Bar>& bars : sets) {
                const IndicatorOutput lines = indicator.compute(bars);
                ASSERT_EQ(lines.size(), line_count) << row.name << ' ' << parameter;
                for (const Series& line : lines) {
                    ASSERT_EQ(line.size(), bars.size()) << row.name << ' ' << parameter;
                }
            }
            // Without default parameters, the remaining values would only repeat this pass.
            if (row.default_params.empty()) {
                break;
            }
        }
    }
}

TEST(Table, NamesAreUnique) {
    const auto names = indicator_names();
    // A repeated name shrinks the set, so this fails on duplicates as well as on a changed number
    // of names.
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), 250U);
}

}  // namespace
}  // namespace kestro::test
