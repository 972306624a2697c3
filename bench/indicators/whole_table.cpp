// Trend, volume and volatility rows, and whichever row of the table is the slowest today.

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/deadline.hpp"
#include "kestro/indicators/instance.hpp"

#include "workload.hpp"

namespace kestro::bench {
namespace {

/// Judged by the best of three runs over a fiftieth of the bars.
const std::string& slowest_name() {
    // The initialiser of a local static runs once, so the table is measured on the first call and
    // later calls return the same string.
    static const std::string name = [] {
        const auto cost = [](const IndicatorDef& row) {
            Clock::duration best = Clock::duration::max();
            for (int run = 0; run < 3; ++run) {
                const Clock::time_point start = Clock::now();
                // This measures 20,000 bars. If nothing has asked for the bars yet, building them
                // falls into the first run, which the minimum then discards.
                benchmark::DoNotOptimize(IndicatorInstance(row).compute(market_bars().first(kBarCount / 50)));
                best = std::min(best, Clock::now() - start);
            }
            return best;
        };
        // Starts at zero time and an empty name. Pairs compare by duration first, so the name
        // decides only between equal times.
        std::pair<Clock::duration, std::string_view> slowest;
        for (const IndicatorDef& row : INDICATOR_TABLE) {
            slowest = std::max(slowest, {cost(row), row.name});
        }
        fmt::print("# the slowest indicator is {}\n", slowest.second);
        return std::string(slowest.second);
    }();
    return name;
}

void all_rows(benchmark::State& state, std::size_t count) {
    for (auto _ : state) {
        for (const IndicatorDef& row : INDICATOR_TABLE) {
            benchmark::DoNotOptimize(IndicatorInstance(row).compute(market_bars().first(count)));
        }
    }
}

// The last row asks for the slowest name inside its body, so the table is measured when that row
// runs and not while the constants are initialised.
const Comparison kRows[] = {
    against_plain_loop("OBV", 3),
    against_plain_loop("ATR", 3),
    against_plain_loop("ADX", 6),
    {"the slowest of all", 100, [](benchmark::State& state) { computing(slowest_name())(state); }, plain_loop},
};

const Scaling kLinear{"all 250", 100'000, all_rows};

}  // namespace
}  // namespace kestro::bench
