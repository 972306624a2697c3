#include "kestro/codec/checksums.hpp"
#include "kestro/codec/zlib.hpp"

#include "codec/bytes.hpp"

namespace kestro {
namespace {

constexpr std::size_t kMaxBlockSize = 65'535;
constexpr std::size_t kBlockHeaderSize = 5;

void append_block(std::string& stream, std::string_view block, bool last) {
    stream += static_cast<char>(last);
    for (const std::size_t length : {block.size(), ~block.size()}) {
        stream += static_cast<char>(length);
        stream += static_cast<char>(length >> 8);
    }
    stream += block;
}

}  // namespace

std::string zlib_stored(std::string_view bytes) {
    std::string stream = "\x78\x01";
    stream.reserve(stream.size() + bytes.size() + (bytes.size() / kMaxBlockSize + 1) * kBlockHeaderSize + 4);
    std::string_view rest = bytes;
    for (; rest.size() > kMaxBlockSize; rest.remove_prefix(kMaxBlockSize)) {
        append_block(stream, rest.substr(0, kMaxBlockSize), false);
    }
    append_block(stream, rest, true);
    append_big_endian(stream, adler32_of(bytes));
    return stream;
}

std::string zlib_stored(std::span<const std::uint8_t> bytes) {
    return zlib_stored(as_chars(bytes));
}

}  // namespace kestro
