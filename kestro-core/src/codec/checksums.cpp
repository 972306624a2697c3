#include "kestro/codec/checksums.hpp"

#include <array>

namespace kestro {
namespace {

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1) != 0 ? crc >> 1 ^ kPolynomial : crc >> 1;
        }
        table[byte] = crc;
    }
    return table;
}();

}  // namespace

std::uint32_t crc32_of(std::string_view bytes) {
    std::uint32_t crc = ~0U;
    for (const char byte : bytes) {
        crc = kCrcTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ crc >> 8;
    }
    return ~crc;
}

std::uint32_t adler32_of(std::string_view bytes) {
    constexpr std::uint32_t kModulus = 65'521;
    constexpr std::size_t kLongestSafeRun = 5'552;  // the sums of more bytes could overflow
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (std::size_t start = 0; start < bytes.size(); start += kLongestSafeRun) {
        for (const char byte : bytes.substr(start, kLongestSafeRun)) {
            low += static_cast<std::uint8_t>(byte);
            high += low;
        }
        low %= kModulus;
        high %= kModulus;
    }
    return high << 16 | low;
}

}  // namespace kestro
