// The flow and grid solvers on many items.
#include <string>
#include <vector>

#include "kestro/gui/responsive/solvers.hpp"

#include "comparison.hpp"

namespace kestro::responsive {
namespace {

std::vector<LayoutItem> cards(std::size_t count) {
    std::vector<LayoutItem> items;
    for (std::size_t i = 0; i < count; ++i) {
        LayoutItem& item = items.emplace_back("card-" + std::to_string(i));
        // Widths cycle through 80 to 200, heights through 40 to 60 and spans through 1 and 2.
        // Cycles of 7, 3 and 2 repeat together only after 42 items. Item 8, for instance, is 100
        // wide, 60 high and has span 1.
        item.pref_width = static_cast<double>(80 + i % 7 * 20);
        item.pref_height = static_cast<double>(40 + i % 3 * 10);
        item.span = 1 + i % 2;
    }
    return items;
}

const bench::Scaling kFlow("flow of 100,000 items", 100'000, [](benchmark::State& state, std::size_t count) {
    // The items are built once, outside the timed loop. Reading the height through `value()` also
    // requires that the solver succeeded.
    const auto items = cards(count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            solve_flow(items, 1200, 100'000, 8, 10, OverflowPolicy::Scroll).value().content_height);
    }
});

const bench::Scaling kGrid("grid of 100,000 items", 100'000, [](benchmark::State& state, std::size_t count) {
    const auto items = cards(count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            solve_grid(items, 1200, 100'000, {.columns = 6, .padding = 10}).value().content_height);
    }
});

}  // namespace
}  // namespace kestro::responsive
