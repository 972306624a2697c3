#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/codec/zlib.hpp"

#include "codec/huffman.hpp"

namespace kestro {
namespace {

constexpr std::size_t kHeaderSize = 2;
constexpr unsigned kEndOfBlock = 256;
constexpr unsigned kFirstLengthSymbol = 257;

/// A symbol stands for `base` plus a number of that many bits.
struct ValueCode {
    std::uint16_t base;
    std::uint16_t extra_bits;
};

/// Consecutive ranges. The first two groups have no extra bits, and each further group has one more.
template <std::size_t Count>
constexpr std::array<ValueCode, Count> value_codes(unsigned base, unsigned group_size) {
    std::array<ValueCode, Count> codes{};
    for (unsigned i = 0; i < Count; ++i) {
        const unsigned extra_bits = std::max(i / group_size, 1U) - 1;
        codes[i] = {static_cast<std::uint16_t>(base), static_cast<std::uint16_t>(extra_bits)};
        base += 1U << extra_bits;
    }
    return codes;
}

constexpr auto kDistanceCodes = value_codes<30>(1, 2);
constexpr auto kLengthCodes = [] {
    auto codes = value_codes<29>(3, 4);
    codes.back() = {258, 0};
    return codes;
}();

constexpr std::array<std::uint8_t, 19> kCodeLengthOrder{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                        11, 4,  12, 3, 13, 2, 14, 1, 15};

struct BlockCodes {
    HuffmanTable literals;
    HuffmanTable distances;
};

BlockCodes make_fixed_codes() {
    std::array<std::uint8_t, 288> literals{};
    literals.fill(8);
    std::fill(&literals[144], &literals[256], 9);
    std::fill(&literals[256], &literals[280], 7);
    std::array<std::uint8_t, kDistanceCodes.size()> distances{};
    distances.fill(5);
    return {HuffmanTable::from_lengths(literals), HuffmanTable::from_lengths(distances)};
}

const BlockCodes& fixed_codes() {
    static const BlockCodes codes = make_fixed_codes();
    return codes;
}

/// `lengths` must start out as zeros.
void read_code_lengths(BitReader& reader, const HuffmanTable& table, std::span<std::uint8_t> lengths) {
    for (std::size_t filled = 0; filled < lengths.size();) {
        const std::uint16_t symbol = table.decode_symbol(reader);
        if (symbol < 16) {
            lengths[filled++] = static_cast<std::uint8_t>(symbol);
        } else if (symbol == 16) {
            if (filled == 0) {
                throw DeflateError{"repeat with no previous length"};
            }
            const std::size_t count = 3 + reader.read(2);
            if (filled + count > lengths.size()) {
                throw DeflateError{"code length repeat overflow"};
            }
            std::fill_n(&lengths[filled], count, lengths[filled - 1]);
            filled += count;
        } else {
            filled += symbol == 17 ? 3 + reader.read(3) : 11 + reader.read(7);
            if (filled > lengths.size()) {
                throw DeflateError{"code lengths overflow"};
            }
        }
    }
}

BlockCodes read_dynamic_codes(BitReader& reader) {
    const std::size_t literal_count = reader.read(5) + 257;
    const std::size_t distance_count = reader.read(5) + 1;
    const std::size_t code_length_count = reader.read(4) + 4;
    std::array<std::uint8_t, kCodeLengthOrder.size()> code_lengths{};
    for (std::size_t i = 0; i < code_length_count; ++i) {
        code_lengths[kCodeLengthOrder[i]] = static_cast<std::uint8_t>(reader.read(3));
    }
    std::array<std::uint8_t, 288 + 32> storage{};
    const std::span lengths = std::span(storage).first(literal_count + distance_count);
    read_code_lengths(reader, HuffmanTable::from_lengths(code_lengths), lengths);
    return {HuffmanTable::from_lengths(lengths.first(literal_count)),
            HuffmanTable::from_lengths(lengths.subspan(literal_count))};
}

/// The decoded bytes, in a buffer that is kept a little longer so that matches can be copied in whole words.
class Output {
public:
    explicit Output(std::size_t expected_size) { bytes_.reserve(expected_size + kGrowth); }

