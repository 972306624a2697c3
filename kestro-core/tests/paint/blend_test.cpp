/*
 * Tests the pixel arithmetic behind compositing and the switches that choose how it is carried
 * out. Shapes drawn on a known backdrop are turned into premultiplied pixels, blended over others
 * or laid out as bytes, with small cases worked out by hand. The faster blend is then compared
 * with the scalar one on random data. The remaining tests cover mode names, the override per
 * thread and environment switches that keep their first reading.
 */
#include "kestro/paint/blend.hpp"

#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "kestro/paint/accel.hpp"
#include "kestro/testing/scoped_env.hpp"

namespace kestro {
namespace {

using Pixels = std::vector<std::uint32_t>;

TEST(Blend, PremultiplyingRemovesTheBackdrop) {
    RenderedShape shape;
    // At alpha 128 the backdrop accounts for 128 * 127 / 255 = 64 of the grey 128, which leaves
    // 64, or 0x40. At alpha 16 red would be 255 - 120 = 135 and is capped at the alpha, 0x10,
    // while green falls below zero and becomes 0. The fifth pixel has no mask entry and is left
    // out.
    shape.pixels = {0x808080, 0x123456, 0x123456, 0xFF0000, 0xFFFFFF};
    shape.mask = {128, 255, 0, 16};
    EXPECT_EQ(premultiply_shape(shape, {128, 128, 128}), (Pixels{0x80404040, 0xFF123456, 0, 0x10100000}));
}

TEST(Blend, ServerBytesFollowTheByteOrder) {
    std::vector<std::uint8_t> bytes(4);
    argb_to_server_bytes(bytes, Pixels{0x01020304}, true);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{4, 3, 2, 1}));
    argb_to_server_bytes(bytes, Pixels{0x01020304}, false);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST(Blend, CoversTheShorterListAndClearsTopBytes) {
    Pixels dst(4, 0xAAFFFFFF);
    // Half-covered red gives 0x40 + 255 * 127 / 255 = 0xBF, and the other channels keep 0x7F. The
    // empty source pixel still clears the top byte; the fourth pixel has no partner and keeps its
    // own.
    blend_over_rgb(dst, Pixels{0x80400000, 0, 0xFF010203});
    EXPECT_EQ(dst, (Pixels{0xBF7F7F, 0xFFFFFF, 0x010203, 0xAAFFFFFF}));
}

TEST(Blend, VectorPathEqualsTheScalarOne) {
    std::mt19937 random(3);
    Pixels src;
    Pixels dst;
    for (int run = 0; run < 3001; ++run) {
        // Runs of mixed, opaque and clear pixels are 13 long, so they drift against blocks of a
        // power of two and meet them at changing offsets. The odd total of 39,013 leaves a
        // remainder for the end.
        for (int i = 0; i < 13; ++i) {
            const auto noise = static_cast<std::uint32_t>(random());
            src.push_back(run % 3 == 0 ? noise : run % 3 == 1 ? noise | 0xFF000000 : noise & 0xFFFFFF);
            dst.push_back(static_cast<std::uint32_t>(random()));
        }
    }
    // Destinations with and without top bytes, which clear blocks must still clear.
    for (const std::uint32_t kept : {0xFFFFFFFFU, 0xFFFFFFU}) {
        Pixels under = dst;
        for (std::uint32_t& pixel : under) {
            pixel &= kept;
        }
        Pixels expected = under;
        blend_over_rgb_scalar(expected, src);
        blend_over_rgb(under, src);
        EXPECT_TRUE(under == expected) << kept;
    }
}

TEST(Accel, ModeNamesAreExact) {
    using enum AccelMode;
    const std::pair<const char*, AccelMode> cases[] = {
        {"0", Off}, {"off", Off}, {"xrender", XRender}, {"shm", Shm}, {"OFF", Auto}, {"xrender ", Auto},
    };
    for (const auto& [value, mode] : cases) {
        EXPECT_EQ(parse_accel_mode(value), mode) << value;
    }
}

TEST(Accel, OverrideBelongsToItsThread) {
    // Read first because the environment may have chosen it; -1 later removes the override and
    // must bring this mode back.
    const AccelMode usual = accel_mode();
    set_accel_override(2);
    EXPECT_EQ(accel_mode(), AccelMode::Shm);
    std::thread([usual] { EXPECT_EQ(accel_mode(), usual); }).join();
    set_accel_override(-1);
    EXPECT_EQ(accel_mode(), usual);
}

TEST(Accel, OnlyTheKnownSwitchesAreReadOnce) {
    for (const char* name : {"VELTRANO_XRENDER", "VELTRANO_SHM", "VELTRANO_SIMD", "KESTRO_OTHER"}) {
        // The first call fixes the answer for the known names, so flipping the variable changes
        // nothing for them. The unknown name is read afresh and follows the flip.
        const bool before = env_switch_off(name);
        const test::ScopedEnv flipped(name, before ? "1" : "off");
        EXPECT_EQ(env_switch_off(name) == before, std::string_view(name).starts_with("VELTRANO")) << name;
    }
}

}  // namespace
}  // namespace kestro
