/*
 * Times an animator's tick over many tweens and a gesture recogniser's handling of a long drag.
 * The tweens and pointer events are prepared before the timed loops.
 */
#include "kestro/gui/animation/animator.hpp"
#include "kestro/gui/animation/tween.hpp"
#include "kestro/gui/touch/gesture_recognizer.hpp"

#include "comparison.hpp"

namespace kestro::bench {
namespace {

void one_frame(benchmark::State& state, std::size_t tweens) {
    animation::Animator animator;
    for (std::size_t i = 0; i < tweens; ++i) {
        animator.add(std::make_unique<animation::Tween>(0, 1, 1e9));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(animator.tick(0.016));
    }
}

void pan(benchmark::State& state, std::size_t moves) {
    // The distance equals the number of moves, so longer drags keep the same spacing.
    const auto length = static_cast<double>(moves);
    const auto events = touch::drag_events(0, 0, length, 0, 0, 1, length, moves);
    for (auto _ : state) {
        // A new recogniser for each drag keeps state from the previous one out; making it is
        // timed.
        auto recognizer = touch::GestureRecognizer::with_defaults();
        for (const touch::PointerEvent& event : events) {
            benchmark::DoNotOptimize(recognizer.handle(event));
        }
    }
}

const Scaling kFrame{"frame_of_tweens", 10'000, one_frame};
const Scaling kPan{"pan", 100'000, pan};

}  // namespace
}  // namespace kestro::bench
