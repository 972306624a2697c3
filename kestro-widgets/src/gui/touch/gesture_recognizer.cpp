/*
 * Turns a stream of pointer events into taps, long presses, pans, swipes and pinches. Each pressed
 * pointer has a track of samples from its Down to its Up or Cancel, and two tracked pointers form
 * a pinch that silences single-pointer gestures. recognize() updates this state and yields at most
 * one gesture, which produce() then publishes. A long press needs no event, so tick() must be
 * called with the same clock as the events to report it while the pointer is still down.
 */
#include "kestro/gui/touch/gesture_recognizer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "kestro/base/numbers.hpp"

namespace kestro::touch {
namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

Vector operator-(Vector a, Vector b) {
    return {a.x - b.x, a.y - b.y};
}

double length(Vector v) {
    return std::hypot(v.x, v.y);
}

double angle(Vector v) {
    return std::atan2(v.y, v.x);
}

Vector midpoint(Vector a, Vector b) {
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
}

// Brings an angle into the range from -180 up to but not including 180: 190 becomes -170 and -190
// becomes 170. fmod keeps the sign of its argument, hence the extra turn for negative results.
double wrap_degrees(double degrees) {
    const double turn = std::fmod(degrees + 180.0, 360.0);
    return (turn < 0.0 ? turn + 360.0 : turn) - 180.0;
}

// Velocity between two samples in px per ms: 30 px in 20 ms gives 1.5. Times that do not increase
// give zero, which avoids a division by zero.
Vector slope(const PointerSample& first, const PointerSample& last) {
    if (!(first.t < last.t)) {
        return {};
    }
    const Vector way = last.position - first.position;
    return {way.x / (last.t - first.t), way.y / (last.t - first.t)};
}

/// A gesture of one pointer with only its place and time filled in.
Gesture gesture_at(GestureKind kind, PointerId id, const PointerSample& start, Vector position, double t) {
    return {.kind = kind, .pointers = {id}, .x = position.x, .y = position.y, .t = t, .duration = t - start.t};
}

void set_displacement(Gesture& gesture, Vector displacement) {
    gesture.dx = displacement.x;
    gesture.dy = displacement.y;
    gesture.distance = length(displacement);
}

}  // namespace

void GestureRecognizer::PointerTrack::add(const PointerEvent& event) {
    // This holds the latest time seen up to each sample, so it stays sorted even when events
    // arrive out of order, as the binary search in motion() requires. It must stay index for index
    // in step with samples.
    latest_times.push_back(samples.empty() ? event.t : max_skip_nan(latest_times.back(), event.t));
    samples.push_back({event.t, {event.x, event.y}});
    // Travel is the farthest distance from the press, so a pointer that wanders off and comes back
    // does not count as still. The new sample must be stored first, since displacement() reads it.
    travel = max_skip_nan(travel, length(displacement()));
}

Vector GestureRecognizer::PointerTrack::displacement() const {
    return position() - samples.front().position;
}

Gesture GestureRecognizer::PinchState::gesture(std::string_view phase, Vector position, double t) const {
    return {
        .kind = GestureKind::Pinch,
        .phase = phase,
        .pointers = {a, b},
        .x = position.x,
        .y = position.y,
        .t = t,
        .scale = last_scale,
        .rotation = last_rotation,
        .multi_touch = true,
    };
}

GestureRecognizer::GestureRecognizer(const GestureConfig& config) : config_(config) {
    if (const Result<> valid = config.validate(); !valid) {
        misuse("invalid GestureConfig: " + valid.error());
    }
}

std::vector<Gesture> GestureRecognizer::handle(const PointerEvent& event) {
    // The tracks and the pinch are already up to date when the callback in produce() runs.
    return produce(recognize(event));
}

std::vector<Gesture> GestureRecognizer::tick(double now) {
    // With a second pointer down, no long press can come from either.
    if (tracks_.size() != 1) {
        return {};
    }
    auto& [id, track] = *tracks_.begin();
    const PointerSample& start = track.samples.front();
    if (track.is_undecided() && now - start.t >= config_.long_press_ms && track.travel <= config_.tap_max_dist) {
        // The flag makes release() stay silent, so the same press is not reported again on
        // lifting.
        track.long_pressed = true;
        return produce(gesture_at(GestureKind::LongPress, id, start, track.position(), now));
    }
    return {};
}

