#include <algorithm>
#include <cstdlib>
#include <optional>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/codec/png.hpp"
#include "kestro/codec/zlib.hpp"

#include "codec/bytes.hpp"

namespace kestro {
namespace {

constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kChunkChecksumSize = 4;
constexpr std::size_t kImageHeaderSize = 13;
constexpr std::uint64_t kMaxPixels = 128 << 20;

enum class ColorType : std::uint8_t { Grey = 0, Rgb = 2, Indexed = 3, GreyAlpha = 4, RgbAlpha = 6 };
enum class Filter : std::uint8_t { None, Sub, Up, Average, Paeth };

/// 0 for a type that does not exist.
std::size_t channel_count(ColorType type) {
    switch (type) {
        case ColorType::Grey:
        case ColorType::Indexed: return 1;
        case ColorType::GreyAlpha: return 2;
        case ColorType::Rgb: return 3;
        case ColorType::RgbAlpha: return 4;
    }
    return 0;
}

struct Header {
    std::uint32_t width;
    std::uint32_t height;
    std::uint8_t bit_depth;
    ColorType color_type;
    bool interlaced;

    // In bytes.
    std::size_t sample_size() const { return bit_depth / 8; }
    std::size_t pixel_size() const { return sample_size() * channel_count(color_type); }
    std::size_t stride() const { return pixel_size() * width; }
};

struct Chunks {
    std::optional<Header> header;
    std::string_view palette;  ///< whole entries of three bytes
    std::string image_data;
};

Chunks read_chunks(std::string_view rest) {
    Chunks chunks;
    while (rest.size() >= kChunkHeaderSize) {
        const std::string_view type = rest.substr(4, 4);
        const std::string_view data = rest.substr(kChunkHeaderSize, read_big_endian(rest));
        if (type == "IHDR" && data.size() >= kImageHeaderSize) {
            chunks.header = {read_big_endian(data), read_big_endian(data.substr(4)), static_cast<std::uint8_t>(data[8]),
                             static_cast<ColorType>(data[9]), data[12] != 0};
        } else if (type == "PLTE") {
            chunks.palette = data.substr(0, data.size() / 3 * 3);
        } else if (type == "IDAT") {
            chunks.image_data += data;
        } else if (type == "IEND") {
            break;
        }
        rest.remove_prefix(std::min(kChunkHeaderSize + data.size() + kChunkChecksumSize, rest.size()));
    }
    return chunks;
}

Result<> check_supported(const Chunks& chunks) {
    if (!chunks.header || chunks.image_data.empty()) {
        return failure("PNG missing IHDR/IDAT");
    }
    const Header& header = *chunks.header;
    if (header.interlaced) {
        return failure("interlaced PNG not supported");
    }
    if (header.bit_depth != 8 && header.bit_depth != 16) {
        return failure(fmt::format("PNG bit depth {} not supported", header.bit_depth));
    }
    if (channel_count(header.color_type) == 0) {
        return failure(fmt::format("PNG colour type {} not supported", static_cast<int>(header.color_type)));
    }
    if (header.color_type == ColorType::Indexed && chunks.palette.empty()) {
        return failure("palette PNG without PLTE");
    }
    return {};
}

/// Every row with its filter byte in front, and nothing more. The whole stream is inflated, so that a fault
/// anywhere in it is reported, and before anything about its size.
Result<std::string> inflate_scanlines(const Header& header, std::string_view image_data) {
    constexpr const char* kTruncated = "truncated PNG pixel data";
    const std::optional<std::size_t> size = checked_mul(header.stride() + 1, header.height);
    // A row without pixels still costs its filter byte.
    const bool too_large = std::uint64_t{std::max(header.width, 1U)} * header.height > kMaxPixels;
    Result<std::string> scanlines =
        zlib_decompress(image_data, size && !too_large ? std::max(*size, kDefaultInflateLimit) : kDefaultInflateLimit);
    if (!scanlines) {
        return scanlines;
    }
    if (!size) {
        return failure(kTruncated);
    }
    if (too_large) {
        return failure(fmt::format("PNG of {}x{} pixels is too large", header.width, header.height));
    }
    if (scanlines->size() < *size) {
        return failure(kTruncated);
    }
    scanlines->resize(*size);
    return scanlines;
}

int paeth(int left, int up, int up_left) {
    const int from_left = std::abs(up - up_left);
    const int from_up = std::abs(left - up_left);
    const int from_up_left = std::abs(left + up - 2 * up_left);
    if (from_left <= from_up && from_left <= from_up_left) {
        return left;
    }
    return from_up <= from_up_left ? up : up_left;
}

int predict(Filter filter, int left, int up, int up_left) {
    switch (filter) {
        case Filter::Sub: return left;
        case Filter::Up: return up;
        case Filter::Average: return (left + up) / 2;
        case Filter::Paeth: return paeth(left, up, up_left);
        default: return 0;
    }
}

/// Both rows begin with one pixel of zeros, which stands for what lies left of the image.
void unfilter(Filter filter, std::string_view filtered, std::span<const std::uint8_t> above,
              std::span<std::uint8_t> row) {
    const std::size_t pixel_size = row.size() - filtered.size();
    for (std::size_t i = 0; i < filtered.size(); ++i) {
        const int predicted = predict(filter, row[i], above[i + pixel_size], above[i]);
        row[i + pixel_size] = static_cast<std::uint8_t>(filtered[i] + predicted);
    }
}

std::uint8_t over_white(std::uint8_t value, std::uint8_t alpha) {
    const double share = alpha / 255.0;
    return saturate_cast<std::uint8_t>(value * share + (1.0 - share) * 255.0);
}

/// Red, green or blue of one pixel. Of a 16-bit sample only the high byte counts.
std::uint8_t channel_of(const Header& header, std::string_view palette, const std::uint8_t* pixel,
                        std::size_t channel) {
    const auto sample = [&](std::size_t index) { return pixel[index * header.sample_size()]; };
    switch (header.color_type) {
        case ColorType::Rgb: return sample(channel);
        case ColorType::Indexed: return palette[std::min(std::size_t{sample(0)} * 3, palette.size() - 3) + channel];
        case ColorType::GreyAlpha: return over_white(sample(0), sample(1));
        case ColorType::RgbAlpha: return over_white(sample(channel), sample(3));
        default: return sample(0);
    }
}

Result<PrintImage> decode_pixels(const Header& header, std::string_view palette, std::string_view scanlines) {
    PrintImage image{.width = header.width, .height = header.height};
    if (header.width == 0 || header.height == 0) {
        return image;
    }
    image.rgb.reserve(std::size_t{header.width} * header.height * 3);
    const std::size_t pixel_size = header.pixel_size();
    std::vector<std::uint8_t> row(pixel_size + header.stride());
    std::vector<std::uint8_t> above(row.size());
    for (; !scanlines.empty(); scanlines.remove_prefix(header.stride() + 1)) {
        const auto filter = static_cast<Filter>(scanlines.front());
        if (filter > Filter::Paeth) {
            return failure(fmt::format("bad PNG filter {}", static_cast<int>(filter)));
        }
        unfilter(filter, scanlines.substr(1, header.stride()), above, row);
        for (std::size_t offset = pixel_size; offset < row.size(); offset += pixel_size) {
            for (std::size_t channel = 0; channel < 3; ++channel) {
                image.rgb.push_back(channel_of(header, palette, &row[offset], channel));
            }
        }
        row.swap(above);
    }
    return image;
}

}  // namespace

Result<PrintImage> decode_png(std::string_view png) {
    if (!png.starts_with(kPngSignature)) {
        return failure("not a PNG file");
    }
    const Chunks chunks = read_chunks(png.substr(kPngSignature.size()));
    if (const Result<> supported = check_supported(chunks); !supported) {
        return failure(supported.error());
    }
    const Result<std::string> scanlines = inflate_scanlines(*chunks.header, chunks.image_data);
    if (!scanlines) {
        return failure(scanlines.error());
    }
    return decode_pixels(*chunks.header, chunks.palette, *scanlines);
}

}  // namespace kestro
