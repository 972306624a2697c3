// Pointer events, and made-up sequences of them for demonstrations and tests. Positions are pixels with y growing
// downwards; times are milliseconds on any monotonic scale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kestro::touch {

using PointerId = std::uint64_t;

enum class PointerKind { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerKind kind = PointerKind::Down;
    PointerId id = 0;
    double x = 0.0;
    double y = 0.0;
    double t = 0.0;

    // For the application: the recognizer reads none of these.
    std::optional<double> pressure;
    std::optional<double> tilt_x;
    std::optional<double> tilt_y;
    std::uint8_t button = 1;
    std::uint8_t modifiers = 0;
};

std::vector<PointerEvent> tap_events(double x, double y, double t0, PointerId id, double duration);

/// The pointer drifts by two pixels, as a finger does.
std::vector<PointerEvent> long_press_events(double x, double y, double t0, PointerId id, double duration);

/// A straight line at constant speed, of which the last step is the release.
std::vector<PointerEvent> drag_events(double x, double y, double dx, double dy, double t0, PointerId id,
                                      double duration, std::size_t steps);

/// Pointers 1 and 2 start level on either side of the centre, `spread0` apart, and lift one after the other.
std::vector<PointerEvent> pinch_events(double cx, double cy, double t0, double spread0, double spread1,
                                       double rotation_deg, double duration, std::size_t steps);

}  // namespace kestro::touch