bool GestureRecognizer::needs_tick() const {
    return !pinch_ && std::ranges::any_of(tracks_, [](const auto& entry) { return entry.second.is_undecided(); });
}

void GestureRecognizer::reset() {
    // The last gesture is kept; only pointers and pinch are forgotten.
    tracks_.clear();
    pinch_.reset();
}

std::map<PointerId, Vector> GestureRecognizer::positions() const {
    std::map<PointerId, Vector> all;
    for (const auto& [id, track] : tracks_) {
        all.emplace(id, track.position());
    }
    return all;
}

// Measures from the first to the last sample inside the time window: with a window of 100 ms and
// now at 200, samples from t = 100 on count. If fewer than two qualify, the last two samples are
// used whatever their age.
Vector GestureRecognizer::velocity(std::span<const PointerSample> samples, double now) const {
    if (samples.size() < 2) {
        return {};
    }
    const auto recent = [&](const PointerSample& sample) { return sample.t >= now - config_.velocity_window_ms; };
    const auto first = std::find_if(samples.begin(), samples.end(), recent);
    const auto end = std::find_if(samples.rbegin(), samples.rend(), recent).base();
    return end - first >= 2 ? slope(*first, *(end - 1)) : slope(samples[samples.size() - 2], samples.back());
}

std::optional<Gesture> GestureRecognizer::recognize(const PointerEvent& event) {
    if (event.kind == PointerKind::Down) {
        press(event);
        return std::nullopt;
    }
    const auto found = tracks_.find(event.id);
    // Events for a pointer without a track, such as a move before any Down, are ignored.
    if (found == tracks_.end()) {
        return std::nullopt;
    }
    PointerTrack& track = found->second;
    track.add(event);
    const bool moved = event.kind == PointerKind::Move;
    std::optional<Gesture> gesture;
    if (is_pinching(event.id)) {
        gesture = moved ? update_pinch(event.t) : end_pinch(event);
    } else if (!pinch_ && !track.pinched && event.kind != PointerKind::Cancel) {
        gesture = moved ? pan(event, track) : release(event, track);
    }
    // The track goes last, because release() and end_pinch() still need the tracks.
    if (!moved) {
        tracks_.erase(found);
    }
    return gesture;
}

void GestureRecognizer::press(const PointerEvent& event) {
    // A second Down for a pinching pointer drops the pinch without an "end" gesture. The pointer
    // then gets a new track, and a new pinch can start from the current positions.
    if (is_pinching(event.id)) {
        pinch_.reset();
    }
    PointerTrack track{.pan = {event.x, event.y}};
    track.add(event);
    tracks_.insert_or_assign(event.id, std::move(track));
    if (tracks_.size() == 2 && !pinch_) {
        const auto& [a, first] = *tracks_.begin();
        const auto& [b, second] = *tracks_.rbegin();
        const Vector line = second.position() - first.position();
        // The distance is kept to at least 1 because update_pinch() divides by it. The map is
        // ordered by id, so a is the lower id and the angle always runs from it to b.
        pinch_ = PinchState{a, b, max_skip_nan(length(line), 1.0), angle(line)};
    }
}

std::optional<Gesture> GestureRecognizer::pan(const PointerEvent& event, PointerTrack& track) {
    // Once past the tap distance, the pan goes on even if the pointer returns to its start.
    track.panning = track.panning || length(track.displacement()) > config_.tap_max_dist;
    if (!track.panning) {
        return std::nullopt;
    }
    // The step counts from the last reported position, which begins at the press. With a tap
    // distance of 10, moves to 6 and then 14 px give nothing and then one step of 14, so no way is
    // lost.
    const Vector step = track.position() - track.pan;
    track.pan = track.position();
    Gesture update = motion(GestureKind::Pan, event, track);
    update.phase = "update";
    update.step_dx = step.x;
    update.step_dy = step.y;
    return update;
}

