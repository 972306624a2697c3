// Premultiplied pixels: making them, laying them out for the server and blending them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "kestro/paint/rendered_shape.hpp"

namespace kestro {

/// 0xAARRGGBB, with no colour channel above the alpha.
using PackedArgb = std::uint32_t;

/// Takes the backdrop that the shape was rendered over out of its pixels again.
std::vector<PackedArgb> premultiply_shape(const RenderedShape& shape, Rgb backdrop);

/// `dst` must hold four bytes for each pixel.
void argb_to_server_bytes(std::span<std::uint8_t> dst, std::span<const PackedArgb> src, bool lsb_first);

/// Blends as many pixels as the shorter list has, and clears their top bytes. Uses AVX2 where the processor has it
/// and `simd_enabled` allows it.
void blend_over_rgb(std::span<PackedRgb> dst, std::span<const PackedArgb> src);

/// The same pixels, one at a time.
void blend_over_rgb_scalar(std::span<PackedRgb> dst, std::span<const PackedArgb> src);

}  // namespace kestro
