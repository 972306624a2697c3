#include "kestro/base/misuse.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/codec/checksums.hpp"
#include "kestro/codec/png.hpp"
#include "kestro/codec/zlib.hpp"

#include "codec/bytes.hpp"

namespace kestro {
namespace {

constexpr char kNoFilter = 0;

std::string rgb_header(std::uint32_t width, std::uint32_t height) {
    std::string header;
    append_big_endian(header, width);
    append_big_endian(header, height);
    header += {8, 2, 0, 0, 0};  // bit depth, colour type, compression, filter method, interlace
    return header;
}

}  // namespace

Result<std::string> encode_png_rgb(std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> rgb) {
    const std::size_t stride = std::size_t{width} * 3;
    if (checked_mul(stride, height) != rgb.size()) {
        return failure("rgb length does not match dimensions");
    }
    std::string scanlines;
    scanlines.reserve(rgb.size() + height);
    for (std::size_t row = 0; row < height; ++row) {
        scanlines += kNoFilter;
        scanlines += as_chars(rgb.subspan(row * stride, stride));
    }
    std::string png(kPngSignature);
    write_png_chunk(png, "IHDR", rgb_header(width, height));
    write_png_chunk(png, "IDAT", zlib_stored(scanlines));
    write_png_chunk(png, "IEND", "");
    return png;
}

void write_png_chunk(std::string& out, std::string_view type, std::string_view data) {
    require(type.size() == 4, "a chunk type must have 4 bytes");
    append_big_endian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out += type;
    out += data;
    append_big_endian(out, crc32_of(std::string_view(out).substr(start)));
}

}  // namespace kestro
