// A scroll offset that glides on after a fling. Offsets are pixels, velocities pixels per second and time steps
// milliseconds.
#pragma once

#include <cstddef>
#include <optional>

namespace kestro::touch {

class MomentumScroller {
public:
    MomentumScroller(double offset, double min_offset, double max_offset);

    /// The velocity decays with the time constant `tau_ms` until it is down to `stop_velocity` or a bound is hit;
    /// the offset then moves to the nearest multiple of `snap`.
    static MomentumScroller with_params(double offset, double min_offset, double max_offset, double tau_ms,
                                        double stop_velocity, std::optional<double> snap);

    /// Set while a finger is on the content: time stands still, and the velocity is kept.
    bool held = false;

    void set_bounds(double min_offset, double max_offset);

    /// Returns the new offset.
    double drag_by(double delta);

    /// Lets go of the content; returns whether it now moves.
    bool fling(double velocity);

    /// Like `fling`, but held content stays held.
    bool set_velocity(double velocity);

    /// Returns the new offset. A step that is not positive does nothing.
    double tick(double dt);

    /// Ticks until the content rests; returns the number of ticks.
    std::size_t settle(double dt, std::size_t max_steps);

    double offset() const { return offset_; }
    double velocity() const { return velocity_; }

private:
    bool is_fast_enough() const;
    void move_to(double target);
    void come_to_rest();

    double min_offset_ = 0.0;
    double max_offset_ = 0.0;
    double tau_ms_ = 325.0;
    double stop_velocity_ = 12.0;
    std::optional<double> snap_;
    double offset_;
    double velocity_ = 0.0;
};

}  // namespace kestro::touch
