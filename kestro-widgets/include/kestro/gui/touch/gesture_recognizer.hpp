// From pointer events to taps, long presses, pans, swipes and pinches. Every time comes in with the events.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "kestro/base/callback.hpp"
#include "kestro/gui/touch/gesture.hpp"
#include "kestro/gui/touch/pointer_events.hpp"

namespace kestro::touch {

/// A position, a displacement or a velocity.
struct Vector {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Vector&) const = default;
};

struct PointerSample {
    double t = 0.0;
    Vector position;
};

class GestureRecognizer {
public:
    /// A configuration that does not validate is misuse.
    explicit GestureRecognizer(const GestureConfig& config);
    static GestureRecognizer with_defaults() { return GestureRecognizer(GestureConfig{}); }

    Callback<void(const Gesture&)> on_gesture;

    /// Gives one gesture at most. A pan has no end of its own: a long, fast one ends in a swipe.
    std::vector<Gesture> handle(const PointerEvent& event);

    /// Fires the long press of a pointer that is still down; its release then gives nothing.
    std::vector<Gesture> tick(double now);

    /// Whether a tap or a long press may still come.
    bool needs_tick() const;

    /// Forgets every pointer without a gesture.
    void reset();

    /// Of the pointers that are down.
    std::map<PointerId, Vector> positions() const;

    /// Pixels per millisecond over the configured window, or between the last two samples when the window holds
    /// fewer. Zero when no time has passed between them.
    Vector velocity(std::span<const PointerSample> samples, double now) const;

    const std::optional<Gesture>& last() const { return last_; }

private:
    struct PointerTrack {
        std::vector<PointerSample> samples;
        /// The latest time up to each sample. It is sorted, and so can be searched, even if the events were not.
        std::vector<double> latest_times;
        double travel = 0.0;  ///< the farthest that it has been from its start
        Vector pan;           ///< the position at the previous pan update
        bool panning = false;
        bool long_pressed = false;
        bool pinched = false;  ///< left over from a pinch, and silent from then on

        void add(const PointerEvent& event);
        Vector position() const { return samples.back().position; }
        Vector displacement() const;
        bool is_undecided() const { return !panning && !long_pressed && !pinched; }
    };

    struct PinchState {
        PointerId a = 0;
        PointerId b = 0;
        double start_distance = 1.0;
        double start_angle = 0.0;
        double last_scale = 1.0;
        double last_rotation = 0.0;

        Gesture gesture(std::string_view phase, Vector position, double t) const;
    };

    std::optional<Gesture> recognize(const PointerEvent& event);
    void press(const PointerEvent& event);
    std::optional<Gesture> pan(const PointerEvent& event, PointerTrack& track);
    std::optional<Gesture> release(const PointerEvent& event, const PointerTrack& track) const;
    Gesture motion(GestureKind kind, const PointerEvent& event, const PointerTrack& track) const;

    bool is_pinching(PointerId id) const;
    Gesture update_pinch(double t);
    Gesture end_pinch(const PointerEvent& event);

    std::vector<Gesture> produce(std::optional<Gesture> gesture);

    GestureConfig config_;
    std::map<PointerId, PointerTrack> tracks_;
    std::optional<PinchState> pinch_;  ///< both of its pointers have a track
    std::optional<Gesture> last_;
};

}  // namespace kestro::touch
