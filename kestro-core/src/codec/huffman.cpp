#include "codec/huffman.hpp"

#include <algorithm>

namespace kestro {

std::string_view BitReader::read_bytes(std::size_t count, const char* message_when_short) {
    const std::size_t start = position_ - buffered_ / 8;
    if (bytes_.size() - start < count) {
        throw DeflateError{message_when_short};
    }
    position_ = start + count;
    buffer_ = 0;
    buffered_ = 0;
    return bytes_.substr(start, count);
}

HuffmanTable HuffmanTable::from_lengths(std::span<const std::uint8_t> lengths) {
    HuffmanTable table;
    for (const std::uint8_t length : lengths) {
        table.ranges_[length].count += length > 0 ? 1 : 0;
        table.longest_ = std::max<unsigned>(table.longest_, length);
    }
    for (unsigned length = 1; length <= kMaxLength; ++length) {
        const CodeRange& shorter = table.ranges_[length - 1];
        table.ranges_[length].first_code = (shorter.first_code + shorter.count) << 1;
        table.ranges_[length].first_index = shorter.first_index + shorter.count;
    }
    std::array<std::uint32_t, kMaxLength + 1> assigned{};
    for (std::size_t index = 0; index < lengths.size(); ++index) {
        if (const std::uint8_t length = lengths[index]; length > 0) {
            const auto symbol = static_cast<std::uint16_t>(index);
            const std::uint32_t rank = assigned[length]++;
            table.symbols_[table.ranges_[length].first_index + rank] = symbol;
            table.add_shortcut(table.ranges_[length].first_code + rank, {symbol, length});
        }
    }
    return table;
}

void HuffmanTable::add_shortcut(std::uint32_t code, Shortcut entry) {
    // The surplus codes of an over-subscribed set outgrow their length, and can never be read.
    if (entry.length > kShortcutBits || code >> entry.length != 0) {
        return;
    }
    // Codes, unlike all other fields, are stored most significant bit first.
    std::size_t reversed = 0;
    for (unsigned bit = 0; bit < entry.length; ++bit) {
        reversed = reversed << 1 | (code >> bit & 1);
    }
    for (std::size_t index = reversed; index < shortcuts_.size(); index += std::size_t{1} << entry.length) {
        shortcuts_[index] = entry;
    }
}

std::uint16_t HuffmanTable::decode_bit_by_bit(BitReader& reader) const {
    if (longest_ == 0) {
        throw DeflateError{"empty huffman code"};
    }
    std::uint32_t code = 0;
    for (unsigned length = 1; length <= longest_; ++length) {
        code = code << 1 | reader.read(1);
        const CodeRange& range = ranges_[length];
        if (const std::uint32_t rank = code - range.first_code; rank < range.count) {
            return symbols_[range.first_index + rank];
        }
    }
    throw DeflateError{"invalid huffman code"};
}

}  // namespace kestro
