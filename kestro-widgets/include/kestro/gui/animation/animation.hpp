// The interface through which animations of any kind are driven. All times are in seconds.
#pragma once

namespace kestro::animation {

class Animation {
public:
    virtual ~Animation() = default;

    virtual void tick(double dt) = 0;

    /// Completes at once, showing the end state.
    virtual void finish() = 0;

    /// Stops; with `jump` it shows the end state first.
    virtual void cancel(bool jump) = 0;

    /// The whole running time: never negative or NaN, and infinite for an endless animation.
    virtual double duration() const = 0;

    /// Whether it is to be finished at once while the user prefers reduced motion.
    virtual bool respects_reduced_motion() const = 0;

    /// True from construction until it has finished or been cancelled.
    virtual bool is_active() const = 0;
};

enum class TweenState { Idle, Running, Paused, Finished, Cancelled };

/// The life cycle that tweens and timelines share.
class PausableAnimation : public Animation {
public:
    TweenState state() const { return state_; }
    bool is_active() const override { return state_ < TweenState::Finished; }

    /// Ticks are ignored until `resume`.
    void pause();
    void resume();

    /// Turn it off for motion that carries meaning.
    void set_respects_reduced_motion(bool respects) { respects_reduced_motion_ = respects; }
    bool respects_reduced_motion() const override { return respects_reduced_motion_; }

    /// The time that ticks have brought since the start.
    double elapsed() const { return elapsed_; }

protected:
    /// Runs the clock on; false, and nothing changes, when the animation is paused or over.
    bool advance(double dt);

    /// Enters a final state; false when a callback has ended the animation already.
    bool end(TweenState outcome);

    /// Sets the clock back, and revives an animation that is over.
    void rewind();

private:
    double elapsed_ = 0.0;
    TweenState state_ = TweenState::Idle;
    TweenState resume_state_ = TweenState::Idle;
    bool respects_reduced_motion_ = true;
};

/// Whether a number can serve as a duration or a time step: finite and not negative.
bool is_time_span(double seconds);

}  // namespace kestro::animation
