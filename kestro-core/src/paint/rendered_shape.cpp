/*
 * Holds the pixels and coverage mask of one image in buffers that are taken from the pools on
 * construction and handed back on destruction.
 */
#include "kestro/paint/rendered_shape.hpp"

#include <utility>

#include "kestro/base/misuse.hpp"
#include "kestro/paint/buffer_pools.hpp"

#include "paint/raster.hpp"

namespace kestro {

RenderedShape::RenderedShape(int image_width, int image_height, int margin, PackedRgb backdrop)
    : width(image_width), height(image_height), pad(margin) {
    // The size is checked before the pixel count is formed or a buffer is taken.
    require(can_rasterize(width, height), "image is too large to rasterise");
    const std::size_t count = static_cast<std::size_t>(width) * height;
    pixels = take_pixels(count);
    pixels.resize(count);
    fill_pixels(pixels, backdrop);
    mask = take_mask(count);
    mask.resize(count);
}

RenderedShape::~RenderedShape() {
    give_pixels(std::move(pixels));
    give_mask(std::move(mask));
}

}  // namespace kestro
