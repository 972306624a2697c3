/*
 * Checks rounding and limits of the small layout measures, and which points a rounded rectangle
 * contains.
 */
#include "kestro/paint/geometry.hpp"

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"

namespace kestro {
namespace {

TEST(Geometry, MeasuresRoundAsStated) {
    EXPECT_EQ(centered_baseline(10, 20, {11, 2, 7}), 19);
    // 50.5 rounds up to 51; fractions above 1 are capped at the whole, and a NaN gives 0.
    EXPECT_EQ(fraction_px(101, 0.5), 51);
    EXPECT_EQ(fraction_px(101, 7.0), 101);
    EXPECT_EQ(fraction_px(101, kNaN), 0);
}

TEST(Geometry, RoundedRectangleLosesItsCorners) {
    const Rect box{10, 10, 20, 20};
    EXPECT_TRUE(in_rounded_rect(10, 10, box, 0));
    // The right edge, 10 + 20 = 30, is already outside.
    EXPECT_FALSE(in_rounded_rect(30, 10, box, 0));
    EXPECT_FALSE(in_rounded_rect(10, 10, box, 10));
    // A radius of 99 is cut to half the side, 10, so the middle of the left edge still belongs to
    // the box.
    EXPECT_TRUE(in_rounded_rect(10, 20, box, 99));
    EXPECT_FALSE(in_rounded_rect(10, 10, {10, 10, 0, 5}, 0));
}

}  // namespace
}  // namespace kestro