std::optional<Gesture> GestureRecognizer::release(const PointerEvent& event, const PointerTrack& track) const {
    if (track.long_pressed) {
        return std::nullopt;
    }
    // The swipe is tried first; a release too short or too slow for it can still be a long press
    // or a tap.
    Gesture swipe = motion(GestureKind::Swipe, event, track);
    if (swipe.distance >= config_.swipe_min_dist && swipe.speed() >= config_.swipe_min_velocity) {
        return swipe;
    }
    const bool stayed = swipe.distance <= config_.tap_max_dist && track.travel <= config_.tap_max_dist;
    Gesture still = gesture_at(GestureKind::LongPress, event.id, track.samples.front(), track.position(), event.t);
    // This reports a long press that no tick() announced before the pointer was lifted.
    if (stayed && still.duration >= config_.long_press_ms) {
        return still;
    }
    if (stayed && still.duration <= config_.tap_max_ms) {
        still.kind = GestureKind::Tap;
        set_displacement(still, track.displacement());
        return still;
    }
    return std::nullopt;
}

Gesture GestureRecognizer::motion(GestureKind kind, const PointerEvent& event, const PointerTrack& track) const {
    // Skipping what lies before the window keeps a long pan from rescanning its samples at every move.
    const double window_start = event.t - config_.velocity_window_ms;
    const std::vector<double>& times = track.latest_times;
    // The search stops two samples before the end, so velocity() has two to fall back on; Down and
    // the current event ensure that there are two. A sample is never later than its running
    // maximum, so each one skipped lies before the window.
    const auto first =
        std::partition_point(times.begin(), times.end() - 2, [=](double t) { return !(t >= window_start); });
    const Vector speed = velocity({track.samples.begin() + (first - times.begin()), track.samples.end()}, event.t);

    Gesture gesture = gesture_at(kind, event.id, track.samples.front(), track.position(), event.t);
    set_displacement(gesture, track.displacement());
    gesture.vx = speed.x;
    gesture.vy = speed.y;
    gesture.direction = direction_name(gesture.dx, gesture.dy);
    gesture.cardinal = cardinal_name(gesture.dx, gesture.dy);
    return gesture;
}

bool GestureRecognizer::is_pinching(PointerId id) const {
    return pinch_ && (id == pinch_->a || id == pinch_->b);
}

Gesture GestureRecognizer::update_pinch(double t) {
    const Vector a = tracks_.at(pinch_->a).position();
    const Vector b = tracks_.at(pinch_->b).position();
    // Scale and rotation are measured from the start of the pinch, not from the last update: 80 px
    // opened to 140 gives 1.75.
    pinch_->last_scale = length(b - a) / pinch_->start_distance;
    pinch_->last_rotation = wrap_degrees((angle(b - a) - pinch_->start_angle) * kDegreesPerRadian);
    return pinch_->gesture("update", midpoint(a, b), t);
}

Gesture GestureRecognizer::end_pinch(const PointerEvent& event) {
    // Taking the pinch out first frees the recognizer for a new one when another pointer comes
    // down.
    const PinchState pinch = *std::exchange(pinch_, std::nullopt);
    PointerTrack& partner = tracks_.at(event.id == pinch.a ? pinch.b : pinch.a);
    // Without this mark, lifting the remaining pointer could be read as a tap or swipe.
    partner.pinched = true;
    const Vector own{event.x, event.y};
    // Scale and rotation are those of the last update; only the position comes from this event. An
    // Up gives the midpoint, a Cancel the pointer's own place.
    return pinch.gesture("end", event.kind == PointerKind::Up ? midpoint(own, partner.position()) : own, event.t);
}

std::vector<Gesture> GestureRecognizer::produce(std::optional<Gesture> gesture) {
    std::vector<Gesture> produced;
    if (gesture) {
        // The callback runs before last_ is replaced, so last() still gives the previous gesture
        // inside it.
        on_gesture(*gesture);
        last_ = gesture;
        produced.push_back(std::move(*gesture));
    }
    return produced;
}

}  // namespace kestro::touch
