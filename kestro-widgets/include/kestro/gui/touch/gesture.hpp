// A recognized gesture, and the thresholds that decide it. Units are pixels and milliseconds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/result.hpp"
#include "kestro/gui/touch/pointer_events.hpp"

namespace kestro::touch {

struct GestureConfig {
    double tap_max_ms = 300.0;
    double tap_max_dist = 10.0;  ///< also for a long press; a pan begins beyond it
    double long_press_ms = 500.0;
    double swipe_min_dist = 48.0;
    double swipe_min_velocity = 0.3;
    double velocity_window_ms = 100.0;  ///< how far back a velocity is measured

    [[nodiscard]] Result<> validate() const;
};

enum class GestureKind { Tap, LongPress, Pan, Swipe, Pinch };

/// A field that means nothing for the kind keeps its default.
struct Gesture {
    GestureKind kind = GestureKind::Tap;
    std::string_view phase = "end";  ///< or "update"
    std::vector<PointerId> pointers;
    double x = 0.0;
    double y = 0.0;
    double t = 0.0;
    double duration = 0.0;  ///< since the pointer went down
    double dx = 0.0;        ///< from where it went down
    double dy = 0.0;
    double distance = 0.0;
    double step_dx = 0.0;  ///< since the previous update of a pan
    double step_dy = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    std::string_view direction = "none";
    std::string_view cardinal = "none";
    double scale = 1.0;
    double rotation = 0.0;  ///< degrees clockwise, from -180 up to 180
    bool multi_touch = false;

    double speed() const;

    /// One line for display, such as "swipe right 181px 1.01px/ms".
    std::string describe() const;
};

/// The nearest of eight directions, such as "left" or "down-right"; "none" without movement.
std::string_view direction_name(double dx, double dy);

/// The nearest of four; an exact diagonal counts as horizontal.
std::string_view cardinal_name(double dx, double dy);

}  // namespace kestro::touch
