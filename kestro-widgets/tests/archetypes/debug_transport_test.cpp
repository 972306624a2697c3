/*
 * Checks a row of transport buttons through its public calls, then the functions that draw its
 * icons. The first test takes one bar through clicks, activations and state changes, and each step
 * starts from what the ones before it left. The icon tests draw on a recording painter, which
 * keeps the calls as data, and compare boxes, colours and order.
 */
#include "kestro/archetypes/debug_transport.hpp"

#include <gtest/gtest.h>

#include "kestro/testing/recording_painter.hpp"

#include "archetypes/transport_icons.hpp"

namespace kestro {
namespace {

TEST(DebugTransport, OnlyAWholeClickOnAnEnabledButtonCounts) {
    DebugTransport bar("XDebugTransport", "XDebugTransport", {0, 0, 560, 48});
    std::vector<TransportButton> pressed;
    bar.on_press = [&](TransportButton button) { pressed.push_back(button); };
    EXPECT_EQ(transport_button_rects(bar).back(), (Rect{490, 4, 58, 40}));
    EXPECT_EQ(bar.status_mask(), 129U);
    constexpr int kStepOver = 190;
    EXPECT_FALSE(bar.mouse_press(kStepOver, 20, kLeftButton));
    bar.activate();

    bar.set_status(false, true, false);
    EXPECT_TRUE(bar.mouse_press(kStepOver, 20, kLeftButton));
    // The release lands 62 pixels to the right, more than the 58 the last button is wide, so the
    // press ends off its button and must not count as a click.
    EXPECT_FALSE(bar.mouse_release(kStepOver + 62, 20, kLeftButton));
    bar.mouse_press(kStepOver, 20, kLeftButton);
    EXPECT_TRUE(bar.mouse_release(kStepOver, 20, kLeftButton));
    bar.activate();
    EXPECT_EQ(pressed, std::vector(2, TransportButton::StepOver));
    // One more than the two presses recorded above: an activation can be counted without on_press
    // being called.
    EXPECT_EQ(bar.activation_count(), 3U);
    // One pixel further on the same button changes nothing and reports false; leaving for the
    // corner reports true.
    EXPECT_FALSE(bar.mouse_move(kStepOver + 1, 20));
    EXPECT_TRUE(bar.mouse_move(0, 0));

    bar.set_enabled(false);
    EXPECT_EQ(bar.status_mask(), 0U);
    test::RecordingPainter painter;
    bar.paint(painter, {});
    // A missing caption has to stop the test here, because the next line dereferences the result.
    ASSERT_TRUE(painter.find_text("Continue"));
    EXPECT_EQ(painter.find_text("Continue")->color, 0x9E9E9EU);
}

TEST(DebugTransport, ArrowHeadsFollowTheShaft) {
    // The head is the box its rows cover; a vertical shaft gets a head as wide as a horizontal one is tall.
    const struct {
        Point from, tip;
        Rect head;
    } cases[] = {
        {{0, 10}, {20, 10}, {15, 8, 5, 4}}, {{20, 10}, {0, 10}, {0, 8, 5, 4}},  {{10, 0}, {10, 20}, {8, 15, 4, 5}},
        {{10, 20}, {10, 0}, {8, 0, 4, 5}},  {{0, 0}, {20, 20}, {15, 15, 5, 5}}, {{20, 20}, {0, 0}, {0, 0, 5, 5}},
    };
    for (const auto& [from, tip, head] : cases) {
        test::RecordingPainter painter;
        draw_arrow(painter, from, tip, {40, 80, 160});
        const auto lines = painter.calls_of(test::Op::Line);
        ASSERT_GT(lines.size(), 1U);
        EXPECT_EQ(lines[0], (test::DrawCall{.op = test::Op::Line,
                                            .box = {from.x, from.y, tip.x - from.x, tip.y - from.y},
                                            .color = 0x2850A0,
                                            .line_width = 2}));
        // lines[0] is the shaft, so the head's bounds start from lines[1]; the size check above
        // makes that index valid.
        int left = lines[1].box.x, right = left, top = lines[1].box.y, bottom = top;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const Rect& row = lines[i].box;
            EXPECT_EQ(row.height, 0) << "a head is drawn in rows";
            EXPECT_EQ(lines[i].line_width, 1);
            left = std::min({left, row.x, row.right()});
            right = std::max({right, row.x, row.right()});
            top = std::min(top, row.y);
            bottom = std::max(bottom, row.y);
        }
        // The height is the distance from the first row to the last, not their number: rows from y
        // = 8 to y = 12 give 4.
        const Rect rows{left, top, right - left, bottom - top};
        EXPECT_EQ(rows, head) << from.x << "," << from.y << " to " << tip.x << "," << tip.y;
    }
}

TEST(DebugTransport, TheStepMarkerDrawsItsLegsThenItsFeelers) {
    test::RecordingPainter painter;
    draw_step_marker(painter, {50, 20}, false);
    const struct {
        Point from, to;
    } limbs[] = {
        {{47, 19}, {40, 12}}, {{47, 21}, {39, 21}}, {{47, 23}, {40, 29}}, {{53, 19}, {60, 12}},
        {{53, 21}, {61, 21}}, {{53, 23}, {60, 29}}, {{48, 15}, {45, 10}}, {{52, 15}, {55, 10}},
    };
    const auto lines = painter.calls_of(test::Op::Line);
    ASSERT_EQ(lines.size(), std::size(limbs));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The limbs mirror each other about x = 50, so the x values of a pair add up to 100, as 47
        // and 53 do.
        const auto& [from, to] = limbs[i];
        EXPECT_EQ(lines[i].box, (Rect{from.x, from.y, to.x - from.x, to.y - from.y})) << i;
        EXPECT_EQ(lines[i].color, 0x6B4A00U) << i;
    }
    EXPECT_EQ(painter.calls_of(test::Op::FillArc).front().box, (Rect{44, 16, 12, 10}));
}

}  // namespace
}  // namespace kestro
