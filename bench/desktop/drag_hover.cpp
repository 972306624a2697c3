// A drag's hover, which must not pay for the size of what is dragged.
#include <string>

#include "kestro/gui/drag_drop/controller.hpp"

#include "comparison.hpp"

namespace kestro::drag_drop {
namespace {

// The payload is built by a callback from the captured size, so the two sides differ in nothing
// but its length.
bench::Body hover_with(std::size_t payload_bytes) {
    return [payload_bytes](benchmark::State& state) {
        const auto make_payload = [&](double /*x*/, double /*y*/) {
            return ClipboardPayload::single(clipboard::kMimeText, std::string(payload_bytes, 'x'));
        };
        const auto take = [](const DropEvent& /*event*/) { return true; };
        DragController drag;
        drag.registry.add_source(DragSource("left", {0, 0, 200, 200}, make_payload));
        drag.registry.add_target(DropTarget("right", {300, 0, 200, 200}, take).accept({clipboard::kMimeText}));
        drag.pointer_down(10, 10, 1);
        // Goes from inside the source to inside the target before the loop, so the timed moves
        // repeat a hover already under way.
        drag.pointer_move(400, 60, false, false);
        for (auto _ : state) {
            benchmark::DoNotOptimize(drag.pointer_move(400, 60, false, false));
        }
    };
}

// Ten thousand times the payload may at most double the time.
const bench::Comparison kHover("drag hover, 10 MB against 1 KB", 2.0, hover_with(10'000'000), hover_with(1'000));

}  // namespace
}  // namespace kestro::drag_drop
