#include "kestro/codec/zlib.hpp"

#include <random>

#include <zlib.h>

#include <gtest/gtest.h>

namespace kestro {
namespace {

using namespace std::string_literals;

/// Skewed literals, which need long codes, and repeats of every period.
std::string sample(std::size_t size) {
    std::mt19937 random(4);
    std::string bytes = "a";
    while (bytes.size() < size) {
        bytes += static_cast<char>(std::geometric_distribution(0.1)(random));
        const std::size_t distance = 1 + random() % std::min(bytes.size(), std::size_t{1} << random() % 16);
        for (std::size_t n = random() % 30 == 0 ? random() % 300 : 0; n > 0; --n) {
            bytes += bytes[bytes.size() - distance];
        }
    }
    return bytes.substr(0, size);
}

std::string deflated(std::string bytes, int level, int strategy) {
    std::string out(bytes.size() * 2 + 64, '\0');
    z_stream z{.next_in = reinterpret_cast<Bytef*>(bytes.data()),
               .avail_in = static_cast<uInt>(bytes.size()),
               .next_out = reinterpret_cast<Bytef*>(out.data()),
               .avail_out = static_cast<uInt>(out.size())};
    deflateInit2(&z, level, Z_DEFLATED, 15, 8, strategy);
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

/// A stream from its bits in reading order, behind a header that means nothing.
std::string from_bits(std::string bits) {
    std::erase(bits, ' ');
    std::string stream = "??" + std::string((bits.size() + 7) / 8, '\0');
    for (std::size_t i = 0; i < bits.size(); ++i) {
        stream[2 + i / 8] = static_cast<char>(stream[2 + i / 8] | (bits[i] - '0') << i % 8);
    }
    return stream;
}

// The last block, dynamic, with 258 literal lengths and one distance length. Its code-length code: 00 is length 0,
// 01 is length 2, 10 repeats the last length, 11 is a long run of zeros.
const std::string kDynamic = "1 01 10000 00000 0011 010 000 010 010" + std::string(33, '0') + "010";
// Byte 0 is 00, the end 01 and a match of three 10; there is no distance code.
const std::string kLiteralsOnly = kDynamic + "01 11 1111111 11 0101011 01 01 00";

TEST(Zlib, StoredStreamsAreReadByZlib) {
    EXPECT_EQ(zlib_stored(""), "\x78\x01\x01\0\0\xFF\xFF\0\0\0\x01"s);
    for (const auto& [size, blocks] : {std::pair(1U, 1U), {65'535U, 1U}, {65'536U, 2U}}) {
        const std::string bytes = sample(size);
        const std::string stream = zlib_stored(bytes);
        EXPECT_EQ(stream.size(), 6 + size + 5 * blocks);
        std::string back(size, '\0');
        uLongf length = size;
        EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(back.data()), &length,
                             reinterpret_cast<const Bytef*>(stream.data()), stream.size()),
                  Z_OK);
        EXPECT_TRUE(back == bytes);
    }
}

TEST(Zlib, ReadsWhatZlibWrites) {
    const std::string bytes = sample(200'000);
    const std::pair<int, int> settings[] = {{0, 0}, {1, 0}, {9, 0}, {6, Z_FIXED}, {6, Z_RLE}, {6, Z_HUFFMAN_ONLY}};
    for (const auto& [level, strategy] : settings) {
        const std::string stream = deflated(bytes, level, strategy);
        EXPECT_TRUE(zlib_decompress(stream, bytes.size()) == bytes) << level << " " << strategy;
        EXPECT_EQ(zlib_decompress(stream, 199'999), failure("zlib stream holds more than 199999 bytes"));
    }
}

TEST(Zlib, BlockOfLiteralsNeedsNoDistanceCode) {
    EXPECT_EQ(zlib_decompress(from_bits(kLiteralsOnly + "00 00 01")), "\0\0"s);
}

TEST(Zlib, NamesWhatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {"x", "truncated zlib stream"},
        {"xx", "truncated deflate stream"},
        {from_bits("1 10 00110"), "truncated deflate stream"},
        {from_bits("1 11"), "invalid deflate block type"},
        {"xx\1\1\0\xFE"s, "truncated stored block"},
        {"xx\1\1\0\xFF\xFF"s, "stored block length check failed"},
        {"xx\1\1\0\xFE\xFF"s, "truncated stored block data"},
        {from_bits("1 10 11000110"), "bad literal/length symbol"},
        {from_bits("1 10 0000001 11110"), "invalid huffman code"},
        {from_bits("1 10 00110000 0000001 00001"), "deflate distance too far back"},
        {from_bits(kLiteralsOnly + "00 10"), "empty huffman code"},
        {from_bits(kDynamic + "10"), "repeat with no previous length"},
        {from_bits(kDynamic + "11 1111111 11 1111111"), "code lengths overflow"},
        {from_bits(kDynamic + "11 1111111 11 0101011 10 11"), "code length repeat overflow"},
    };
    for (const auto& [stream, message] : cases) {
        EXPECT_EQ(zlib_decompress(stream), failure(message)) << message;
    }
}

TEST(Zlib, DamagedStreamsFailOrAgreeWithZlib) {
    const std::string sound = deflated(sample(2'000), 9, 0);
    std::mt19937 random(5);
    for (int round = 0; round < 500; ++round) {
        std::string stream = sound;
        stream[2 + random() % 80] = static_cast<char>(random());
        std::string expected(20'000, '\0');
        uLongf length = expected.size();
        uncompress(reinterpret_cast<Bytef*>(expected.data()), &length, reinterpret_cast<const Bytef*>(stream.data()),
                   stream.size());
        // Zlib is stricter, so it may have stopped earlier.
        if (const auto ours = zlib_decompress(stream, expected.size())) {
            EXPECT_TRUE(ours->starts_with(expected.substr(0, length))) << round;
        }
    }
}

}  // namespace
}  // namespace kestro
