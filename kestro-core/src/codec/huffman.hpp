// The bits and Huffman codes of a deflate stream.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace kestro {

/// Ends the decoding from any depth, which spares the inner loops a test after every read. It never leaves the
/// decoder: the public functions turn it into a `Result`.
struct DeflateError {
    const char* message;
};

/// Takes bits least significant first.
class BitReader {
public:
    explicit BitReader(std::string_view bytes) : bytes_(bytes) {}

    /// The next bits, without taking them; zeros stand in for those beyond the end. At most 32.
    std::uint32_t peek(unsigned count) {
        if (buffered_ < count) {
            refill();
        }
        return static_cast<std::uint32_t>(buffer_ & ((std::uint64_t{1} << count) - 1));
    }

    /// Takes bits that were peeked at.
    void skip(unsigned count) {
        if (buffered_ < count) {
            throw DeflateError{"truncated deflate stream"};
        }
        buffer_ >>= count;
        buffered_ -= count;
    }

    std::uint32_t read(unsigned count) {
        const std::uint32_t value = peek(count);
        skip(count);
        return value;
    }

    /// Drops the rest of the current byte, then takes whole bytes.
    std::string_view read_bytes(std::size_t count, const char* message_when_short);

private:
    void refill() {
        // Eight bytes at once while they last. The bits loaded beyond the whole bytes taken are the stream's next
        // ones, so that the next load, which puts the same bits there, leaves them as they are.
        if (bytes_.size() - position_ >= sizeof(std::uint64_t) && std::endian::native == std::endian::little) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes_.data() + position_, sizeof word);
            buffer_ |= word << buffered_;
            const unsigned taken = (63 - buffered_) / 8;
            position_ += taken;
            buffered_ += taken * 8;
            return;
        }
        for (; buffered_ <= 48 && position_ < bytes_.size(); buffered_ += 8) {
            buffer_ |= std::uint64_t{static_cast<std::uint8_t>(bytes_[position_++])} << buffered_;
        }
    }

    std::string_view bytes_;
    std::size_t position_ = 0;  ///< of the first byte that is not in the buffer
    std::uint64_t buffer_ = 0;
    unsigned buffered_ = 0;
};

/// A canonical Huffman code. It may be incomplete or over-subscribed.
class HuffmanTable {
public:
    /// One length, 0..15, for each of at most 288 symbols; 0 means that the symbol has no code.
    static HuffmanTable from_lengths(std::span<const std::uint8_t> lengths);

    /// A table without codes fails only here, since a block of literals needs no distance codes.
    std::uint16_t decode_symbol(BitReader& reader) const {
        const Shortcut entry = shortcuts_[reader.peek(kShortcutBits)];
        if (entry.length == 0) {
            return decode_bit_by_bit(reader);
        }
        reader.skip(entry.length);
        return entry.symbol;
    }

private:
    static constexpr unsigned kShortcutBits = 10;
    static constexpr unsigned kMaxLength = 15;

    struct Shortcut {
        std::uint16_t symbol;
        std::uint16_t length;
    };

    /// The codes of one length, which are consecutive.
    struct CodeRange {
        std::uint32_t first_code;
        std::uint32_t first_index;  ///< in `symbols_`
        std::uint32_t count;
    };

    void add_shortcut(std::uint32_t code, Shortcut entry);
    std::uint16_t decode_bit_by_bit(BitReader& reader) const;

    std::array<Shortcut, 1 << kShortcutBits> shortcuts_{};  ///< by the next bits of the stream
    std::array<CodeRange, kMaxLength + 1> ranges_{};        ///< by length
    std::array<std::uint16_t, 288> symbols_{};              ///< in the order of their codes
    unsigned longest_ = 0;
};

}  // namespace kestro
