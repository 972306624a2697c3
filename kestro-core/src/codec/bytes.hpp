// Numbers and pixels as the bytes of a file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kestro {

inline constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";

inline std::string_view as_chars(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline void append_big_endian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>(value >> shift);
    }
}

/// Of the first four bytes.
inline std::uint32_t read_big_endian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4)) {
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

}  // namespace kestro
