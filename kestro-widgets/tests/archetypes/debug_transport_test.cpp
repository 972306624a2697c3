#include "kestro/archetypes/debug_transport.hpp"

#include <gtest/gtest.h>

#include "kestro/testing/recording_painter.hpp"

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
    EXPECT_FALSE(bar.mouse_release(kStepOver + 62, 20, kLeftButton));
    bar.mouse_press(kStepOver, 20, kLeftButton);
    EXPECT_TRUE(bar.mouse_release(kStepOver, 20, kLeftButton));
    bar.activate();
    EXPECT_EQ(pressed, std::vector(2, TransportButton::StepOver));
    EXPECT_EQ(bar.activation_count(), 3U);
    EXPECT_FALSE(bar.mouse_move(kStepOver + 1, 20));
    EXPECT_TRUE(bar.mouse_move(0, 0));

    bar.set_enabled(false);
    EXPECT_EQ(bar.status_mask(), 0U);
    test::RecordingPainter painter;
    bar.paint(painter, {});
    ASSERT_TRUE(painter.find_text("Continue"));
    EXPECT_EQ(painter.find_text("Continue")->color, 0x9E9E9EU);
}

}  // namespace
}  // namespace kestro
