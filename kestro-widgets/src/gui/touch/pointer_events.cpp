/*
 * Builds event sequences for taps, long presses, drags and pinches from a few numbers, without a
 * real device. Each begins with Down and ends with Up for its pointers, with times in ms counted
 * from t0, ready to be fed to a recognizer in order.
 */
#include "kestro/gui/touch/pointer_events.hpp"

#include <cmath>
#include <numbers>

#include "kestro/base/misuse.hpp"

namespace kestro::touch {
namespace {

using enum PointerKind;

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

double fraction(std::size_t step, std::size_t steps) {
    return static_cast<double>(step) / static_cast<double>(steps);
}

PointerEvent lifted(PointerEvent event, double t) {
    event.kind = Up;
    event.t = t;
    return event;
}

}  // namespace

std::vector<PointerEvent> tap_events(double x, double y, double t0, PointerId id, double duration) {
    return {{Down, id, x, y, t0}, {Up, id, x, y, t0 + duration}};
}

std::vector<PointerEvent> long_press_events(double x, double y, double t0, PointerId id, double duration) {
    // The pointer drifts about 2.2 px halfway through, as a finger does, and is lifted from there.
    const PointerEvent drift{Move, id, x + 2.0, y + 1.0, t0 + duration * 0.5};
    return {{Down, id, x, y, t0}, drift, lifted(drift, t0 + duration)};
}

std::vector<PointerEvent> drag_events(double x, double y, double dx, double dy, double t0, PointerId id,
                                      double duration, std::size_t steps) {
    std::vector<PointerEvent> events{{Down, id, x, y, t0}};
    // The Up takes the place of the last step: 6 steps over 180 ms give a Down, five moves 30 ms
    // apart and the Up. With 0 or 1 steps there are no moves.
    for (std::size_t step = 1; step < steps; ++step) {
        const double part = fraction(step, steps);
        events.push_back({Move, id, x + dx * part, y + dy * part, t0 + duration * part});
    }
    events.push_back({Up, id, x + dx, y + dy, t0 + duration});
    return events;
}

std::vector<PointerEvent> pinch_events(double cx, double cy, double t0, double spread0, double spread1,
                                       double rotation_deg, double duration, std::size_t steps) {
    // Zero steps would make fraction() divide zero by zero.
    require(steps >= 1, "steps must be >= 1");
    std::vector<PointerEvent> events;
    for (std::size_t step = 0; step <= steps; ++step) {
        const double part = fraction(step, steps);
        // The spread is the distance between the two pointers, which sit on opposite sides of the
        // centre, so each is half of it away.
        const double radius = (spread0 + (spread1 - spread0) * part) / 2.0;
        const double angle = rotation_deg * kRadiansPerDegree * part;
        const double dx = std::cos(angle) * radius;
        const double dy = std::sin(angle) * radius;
        const PointerKind kind = step == 0 ? Down : Move;
        events.push_back({kind, 1, cx - dx, cy - dy, t0 + duration * part});
        events.push_back({kind, 2, cx + dx, cy + dy, t0 + duration * part});
    }
    // The index is taken before the lifts are appended. The last two events are the final moves of
    // pointers 1 and 2, which are lifted in that order, 16 and 24 ms after the motion ends.
    const std::size_t last = events.size() - 1;
    events.push_back(lifted(events[last - 1], t0 + duration + 16.0));
    events.push_back(lifted(events[last], t0 + duration + 24.0));
    return events;
}

}  // namespace kestro::touch
