/*
 * Moves a scroll offset within bounds, by dragging or by a fling whose velocity decays
 * exponentially. Velocity is in px per second, while time steps and the decay constant are in ms.
 * Changes of offset go through move_to(), which clamps, and motion ends in come_to_rest(), which
 * may snap.
 */
#include "kestro/gui/touch/momentum_scroller.hpp"

#include <cmath>

#include "kestro/base/misuse.hpp"
#include "kestro/base/numbers.hpp"

namespace kestro::touch {

MomentumScroller::MomentumScroller(double offset, double min_offset, double max_offset) : offset_(offset) {
    set_bounds(min_offset, max_offset);
}

MomentumScroller MomentumScroller::with_params(double offset, double min_offset, double max_offset, double tau_ms,
                                               double stop_velocity, std::optional<double> snap) {
    MomentumScroller scroller(offset, min_offset, max_offset);
    require(tau_ms > 0.0 && stop_velocity >= 0.0, "tau_ms/stop_velocity invalid");
    scroller.tau_ms_ = tau_ms;
    scroller.stop_velocity_ = stop_velocity;
    scroller.snap_ = snap;
    return scroller;
}

void MomentumScroller::set_bounds(double min_offset, double max_offset) {
    require(min_offset <= max_offset, "max_offset < min_offset");
    min_offset_ = min_offset;
    max_offset_ = max_offset;
    // Moving to the current offset brings it inside the new bounds.
    move_to(offset_);
}

double MomentumScroller::drag_by(double delta) {
    move_to(offset_ + delta);
    return offset_;
}

bool MomentumScroller::fling(double velocity) {
    // A fling lets go of a held scroller, whereas set_velocity() alone leaves the hold in place.
    held = false;
    return set_velocity(velocity);
}

bool MomentumScroller::set_velocity(double velocity) {
    velocity_ = velocity;
    if (!is_fast_enough()) {
        come_to_rest();
    }
    return velocity_ != 0.0 && !held;
}

double MomentumScroller::tick(double dt) {
    if (!(dt > 0.0) || held || velocity_ == 0.0) {
        return offset_;
    }
    // The exact integral of the decay, so that the way does not depend on how time is cut into steps.
    const double decay = std::exp(-dt / tau_ms_);
    // With a constant of 1000 ms and 900 px/s, a step of 1000 ms covers about 569 px, and the
    // whole way tends to 900.
    const double target = offset_ + (1.0 - decay) * (tau_ms_ / 1000.0) * velocity_;
    move_to(target);
    velocity_ *= decay;
    // An offset that differs from its target was stopped by a bound, so the remaining velocity is
    // dropped.
    if (offset_ != target || !is_fast_enough()) {
        come_to_rest();
    }
    return offset_;
}

std::size_t MomentumScroller::settle(double dt, std::size_t max_steps) {
    std::size_t count = 0;
    // The step limit ends the loop even when dt is zero and the velocity cannot decay.
    for (; !held && is_fast_enough() && count < max_steps; ++count) {
        tick(dt);
    }
    return count;
}

bool MomentumScroller::is_fast_enough() const {
    return std::abs(velocity_) > stop_velocity_;
}

void MomentumScroller::move_to(double target) {
    // No later step could bring a NaN offset back.
    if (!std::isnan(target)) {
        offset_ = clamp_to(target, min_offset_, max_offset_);
    }
}

void MomentumScroller::come_to_rest() {
    velocity_ = 0.0;
    if (snap_ && *snap_ != 0.0) {
        // With a snap of 50, an offset of 130 goes to 150. The clamp still applies, so a maximum
        // of 140 would leave it at 140.
        move_to(std::round(offset_ / *snap_) * *snap_);
    }
}

}  // namespace kestro::touch
