/*
 * Keeps the state that pausable animations share: elapsed time, pausing, resuming and ending. The
 * comparisons rely on the order of TweenState, where states before Paused can advance and those
 * from Paused on can't.
 */
#include "kestro/gui/animation/animation.hpp"

#include <cmath>
#include <utility>

namespace kestro::animation {

void PausableAnimation::pause() {
    if (state_ < TweenState::Paused) {
        // Remembers the state, so an animation paused before its first tick doesn't resume as
        // running.
        resume_state_ = std::exchange(state_, TweenState::Paused);
    }
}

void PausableAnimation::resume() {
    if (state_ == TweenState::Paused) {
        state_ = resume_state_;
    }
}

bool PausableAnimation::advance(double dt) {
    if (state_ >= TweenState::Paused) {
        return false;
    }
    state_ = TweenState::Running;
    elapsed_ += dt;
    return true;
}

// Only the first ending takes effect; the result tells the caller whether this was it.
bool PausableAnimation::end(TweenState outcome) {
    if (!is_active()) {
        return false;
    }
    state_ = outcome;
    return true;
}

// An ended animation becomes idle and can run again, while an active one keeps its state.
void PausableAnimation::rewind() {
    elapsed_ = 0.0;
    if (!is_active()) {
        state_ = TweenState::Idle;
    }
}

bool is_time_span(double seconds) {
    return std::isfinite(seconds) && seconds >= 0.0;
}

}  // namespace kestro::animation
