// The pixel arithmetic that the rasterisers share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "kestro/base/numbers.hpp"
#include "kestro/style/rgb.hpp"

namespace kestro {

inline constexpr std::uint8_t kOpaque = 255;

struct CoveredPixel {
    PackedRgb color = 0;
    std::uint8_t coverage = 0;
};

constexpr float clamp_unit(float value) {
    return clamp_to(value, 0.0F, 1.0F);
}

constexpr float pixel_center(int index) {
    return static_cast<float>(index) + 0.5F;
}

inline std::uint8_t coverage_byte(float coverage) {
    return round_to<std::uint8_t>(255 * coverage);
}

/// Fills in blocks of a fixed size, which g++ -O2 turns into vector stores; a plain loop it does not.
inline void fill_pixels(std::span<PackedRgb> pixels, PackedRgb color) {
    constexpr std::size_t kBlock = 8;
    for (; pixels.size() >= kBlock; pixels = pixels.subspan(kBlock)) {
        std::fill_n(pixels.data(), kBlock, color);
    }
    std::ranges::fill(pixels, color);
}

}  // namespace kestro