    std::size_t size() const { return size_; }

    void append(char byte) { *extend(1) = byte; }
    void append(std::string_view bytes) {
        if (!bytes.empty()) {
            std::memcpy(extend(bytes.size()), bytes.data(), bytes.size());
        }
    }

    void repeat(std::size_t distance, std::size_t length) {
        if (distance > size_) {
            throw DeflateError{"deflate distance too far back"};
        }
        char* to = extend(length);
        const char* from = to - distance;
        const char* const end = to + length;
        // A short period is doubled until source and target lie a whole word apart.
        for (; distance < kWord && to < end; to += distance, distance *= 2) {
            std::memmove(to, from, kWord);
        }
        for (; to < end; to += kWord, from += kWord) {
            std::memcpy(to, from, kWord);
        }
    }

    std::string take(std::size_t max_size) && {
        bytes_.resize(std::min(size_, max_size));
        return std::move(bytes_);
    }

private:
    static constexpr std::size_t kWord = 16;
    static constexpr std::size_t kGrowth = 16 << 10;

    char* extend(std::size_t count) {
        size_ += count;
        if (bytes_.size() < size_ + kWord) {
            bytes_.resize(size_ + kGrowth);
        }
        return bytes_.data() + size_ - count;
    }

    std::string bytes_;
    std::size_t size_ = 0;
};

void copy_stored_block(BitReader& reader, Output& out) {
    BitReader header(reader.read_bytes(4, "truncated stored block"));
    const std::uint32_t length = header.read(16);
    if ((length ^ header.read(16)) != 0xFFFF) {
        throw DeflateError{"stored block length check failed"};
    }
    out.append(reader.read_bytes(length, "truncated stored block data"));
}

std::size_t read_value(BitReader& reader, std::span<const ValueCode> codes, unsigned index, const char* bad_symbol) {
    if (index >= codes.size()) {
        throw DeflateError{bad_symbol};
    }
    return codes[index].base + reader.read(codes[index].extra_bits);
}

void inflate_block(BitReader& reader, const BlockCodes& codes, Output& out, std::size_t limit) {
    while (out.size() <= limit) {
        const unsigned symbol = codes.literals.decode_symbol(reader);
        if (symbol < kEndOfBlock) {
            out.append(static_cast<char>(symbol));
        } else if (symbol == kEndOfBlock) {
            return;
        } else {
            const std::size_t length =
                read_value(reader, kLengthCodes, symbol - kFirstLengthSymbol, "bad literal/length symbol");
            const unsigned distance_symbol = codes.distances.decode_symbol(reader);
            out.repeat(read_value(reader, kDistanceCodes, distance_symbol, "bad distance symbol"), length);
        }
    }
}

/// Decodes until the stream ends or `out` has grown beyond the limit.
Result<> inflate(std::string_view stream, Output& out, std::size_t limit) {
    if (stream.size() < kHeaderSize) {
        return failure("truncated zlib stream");
    }
    BitReader reader(stream.substr(kHeaderSize));
    try {
        for (bool last = false; !last && out.size() <= limit;) {
            last = reader.read(1) == 1;
            switch (reader.read(2)) {
                case 0: copy_stored_block(reader, out); break;
                case 1: inflate_block(reader, fixed_codes(), out, limit); break;
                case 2: inflate_block(reader, read_dynamic_codes(reader), out, limit); break;
                default: return failure("invalid deflate block type");
            }
        }
    } catch (const DeflateError& error) {
        return failure(error.message);
    }
    return {};
}

}  // namespace

Result<std::string> zlib_decompress(std::string_view stream, std::size_t max_bytes) {
    Output out(std::min(stream.size(), max_bytes));
    if (const Result<> inflated = inflate(stream, out, max_bytes); !inflated) {
        return failure(inflated.error());
    }
    if (out.size() > max_bytes) {
        return failure(fmt::format("zlib stream holds more than {} bytes", max_bytes));
    }
    return std::move(out).take(max_bytes);
}

}  // namespace kestro
