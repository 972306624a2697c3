// Measures of a captured picture, for telling whether something was drawn and whether it changed.
#pragma once

#include <cstdint>

#include "kestro/paint/rgb_image.hpp"

namespace kestro {

struct LumaStats {
    std::uint64_t outliers = 0;  ///< pixels more than 10 away from the most frequent luma
    std::uint64_t pixels = 0;
    double mode_share = 0.0;  ///< the percentage of pixels that have the most frequent luma
};

/// The number of pixels that differ visibly, or -1 when the sizes differ.
std::int64_t compare_rgb_images(const RgbImage& a, const RgbImage& b);

LumaStats luma_statistics(const RgbImage& image);

/// Pixels with a channel below 250.
std::uint64_t count_non_white(const RgbImage& image);

/// At most 1,000,000.
std::uint64_t count_distinct_colours(const RgbImage& image);

}  // namespace kestro
