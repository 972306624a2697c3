/*
 * Draws on small canvases and compares the result pixel by pixel, for the most part as text
 * pictures of five rows. Lines, outlines, arcs and images are checked at the edges, where
 * clipping, line width and odd sizes matter. Further tests cover shape compositing, canvas sizes,
 * counting and text width, and the merging of changed rectangles into fewer, larger ones.
 */
#include "kestro/paint/canvas.hpp"

#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include "kestro/paint/dirty_rects.hpp"
#include "kestro/paint/shape.hpp"

namespace kestro {
namespace {

/// Five by five pixels: '#' where the action drew, in the canvas's first colour.
std::string picture(int line_width, const std::function<void(Canvas&)>& draw) {
    // A new canvas is filled with 0x202020 and draws in colour 0, so a zero pixel is one that was
    // drawn.
    Canvas canvas(5, 5);
    canvas.set_line_width(line_width);
    draw(canvas);
    std::string text;
    for (std::size_t i = 0; i < canvas.pixels().size(); ++i) {
        text += i > 0 && i % 5 == 0 ? " " : "";
        text += canvas.pixels()[i] == 0 ? '#' : '.';
    }
    return text;
}

TEST(Canvas, DrawsLinesAndOutlines) {
    EXPECT_EQ(picture(2, [](Canvas& c) { c.draw_line(0, 0, 0, 3); }), "##... ##... ##... ##... .....");
    EXPECT_EQ(picture(2, [](Canvas& c) { c.draw_line(6, -2, -1, 5); }), "....# ...## ..##. .##.. ##...");
    EXPECT_EQ(picture(-1, [](Canvas& c) { c.draw_line(0, 0, 4, 4); }), "..... ..... ..... ..... .....");
    // A rectangle 4 wide and 2 high spans 5 by 3 pixels, because its outline runs through both end
    // points. A thicker outline grows inwards, so width 5 fills it without leaving it.
    EXPECT_EQ(picture(1, [](Canvas& c) { c.draw_rect(0, 0, 4, 2); }), "##### #...# ##### ..... .....");
    EXPECT_EQ(picture(5, [](Canvas& c) { c.draw_rect(0, 0, 4, 2); }), "##### ##### ##### ..... .....");
    // The far edges exceed the int range when added to the start, yet the near edges must still
    // appear.
    EXPECT_EQ(picture(1, [](Canvas& c) { c.draw_rect(2, 3, INT_MAX, INT_MAX); }), "..... ..... ..... ..### ..#..");
}

TEST(Canvas, DrawsArcs) {
    // Angles run anticlockwise from three o'clock, so 0 to 90 is the upper right quarter. A start
    // of -90 equals 270, but a negative extent draws nothing.
    const auto slice = [](int start, int extent) {
        return picture(1, [=](Canvas& c) { c.fill_arc(0, 0, 4, 4, start * kDegree, extent * kDegree); });
    };
    EXPECT_EQ(slice(0, 360), ".##.. ####. ####. .##.. .....");
    EXPECT_EQ(slice(0, 90), "..#.. ..##. ..... ..... .....");
    EXPECT_EQ(slice(270, 180), "..#.. ..##. ..##. ..#.. .....");
    EXPECT_EQ(slice(-90, 180), slice(270, 180));
    EXPECT_EQ(slice(90, -90), "..... ..... ..... ..... .....");
    EXPECT_EQ(picture(3, [](Canvas& c) { c.draw_arc(0, 0, 4, 4, 0, 90 * kDegree); }), "..##. ...## ....# ..... .....");
}

TEST(Canvas, ClipsImagesAndTakesShortOnes) {
    // The left column is cut off at x = -1. Eight pixels make two rows of three and one of two, so
    // the last row shows its second pixel and the missing ones stay unpainted.
    EXPECT_EQ(picture(1, [](Canvas& c) { c.put_image(-1, 2, 3, 4, std::vector<PackedRgb>{0, 0, 1, 1, 0, 0, 1, 0}); }),
              "..... ..... #.... ##... #....");
}

TEST(Canvas, CompositesShapesOverWhatIsThere) {
    Canvas canvas(4, 4);
    canvas.clear(0x0000FF);
    // The circle's centre lies on the canvas corner. Its red backdrop must not show: the blend
    // uses the canvas's blue, of which 255 - 176 = 79, or 0x4F, remains at the rim.
    draw_shape(canvas, -4, -4, {.w = 8, .h = 8, .radius = 4, .backdrop = {255, 0, 0}});
    EXPECT_EQ(canvas.pixel(0, 0), 0U);
    EXPECT_EQ(canvas.pixel(3, 3), 0x0000FFU);
    EXPECT_EQ(canvas.pixel(3, 1), 0x00004FU);  // 3.81 from the centre: 176 of 255 covered
}

TEST(Canvas, SizesCountsAndMeasures) {
    Canvas canvas(0, -5);
    EXPECT_EQ(canvas.to_image(), (RgbImage{1, 1, {0x20, 0x20, 0x20}}));
    // Pixels outside the canvas count as 0, so three of these four match and the grey one inside
    // does not. Two negative sides must give 0, although their product is positive.
    EXPECT_EQ(canvas.count_colour(0, -2, 0, 4, 1), 3U);
    EXPECT_EQ(canvas.count_colour(0, 0, 0, -4, -1), 0U);
    canvas.resize(256, 256);
    canvas.fill_test_pattern();
    // Red follows x and green follows y, so 0xFFFF64 occurs once, at (255, 255).
    EXPECT_EQ(canvas.pixel(255, 3), 0xFF0364U);
    EXPECT_EQ(canvas.count_colour(0xFFFF64, 200, 200, 99, 99), 1U);
    // Five characters of 8 pixels; counting the two bytes of the degree sign would give 48.
    EXPECT_EQ(canvas.text_width("20 °C"), 40);
}

TEST(DirtyRects, MergesWhatTouches) {
    DirtyRects dirty;
    dirty.add(12, 8, 2, 2);
    dirty.add(0, 0, 10, 10);
    dirty.add(20, 20, 0, 5);
    EXPECT_EQ(dirty.total_area(), 104);
    // Joining the first gives 15 by 10, which now covers the small rectangle at (12, 8) too. A
    // single pass over the list could miss that.
    dirty.add(10, 0, 5, 5);  // reaches the first only once it has grown
    EXPECT_EQ(dirty.rects(), (std::vector<Rect>{{0, 0, 15, 10}}));
    // The area of 10,000,000,000 does not fit in 32 bits.
    dirty.reset(100'000, 100'000);
    EXPECT_EQ(dirty.total_area(), 10'000'000'000);
    dirty.reset(0, 10);
    EXPECT_TRUE(dirty.rects().empty());
}

}  // namespace
}  // namespace kestro
