/*
 * Moves a number from a start to a target over an optional delay and one or more cycles, reporting
 * values through on_update. A tick advances the clock and then shows an interpolated value, or
 * hands over to finish once the cycles have run. Finishing, and cancelling with a jump, show the
 * end value while the tween is still active and only then end it. Retargeting makes a single new
 * run from the current value.
 */
#include "kestro/gui/animation/tween.hpp"

#include <cmath>
#include <utility>

#include "kestro/base/numbers.hpp"

namespace kestro::animation {

Tween::Tween(double from, double to, double duration) : from_(from), to_(to), value_(from), cycle_duration_(duration) {
    require(is_time_span(duration), "duration must be finite >= 0");
    easing(kDefaultEasing);
}

Tween& Tween::delay(double seconds) {
    require(is_time_span(seconds), "assertion failed: delay.is_finite() && delay >= 0.0");
    delay_ = seconds;
    return *this;
}

Tween& Tween::label(std::string text) {
    label_ = std::move(text);
    return *this;
}

Tween& Tween::easing(std::string_view name) {
    const Result<Easing> curve = parse_easing(name);
    if (!curve) {
        misuse("unknown easing: " + curve.error());
    }
    curve_ = *curve;
    easing_ = name;
    return *this;
}

Tween& Tween::repeat(std::optional<std::uint32_t> count) {
    require(count != 0U, "repeat must be >= 1 or None (forever)");
    repeat_ = count;
    return *this;
}

Tween& Tween::alternate(bool enabled) {
    alternate_ = enabled;
    return *this;
}

double Tween::progress() const {
    // Without length the division below would have no meaning, so the state alone decides.
    if (cycle_duration_ == 0.0) {
        return state() == TweenState::Finished ? 1.0 : 0.0;
    }
    const double time = max_skip_nan(elapsed() - delay_, 0.0);
    // Limited repeats measure the whole run, endless ones just the current cycle: 3 s into 2 s
    // cycles is 0.75 for two repeats and 0.5 for endless ones.
    return repeat_ ? clamp_to(time / cycles_duration(), 0.0, 1.0) : std::fmod(time / cycle_duration_, 1.0);
}

void Tween::tick(double dt) {
    require(is_time_span(dt), "dt must be finite >= 0");
    if (!advance(dt) || elapsed() < delay_) {
        return;
    }
    const double time = elapsed() - delay_;
    if (time >= cycles_duration()) {
        finish();
    } else {
        show(value_at(time));
    }
}

void Tween::finish() {
    if (is_active()) {
        show(end_value());
    }
    if (end(TweenState::Finished)) {
        on_complete();
    }
}

void Tween::cancel(bool jump) {
    if (jump && is_active()) {
        show(end_value());
    }
    if (end(TweenState::Cancelled)) {
        on_cancel();
    }
}

void Tween::reverse(std::optional<double> duration) {
    // By default the way back takes as long as the part already covered: a 2 s cycle at progress
    // 0.25 returns in 0.5 s.
    retarget(from_, duration.value_or(cycle_duration_ * progress()));
}

void Tween::retarget(double to, double duration, std::optional<std::string_view> easing_name) {
    require(is_time_span(duration), "assertion failed: duration.is_finite() && duration >= 0.0");
    if (easing_name) {
        easing(*easing_name);
    }
    // Starting from the value last shown avoids a jump. The curve stays unless a new name was
    // given.
    from_ = value_;
    to_ = to;
    cycle_duration_ = duration;
    delay(0.0).repeat(1).alternate(false);
    rewind();
}

double Tween::cycles_duration() const {
    if (repeat_) {
        return *repeat_ * cycle_duration_;
    }
    // Cycles without length are over at once, however many there are.
    return cycle_duration_ == 0.0 ? 0.0 : kInfinity;
}

double Tween::end_value() const {
    // An even number of alternating cycles ends back at the start.
    return alternate_ && repeat_ && *repeat_ % 2 == 0 ? from_ : to_;
}

double Tween::value_at(double time) const {
    // With 2 s cycles, time 5 falls in cycle 2 at phase 0.5. The length cannot be 0 here, since
    // tick then goes to finish.
    const double cycle = std::floor(time / cycle_duration_);
    const double phase = (time - cycle_duration_ * cycle) / cycle_duration_;
    const bool backwards = alternate_ && saturate_cast<std::int64_t>(cycle) % 2 == 1;
    return from_ + (to_ - from_) * curve_(backwards ? 1.0 - phase : phase);
}

void Tween::show(double value) {
    value_ = value;
    on_update(value);
}

}  // namespace kestro::animation
