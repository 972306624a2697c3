#include "kestro/paint/blend.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "kestro/base/env.hpp"
#include "kestro/base/misuse.hpp"

#include "paint/raster.hpp"

namespace kestro {
namespace {

constexpr std::uint32_t kAlphaBits = 0xFF000000;

PackedArgb premultiply(PackedRgb pixel, int alpha, Rgb backdrop) {
    if (alpha == 0 || alpha == kOpaque) {
        return alpha == 0 ? 0 : kAlphaBits | pixel;
    }
    const auto own_share = [alpha](int channel, int behind) {
        return clamp_to(channel - (behind * (255 - alpha) + 127) / 255, 0, alpha);
    };
    const Rgb color = Rgb::from_u32(pixel);
    const Rgb own{own_share(color.r, backdrop.r), own_share(color.g, backdrop.g), own_share(color.b, backdrop.b)};
    return static_cast<PackedArgb>(alpha) << 24 | own.to_u32();
}

PackedRgb blend_pixel(PackedRgb dst, PackedArgb src) {
    const int rest = 255 - static_cast<int>(src >> 24);
    if (rest == 255) {
        return dst & ~kAlphaBits;
    }
    const Rgb over = Rgb::from_u32(src);
    const Rgb under = Rgb::from_u32(dst);
    return Rgb{over.r + under.r * rest / 255, over.g + under.g * rest / 255, over.b + under.b * rest / 255}.to_u32();
}

#if defined(__x86_64__)

/// channel * rest / 255 in each 16-bit lane, rounded down.
[[gnu::target("avx2")]] __m256i scale_channels(__m256i channels, __m256i rest) {
    const __m256i product = _mm256_mullo_epi16(channels, rest);
    return _mm256_mulhi_epu16(_mm256_add_epi16(product, _mm256_set1_epi16(1)), _mm256_set1_epi16(257));
}

[[gnu::target("avx2")]] __m256i blend_block(__m256i dst, __m256i src) {
    const __m256i low_bytes = _mm256_set1_epi16(0xFF);
    const __m256i alpha = _mm256_srli_epi32(src, 24);
    // Both lanes of a pixel hold 255 - alpha.
    const __m256i rest = _mm256_xor_si256(_mm256_or_si256(alpha, _mm256_slli_epi32(alpha, 16)), low_bytes);
    const __m256i red_blue = scale_channels(_mm256_and_si256(dst, low_bytes), rest);
    const __m256i green = _mm256_slli_epi16(scale_channels(_mm256_srli_epi16(dst, 8), rest), 8);
    const __m256i visible = _mm256_andnot_si256(_mm256_cmpeq_epi32(alpha, _mm256_setzero_si256()), src);
    return _mm256_adds_epu8(visible, _mm256_or_si256(red_blue, green));
}

/// Blends whole blocks of eight pixels, and returns how many pixels that was. Blocks that are all opaque are
/// copied, and those that are all clear are only read, unless the top bytes below them need clearing.
[[gnu::target("avx2")]] std::size_t blend_blocks(PackedRgb* dst, const PackedArgb* src, std::size_t count) {
    constexpr std::size_t kBlock = 8;
    const __m256i alpha_bits = _mm256_set1_epi32(static_cast<int>(kAlphaBits));
    std::size_t done = 0;
    for (; count - done >= kBlock; done += kBlock) {
        auto* const target = reinterpret_cast<__m256i*>(dst + done);
        __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + done));
        if (const bool opaque = _mm256_testc_si256(block, alpha_bits) != 0; !opaque) {
            const __m256i under = _mm256_loadu_si256(target);
            if (_mm256_testz_si256(block, alpha_bits) != 0) {
                // Clear: only top bytes that are not zero yet need a store.
                if (_mm256_testz_si256(under, alpha_bits) == 0) {
                    _mm256_storeu_si256(target, _mm256_andnot_si256(alpha_bits, under));
                }
                continue;
            }
            block = blend_block(under, block);
        }
        _mm256_storeu_si256(target, _mm256_andnot_si256(alpha_bits, block));
    }
    return done;
}

#endif

}  // namespace

std::vector<PackedArgb> premultiply_shape(const RenderedShape& shape, Rgb backdrop) {
    const Rgb clamped = Rgb::from_u32(backdrop.to_u32());
    std::vector<PackedArgb> argb(std::min(shape.pixels.size(), shape.mask.size()));
    for (std::size_t i = 0; i < argb.size(); ++i) {
        argb[i] = premultiply(shape.pixels[i], shape.mask[i], clamped);
    }
    return argb;
}

void argb_to_server_bytes(std::span<std::uint8_t> dst, std::span<const PackedArgb> src, bool lsb_first) {
    require(dst.size() >= src.size_bytes(), "dst must hold 4 bytes for each pixel");
    const bool native = lsb_first == (std::endian::native == std::endian::little);
    std::uint8_t* out = dst.data();
    for (const PackedArgb pixel : src) {
        const PackedArgb ordered = native ? pixel : std::byteswap(pixel);
        std::memcpy(out, &ordered, sizeof ordered);
        out += sizeof ordered;
    }
}

void blend_over_rgb(std::span<PackedRgb> dst, std::span<const PackedArgb> src) {
    std::size_t done = 0;
#if defined(__x86_64__)
    if (simd_enabled() && __builtin_cpu_supports("avx2")) {
        done = blend_blocks(dst.data(), src.data(), std::min(dst.size(), src.size()));
    }
#endif
    blend_over_rgb_scalar(dst.subspan(done), src.subspan(done));
}

void blend_over_rgb_scalar(std::span<PackedRgb> dst, std::span<const PackedArgb> src) {
    for (std::size_t i = 0; i < std::min(dst.size(), src.size()); ++i) {
        dst[i] = blend_pixel(dst[i], src[i]);
    }
}

}  // namespace kestro
