// Zlib streams (RFC 1950 and 1951): written without compression, read in full.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kestro/base/result.hpp"

namespace kestro {

inline constexpr std::size_t kDefaultInflateLimit = std::size_t{1} << 30;

/// Wraps the bytes in stored blocks.
std::string zlib_stored(std::string_view bytes);
std::string zlib_stored(std::span<const std::uint8_t> bytes);

/// Fails when the stream holds more than `max_bytes`. Neither its header nor its checksum is examined.
[[nodiscard]] Result<std::string> zlib_decompress(std::string_view stream,
                                                  std::size_t max_bytes = kDefaultInflateLimit);

}  // namespace kestro
