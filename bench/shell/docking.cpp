#include <string>
#include <utility>

#include "kestro/gui/docking/layout.hpp"

#include "comparison.hpp"

namespace kestro::bench {
namespace {

using namespace docking;

DockNode single_panel(std::size_t number) {
    return TabGroup({PanelSpec("panel-" + std::to_string(number), "Panel")});
}

/// Each panel is docked beside all the earlier ones, which gives the deepest tree there is.
void lay_out_panels(benchmark::State& state, std::size_t count) {
    DockNode tree = single_panel(0);
    for (std::size_t i = 1; i < count; ++i) {
        tree = DockSplit(i % 2 == 0 ? SplitOrientation::H : SplitOrientation::V, std::move(tree), single_panel(i), 0.5);
    }
    DockLayout layout(std::move(tree));
    for (auto _ : state) {
        benchmark::DoNotOptimize(layout.layout(0, 0, 3840, 2160));
    }
}

/// Panels `first` up to `end`, split in halves down to single panels.
DockNode balanced(std::size_t first, std::size_t end, bool across) {
    if (end - first == 1) {
        return single_panel(first);
    }
    const std::size_t middle = first + (end - first) / 2;
    return DockSplit(across ? SplitOrientation::H : SplitOrientation::V, balanced(first, middle, !across),
                     balanced(middle, end, !across), 0.5);
}

void lay_out_balanced(benchmark::State& state, std::size_t count) {
    DockLayout layout(balanced(0, count, true));
    for (auto _ : state) {
        benchmark::DoNotOptimize(layout.layout(0, 0, 3840, 2160));
    }
}

const Scaling kDockLayout("laying out 1,000 docked panels", 1000, lay_out_panels);
const Scaling kBalancedLayout("laying out 100,000 panels in halves", 100'000, lay_out_balanced);

}  // namespace
}  // namespace kestro::bench
