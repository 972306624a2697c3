#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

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
    std::string_view palette;                  ///< whole entries of three bytes
    std::vector<std::string_view> image_data;  ///< joined, they are the zlib stream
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
            chunks.image_data.push_back(data);
        } else if (type == "IEND") {
            break;
        }
        rest.remove_prefix(std::min(kChunkHeaderSize + data.size() + kChunkChecksumSize, rest.size()));
    }
    return chunks;
}

Result<> check_supported(const Chunks& chunks) {
    if (!chunks.header || std::ranges::all_of(chunks.image_data, [](std::string_view part) { return part.empty(); })) {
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

std::uint8_t paeth(std::uint8_t left, std::uint8_t up, std::uint8_t up_left) {
    const int from_left = std::abs(up - up_left);
    const int from_up = std::abs(left - up_left);
    const int from_up_left = std::abs(left + up - 2 * up_left);
    if (from_left <= from_up && from_left <= from_up_left) {
        return left;
    }
    return from_up <= from_up_left ? up : up_left;
}

/// Restores one row in place. `above` is the row before it, already restored, or zeros for the first. Left of
/// the first pixel, and above-left of it, lie zeros; each filter has a loop of its own, so that the inner loops
/// have no branch on it.
void unfilter(Filter filter, std::size_t pixel_size, std::span<const std::uint8_t> above, std::span<std::uint8_t> row) {
    const std::size_t size = row.size();
    std::uint8_t* const out = row.data();
    const std::uint8_t* const up = above.data();
    const std::size_t head = std::min(pixel_size, size);
    switch (filter) {
        case Filter::None: return;
        case Filter::Sub:
            for (std::size_t i = pixel_size; i < size; ++i) {
                out[i] = static_cast<std::uint8_t>(out[i] + out[i - pixel_size]);
            }
            return;
        case Filter::Up:
            for (std::size_t i = 0; i < size; ++i) {
                out[i] = static_cast<std::uint8_t>(out[i] + up[i]);
            }
            return;
        case Filter::Average:
            for (std::size_t i = 0; i < head; ++i) {
                out[i] = static_cast<std::uint8_t>(out[i] + up[i] / 2);
            }
            for (std::size_t i = pixel_size; i < size; ++i) {
                out[i] = static_cast<std::uint8_t>(out[i] + (out[i - pixel_size] + up[i]) / 2);
            }
            return;
        case Filter::Paeth:
            // With nothing on the left the predictor is the byte above.
            for (std::size_t i = 0; i < head; ++i) {
                out[i] = static_cast<std::uint8_t>(out[i] + up[i]);
            }
            for (std::size_t i = pixel_size; i < size; ++i) {
                out[i] = static_cast<std::uint8_t>(out[i] + paeth(out[i - pixel_size], up[i], up[i - pixel_size]));
            }
            return;
    }
}

/// Every value laid over white with every alpha.
struct OverWhite {
    std::array<std::array<std::uint8_t, 256>, 256> by_alpha{};

    OverWhite() {
        for (unsigned alpha = 0; alpha < 256; ++alpha) {
            const double share = alpha / 255.0;
            for (unsigned value = 0; value < 256; ++value) {
                by_alpha[alpha][value] = saturate_cast<std::uint8_t>(value * share + (1.0 - share) * 255.0);
            }
        }
    }
};

const OverWhite& over_white() {
    static const OverWhite table;
    return table;
}

/// Red, green and blue of each pixel of a restored row. Of a 16-bit sample only the high byte counts.
void convert_row(const Header& header, std::string_view palette, const std::uint8_t* in, std::uint8_t* out) {
    const std::size_t step = header.sample_size();
    const std::size_t pixel_size = header.pixel_size();
    const std::uint32_t width = header.width;
    switch (header.color_type) {
        case ColorType::Rgb:
            if (step == 1) {
                std::memcpy(out, in, std::size_t{width} * 3);
                return;
            }
            for (std::uint32_t x = 0; x < width; ++x, in += pixel_size, out += 3) {
                out[0] = in[0];
                out[1] = in[2];
                out[2] = in[4];
            }
            return;
        case ColorType::Indexed: {
            const auto* entries = reinterpret_cast<const std::uint8_t*>(palette.data());
            const std::size_t last = palette.size() / 3 - 1;
            for (std::uint32_t x = 0; x < width; ++x, in += pixel_size, out += 3) {
                const std::uint8_t* entry = entries + std::min(std::size_t{in[0]}, last) * 3;
                out[0] = entry[0];
                out[1] = entry[1];
                out[2] = entry[2];
            }
            return;
        }
        case ColorType::GreyAlpha: {
            const auto& table = over_white().by_alpha;
            for (std::uint32_t x = 0; x < width; ++x, in += pixel_size, out += 3) {
                out[0] = out[1] = out[2] = table[in[step]][in[0]];
            }
            return;
        }
        case ColorType::RgbAlpha: {
            const auto& table = over_white().by_alpha;
            for (std::uint32_t x = 0; x < width; ++x, in += pixel_size, out += 3) {
                const auto& blend = table[in[3 * step]];
                out[0] = blend[in[0]];
                out[1] = blend[in[step]];
                out[2] = blend[in[2 * step]];
            }
            return;
        }
        case ColorType::Grey:
            for (std::uint32_t x = 0; x < width; ++x, in += pixel_size, out += 3) {
                out[0] = out[1] = out[2] = in[0];
            }
            return;
    }
}

/// Restores the rows in place, where each lies after its filter byte.
Result<PrintImage> decode_pixels(const Header& header, std::string_view palette, std::string& scanlines) {
    PrintImage image{.width = header.width, .height = header.height};
    if (header.width == 0 || header.height == 0) {
        return image;
    }
    const std::size_t stride = header.stride();
    image.rgb.resize(std::size_t{header.width} * header.height * 3);
    const std::vector<std::uint8_t> zeros(stride);
    std::span<const std::uint8_t> above = zeros;
    auto* bytes = reinterpret_cast<std::uint8_t*>(scanlines.data());
    for (std::size_t y = 0; y < header.height; ++y) {
        std::uint8_t* const start = bytes + y * (stride + 1);
        const auto filter = static_cast<Filter>(start[0]);
        if (filter > Filter::Paeth) {
            return failure(fmt::format("bad PNG filter {}", static_cast<int>(filter)));
        }
        const std::span row(start + 1, stride);
        unfilter(filter, header.pixel_size(), above, row);
        convert_row(header, palette, row.data(), image.rgb.data() + y * header.width * 3);
        above = row;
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
    // Most files have one image chunk, which needs no copy.
    std::string joined;
    if (chunks.image_data.size() > 1) {
        for (const std::string_view part : chunks.image_data) {
            joined += part;
        }
    }
    Result<std::string> scanlines =
        inflate_scanlines(*chunks.header, chunks.image_data.size() > 1 ? joined : chunks.image_data.front());
    if (!scanlines) {
        return failure(scanlines.error());
    }
    return decode_pixels(*chunks.header, chunks.palette, *scanlines);
}

}  // namespace kestro
