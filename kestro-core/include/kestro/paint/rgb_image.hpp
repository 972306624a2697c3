// An opaque image in memory.
#pragma once

#include <cstdint>
#include <vector>

namespace kestro {

struct RgbImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> pixels;  ///< red, green and blue for each pixel, row by row

    bool operator==(const RgbImage&) const = default;
};

}  // namespace kestro
