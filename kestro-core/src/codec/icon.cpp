#include "kestro/codec/icon.hpp"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "kestro/base/files.hpp"

namespace kestro {
namespace {

constexpr std::size_t kSide = Icon::kSize;
constexpr std::size_t kDirectorySize = 22;
constexpr std::size_t kBitmapHeaderSize = 40;
constexpr std::uint8_t kOpaque = 255;

/// Reserved, type "icon", one image, its width and its height.
constexpr std::string_view kSignature{"\0\0\1\0\1\0\x10\x10", 8};

/// 64 bits wide, so that sums of the file's 32-bit fields cannot wrap.
std::uint64_t little_endian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint64_t value = 0;
    while (size-- > 0) {
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + size]);
    }
    return value;
}

bool is_icon_bitmap(std::string_view bitmap) {
    // The height counts the rows of the mask too.
    return little_endian(bitmap, 0, 4) == kBitmapHeaderSize && little_endian(bitmap, 4, 4) == kSide &&
           little_endian(bitmap, 8, 4) == 2 * kSide;
}

/// The file has the bottom row first, and blue before red.
Icon unpack_pixels(std::string_view pixels, std::size_t pixel_size) {
    Icon icon;
    auto* out = icon.rgba.data();
    for (std::size_t row = kSide; row-- > 0;) {
        for (std::size_t column = 0; column < kSide; ++column) {
            const std::string_view pixel = pixels.substr((row * kSide + column) * pixel_size, pixel_size);
            *out++ = static_cast<std::uint8_t>(pixel[2]);
            *out++ = static_cast<std::uint8_t>(pixel[1]);
            *out++ = static_cast<std::uint8_t>(pixel[0]);
            *out++ = pixel_size == 4 ? static_cast<std::uint8_t>(pixel[3]) : kOpaque;
        }
    }
    return icon;
}

std::string find_icon_folder() {
    namespace fs = std::filesystem;
    std::error_code ignored;
    const fs::path prefix = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    for (const fs::path& folder : {prefix / "share/kestro/icons", fs::path(KESTRO_SOURCE_ICONS)}) {
        if (folder.is_absolute() && fs::is_directory(folder, ignored)) {
            return folder;
        }
    }
    return KESTRO_INSTALLED_ICONS;
}

}  // namespace

std::optional<Icon> decode_ico16(std::string_view bytes) {
    if (bytes.size() < kDirectorySize || !bytes.starts_with(kSignature)) {
        return std::nullopt;
    }
    const std::uint64_t bits = little_endian(bytes, 12, 2);
    const std::uint64_t stated_size = little_endian(bytes, 14, 4);
    const std::uint64_t offset = little_endian(bytes, 18, 4);
    const std::uint64_t needed_size = kBitmapHeaderSize + kSide * kSide * bits / 8;
    if ((bits != 24 && bits != 32) || bytes.size() < offset + std::max(stated_size, needed_size)) {
        return std::nullopt;
    }
    const std::string_view bitmap = bytes.substr(offset);
    if (!is_icon_bitmap(bitmap)) {
        return std::nullopt;
    }
    return unpack_pixels(bitmap.substr(kBitmapHeaderSize), bits / 8);
}

std::optional<Icon> load_ico(const std::string& path) {
    const auto bytes = read_file(path);
    return bytes ? decode_ico16(*bytes) : std::nullopt;
}

std::string icon_path(std::string_view widget_name) {
    static const std::string folder = find_icon_folder();
    return fmt::format("{}/{}.ico", folder, widget_name);
}

std::optional<Icon> load_icon(std::string_view widget_name) {
    return load_ico(icon_path(widget_name));
}

std::size_t count_opaque_pixels(std::span<const std::uint8_t> rgba) {
    std::size_t count = 0;
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) {
        count += rgba[alpha] == kOpaque ? 1 : 0;
    }
    return count;
}

}  // namespace kestro
