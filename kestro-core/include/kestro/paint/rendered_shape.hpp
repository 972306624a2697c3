// The image that a rasteriser makes.
#pragma once

#include <cstdint>
#include <vector>

#include "kestro/style/rgb.hpp"

namespace kestro {

/// Its lists go back to the buffer pools when it is destroyed.
struct RenderedShape {
    std::vector<PackedRgb> pixels;   ///< row by row, already composited over the backdrop
    std::vector<std::uint8_t> mask;  ///< coverage, from 0 (backdrop only) to 255 (opaque)
    int width = 0;                   ///< with the margins
    int height = 0;
    int pad = 0;  ///< the margin on each side of the shape

    RenderedShape() = default;
    /// Filled with the backdrop, and covering nothing. A size that `can_rasterize` refuses is misuse.
    RenderedShape(int image_width, int image_height, int margin, PackedRgb backdrop);
    RenderedShape(const RenderedShape&) = default;
    RenderedShape(RenderedShape&&) = default;
    RenderedShape& operator=(const RenderedShape&) = default;
    RenderedShape& operator=(RenderedShape&&) = default;
    ~RenderedShape();
};

/// Whether an image of this size is worth its memory. The limits lie well above the largest window.
constexpr bool can_rasterize(std::int64_t width, std::int64_t height) {
    constexpr std::int64_t kMaxSide = 16'384;
    constexpr std::int64_t kMaxPixels = 64 << 20;
    return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

}  // namespace kestro
