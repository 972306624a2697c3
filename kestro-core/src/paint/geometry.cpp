/*
 * Converts values to fractions and fractions to pixel lengths, and tests whether a pixel's centre
 * lies in a rounded rectangle.
 */
#include "kestro/paint/geometry.hpp"

#include <algorithm>
#include <cmath>

#include "kestro/base/numbers.hpp"

namespace kestro {

double value_fraction(double value, double min, double max) {
    // An empty or reversed range gives 0 instead of a division by zero; 15 in the range 10 to 30
    // gives 0.25.
    return max > min ? clamp_to((value - min) / (max - min), 0.0, 1.0) : 0.0;
}

int fraction_px(int length, double fraction) {
    return round_to<int>(clamp_to(fraction, 0.0, 1.0) * length);
}

bool in_rounded_rect(int x, int y, const Rect& rect, int radius) {
    if (rect.width < 1 || rect.height < 1) {
        return false;
    }
    const float half_width = static_cast<float>(rect.width) / 2;
    const float half_height = static_cast<float>(rect.height) / 2;
    const float corner = std::max(std::min({static_cast<float>(radius), half_width, half_height}), 0.0F);

    // How far the pixel lies beyond the corner circles' centres, along one axis.
    const auto beyond = [corner](int pixel, int origin, float half_size) {
        const float offset = static_cast<float>(pixel) + 0.5F - (static_cast<float>(origin) + half_size);
        // For width 100 and radius 10, pixel 0 gives 10 - 50 + 49.5 = 9.5. Between the corner
        // centres the result is 0, so only the other axis counts.
        return std::max(corner - half_size + std::abs(offset), 0.0F);
    };
    const float dx = beyond(x, rect.x, half_width);
    const float dy = beyond(y, rect.y, half_height);
    return corner >= std::sqrt(dx * dx + dy * dy);
}

}  // namespace kestro
