/*
 * Checks the recognizer's thresholds, turns gestures into short texts and names the direction of a
 * displacement. Directions use screen axes, with y growing downwards. There are two namings, one
 * with eight sectors and one with four, and both answer "none" for no movement.
 */
#include "kestro/gui/touch/gesture.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"

namespace kestro::touch {

Result<> GestureConfig::validate() const {
    const std::pair<std::string_view, double> fields[] = {
        {"tap_max_ms", tap_max_ms},
        {"tap_max_dist", tap_max_dist},
        {"long_press_ms", long_press_ms},
        {"swipe_min_dist", swipe_min_dist},
        {"swipe_min_velocity", swipe_min_velocity},
        {"velocity_window_ms", velocity_window_ms},
    };
    for (const auto& [name, value] : fields) {
        if (value <= 0.0) {
            return failure(fmt::format("{} must be positive", name));
        }
    }
    // Keeping the two limits apart means that no still press is both a tap and a long press; a
    // duration between them is neither.
    if (tap_max_ms >= long_press_ms) {
        return failure("long_press_ms must exceed tap_max_ms");
    }
    return {};
}

double Gesture::speed() const {
    return std::hypot(vx, vy);
}

std::string Gesture::describe() const {
    switch (kind) {
        case GestureKind::Pan: return fmt::format("pan dx={} dy={}", format_fixed(dx, 0), format_fixed(dy, 0));
        case GestureKind::Swipe:
            return fmt::format("swipe {} {}px {}px/ms", direction, format_fixed(distance, 0), format_fixed(speed(), 2));
        case GestureKind::Pinch:
            return fmt::format("pinch scale={} rot={}deg {} (placeholder)", format_fixed(scale, 2),
                               format_fixed(rotation, 0), phase);
        case GestureKind::Tap:
        case GestureKind::LongPress: break;
    }
    const std::string_view name = kind == GestureKind::Tap ? "tap" : "long_press";
    return fmt::format("{} @{},{}", name, format_fixed(x, 0), format_fixed(y, 0));
}

std::string_view direction_name(double dx, double dy) {
    constexpr std::array<std::string_view, 8> kClockwise{
        "right", "down-right", "down", "down-left", "left", "up-left", "up", "up-right",
    };
    if (dx == 0.0 && dy == 0.0) {
        return "none";
    }
    // With y pointing down, growing angles run clockwise, as the table does. Rounding centres each
    // 45 degree sector on its direction and gives -4 to 4, which floor_mod folds into 0 to 7. For
    // (10, -10) the angle is -45 degrees, so -1 becomes 7, "up-right".
    const int eighths = round_to<int>(std::atan2(dy, dx) / (std::numbers::pi / 4.0));
    return kClockwise[static_cast<std::size_t>(floor_mod(eighths, 8))];
}

std::string_view cardinal_name(double dx, double dy) {
    if (dx == 0.0 && dy == 0.0) {
        return "none";
    }
    // A tie goes to the horizontal axis, so (10, -10) is "right".
    if (std::abs(dx) >= std::abs(dy)) {
        return dx > 0.0 ? "right" : "left";
    }
    return dy > 0.0 ? "down" : "up";
}

}  // namespace kestro::touch
