#include "kestro/x11/image_checks.hpp"

#include <gtest/gtest.h>

namespace kestro {
namespace {

TEST(ImageChecks, ComparisonWeighsChannelsByBrightness) {
    const RgbImage black{2, 1, {0, 0, 0, 0, 0, 0}};
    EXPECT_EQ(compare_rgb_images(black, {2, 1, {0, 0, 255, 103, 0, 0}}), 0);
    EXPECT_EQ(compare_rgb_images(black, {2, 1, {0, 0, 255, 104, 0, 0}}), 1);
    EXPECT_EQ(compare_rgb_images(black, {1, 2, black.pixels}), -1);
}

TEST(ImageChecks, StatisticsTakeTheBrighterOfTwoModes) {
    const RgbImage image{6, 1, {10, 10, 10, 10, 10, 10, 255, 255, 255, 255, 255, 255, 249, 255, 255, 245, 245, 245}};
    const LumaStats stats = luma_statistics(image);
    EXPECT_EQ(stats.outliers, 2U);
    EXPECT_DOUBLE_EQ(stats.mode_share, 100.0 / 3);
    EXPECT_EQ(count_non_white(image), 4U);
    EXPECT_EQ(count_distinct_colours(image), 4U);
    EXPECT_EQ(luma_statistics({}).mode_share, 0.0);
}

}  // namespace
}  // namespace kestro
