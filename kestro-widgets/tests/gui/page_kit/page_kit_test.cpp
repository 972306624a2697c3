/*
 * Checks the shared drawing helpers by comparing the calls a recording painter collects, in order,
 * with the exact boxes, colours and texts expected.
 */
#include "kestro/gui/page_kit/page_kit.hpp"

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro {
namespace {

using test::DrawCall;
using enum test::Op;

// A character counts as 8 wide, whatever its bytes. Width 47 holds five, so two letters and three
// dots; 31 holds three, too few for a letter with dots, so the text is simply cut.
TEST(PageKit, TruncatesByCharacters) {
    const std::pair<int, std::string_view> cases[] = {
        {48, "éééééé"}, {47, "éé..."}, {32, "é..."}, {31, "ééé"}, {-9, ""}};
    for (const auto& [width, expected] : cases) {
        EXPECT_EQ(truncate_to_width("éééééé", width), expected) << width;
    }
}

TEST(PageKit, CardIsFrameBandAndTitles) {
    test::RecordingPainter painter;
    EXPECT_EQ(draw_card(painter, {}, {20, 40, 300, 120}, "Title", std::string(35, 'x')), 98);
    const std::vector<DrawCall> expected{
        {FillRect, {20, 40, 300, 120}, 0xFFFFFF},
        {DrawRect, {20, 40, 299, 119}, 0xB8B8C2},
        {FillRect, {20, 40, 4, 120}, 0x2673D9},
        {Text, {34, 62}, 0x1F1F24, "Title"},
        {Text, {34, 80}, 0x737380, std::string(31, 'x') + "..."},
    };
    EXPECT_EQ(painter.calls, expected);
}

TEST(PageKit, RowsTagsAndBars) {
    test::RecordingPainter painter;
    draw_list_row(painter, {}, {0, 0, 200, 0}, 50, std::string(22, 'x'), {}, true);
    EXPECT_EQ(draw_tag(painter, 5, 50, "OK", {0, 0, 1}, {0, 0, 2}), 32);
    draw_progress_bar(painter, 0, 0, 101, 0.5, {0, 0, 3}, {0, 0, 4});
    // With NaN the track is drawn but no fill, hence the single last call below. Half of 101 is
    // cut to 50.
    draw_progress_bar(painter, 0, 0, 101, kNaN, {0, 0, 3}, {0, 0, 4});
    const std::vector<DrawCall> expected{
        {FillRect, {10, 37, 180, 20}, 0xD9E6FA}, {Text, {16, 50}, 0, std::string(18, 'x') + "..."},
        {FillRect, {5, 37, 32, 19}, 1},          {Text, {13, 50}, 2, "OK"},
        {FillRect, {0, 0, 101, 8}, 3},           {FillRect, {0, 0, 50, 8}, 4},
        {FillRect, {0, 0, 101, 8}, 3},
    };
    EXPECT_EQ(painter.calls, expected);
}

}  // namespace
}  // namespace kestro
