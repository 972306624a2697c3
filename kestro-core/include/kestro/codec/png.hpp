// PNG images in memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/result.hpp"

namespace kestro {

struct PrintImage {
    std::vector<std::uint8_t> rgb;  ///< red, green and blue for each pixel, row by row
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    bool operator==(const PrintImage&) const = default;
};

/// Reads 8- and 16-bit images that are not interlaced, of up to 128 Mi pixels, and lays transparency over white.
/// Checksums are not verified.
[[nodiscard]] Result<PrintImage> decode_png(std::string_view png);

/// 8-bit RGB, neither filtered nor compressed.
[[nodiscard]] Result<std::string> encode_png_rgb(std::uint32_t width, std::uint32_t height,
                                                 std::span<const std::uint8_t> rgb);

/// Appends the length, the four-letter type, the data and their checksum.
void write_png_chunk(std::string& out, std::string_view type, std::string_view data);
inline void png_chunk(std::string& out, std::string_view type, std::string_view data) {
    write_png_chunk(out, type, data);
}

/// A generated bar picture, for documents that need an image without reading a file.
std::string demo_figure_png(std::uint32_t width, std::uint32_t height);

}  // namespace kestro
