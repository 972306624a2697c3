#include "kestro/codec/icon.hpp"

#include <gtest/gtest.h>

#include "kestro/testing/python.hpp"
#include "kestro/testing/temp_dir.hpp"

namespace kestro {
namespace {

/// Stored pixel number i is blue i, green 1, red 2 and alpha i. The bitmap's own header always claims 24 bits.
std::string icon_file(int bits) {
    return test::run_python(R"(
import struct, sys
bits = int(input())
bitmap = struct.pack('<IiiHH24x', 40, 16, 32, 1, 24) + b''.join(bytes([i, 1, 2, i][:bits // 8]) for i in range(256))
sys.stdout.buffer.write(struct.pack('<HHHBBBBHHII', 0, 1, 1, 16, 16, 0, 0, 1, bits, len(bitmap), 22) + bitmap)
)",
                            std::to_string(bits));
}

std::vector<int> pixel_at(const Icon& icon, int x, int y) {
    const auto first = icon.rgba.begin() + (y * Icon::kSize + x) * 4;
    return {first, first + 4};
}

TEST(Icon, RowsAreFlippedAndChannelsSwapped) {
    const test::TempDir dir;
    const Icon opaque = load_ico(dir.write("a.ico", icon_file(24))).value();
    EXPECT_EQ(pixel_at(opaque, 0, 0), (std::vector{2, 1, 240, 255}));
    EXPECT_EQ(count_opaque_pixels(opaque.rgba), 256U);
    EXPECT_EQ(count_opaque_pixels(std::span(opaque.rgba).first(7)), 1U);

    const Icon translucent = decode_ico16(icon_file(32)).value();
    EXPECT_EQ(pixel_at(translucent, 3, 15), (std::vector{2, 1, 3, 3}));
    EXPECT_EQ(count_opaque_pixels(translucent.rgba), 1U);
}

TEST(Icon, AnyOtherFileGivesNothing) {
    const std::string good = icon_file(32);
    const struct {
        std::string_view what;
        std::size_t offset;
        std::string_view bytes;
    } cases[] = {
        {"a cursor", 2, "\x02"},
        {"two images", 4, "\x02"},
        {"32 pixels wide", 6, "\x20"},
        {"8 bits", 12, "\x08"},
        {"a size that wraps", 14, "\xFF\xFF\xFF\xFF"},
        {"an offset that wraps", 18, "\xF0\xFF\xFF\xFF"},
        {"another bitmap header", 22, "\x6C"},
        {"no mask rows", 30, "\x10"},
    };
    for (const auto& [what, offset, bytes] : cases) {
        EXPECT_FALSE(decode_ico16(std::string(good).replace(offset, bytes.size(), bytes))) << what;
    }
    const std::string understated = std::string(good).replace(14, 4, 4, '\0');
    EXPECT_TRUE(decode_ico16(understated));
    for (std::size_t size = 0; size < understated.size(); ++size) {
        EXPECT_FALSE(decode_ico16(understated.substr(0, size))) << size;
    }
    EXPECT_FALSE(load_icon("NoSuchWidget"));
}

}  // namespace
}  // namespace kestro
