/*
 * Times filling an undo stack, its construction and destruction included.
 */
#include "kestro/gui/undo/undo_stack.hpp"

#include "comparison.hpp"

namespace kestro::bench {
namespace {

void push(benchmark::State& state, std::size_t count) {
    for (auto _ : state) {
        // The constructor gets half the number of pushes: 50,000 for 100,000.
        undo::UndoStack stack(count / 2);
        for (std::size_t i = 0; i < count; ++i) {
            stack.push({.label = "Edit"});
        }
        benchmark::DoNotOptimize(stack);
    }
}

const Scaling kPushes{"undo_pushes", 100'000, push};

}  // namespace
}  // namespace kestro::bench
