/*
 * Blends two colours channel by channel, with the amount held between 0 and 1: from 0 to 200 at
 * 0.25 gives 50.
 */
#include "kestro/style/rgb.hpp"

#include "kestro/base/numbers.hpp"

namespace kestro {

Rgb Rgb::mix(Rgb other, float amount) const {
    const float t = clamp_to(amount, 0.0F, 1.0F);
    const auto blend = [t](int from, int to) {
        return round_to<int>(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
    };
    return {blend(r, other.r), blend(g, other.g), blend(b, other.b)};
}

}  // namespace kestro
