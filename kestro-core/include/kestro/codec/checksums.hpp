// The checksums of PNG chunks and of zlib streams.
#pragma once

#include <cstdint>
#include <string_view>

namespace kestro {

std::uint32_t crc32_of(std::string_view bytes);
std::uint32_t adler32_of(std::string_view bytes);

}  // namespace kestro
