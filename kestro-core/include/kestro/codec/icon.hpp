// Widget icons: ICO files that hold one uncompressed 16x16 image of 24 or 32 bits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kestro {

struct Icon {
    static constexpr int kSize = 16;

    std::array<std::uint8_t, kSize * kSize * 4> rgba{};  ///< top row first

    bool operator==(const Icon&) const = default;
};

/// Nothing for any other kind of file. The transparency mask is not read: a 24-bit icon is opaque.
std::optional<Icon> decode_ico16(std::string_view bytes);
std::optional<Icon> load_ico(const std::string& path);

inline std::optional<Icon> decode_ico_rgba(std::string_view bytes) {
    return decode_ico16(bytes);
}

inline std::optional<Icon> load_ico_file(const std::string& path) {
    return load_ico(path);
}

/// In the icons that are installed beside the running program, else those of the source tree, else those under
/// the install prefix that the toolkit was built for.
std::string icon_path(std::string_view widget_name);
std::optional<Icon> load_icon(std::string_view widget_name);

/// The whole RGBA pixels whose alpha is 255.
std::size_t count_opaque_pixels(std::span<const std::uint8_t> rgba);

}  // namespace kestro
