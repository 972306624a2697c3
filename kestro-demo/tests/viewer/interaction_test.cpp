// Real pointer and key input must leave the window showing what the widget looks like in the expected state.

#include <gtest/gtest.h>

#include "kestro/factory/factory.hpp"
#include "kestro/testing/x_server.hpp"
#include "kestro/viewer/runner.hpp"
#include "kestro/x11/fonts.hpp"
#include "kestro/x11/x11_painter.hpp"

#include "running_viewer.hpp"

namespace kestro::test {
namespace {

/// The viewer's picture of a focused widget that `arrange` has set up, painted in a window beside the viewer's.
RgbImage picture_of(const std::string& name, const std::function<void(Widget&)>& arrange) {
    const auto widget = create_widget(name);
    // The left and top margins of 10 shift the whole widget, so a point such as (50, 25) sent to
    // the viewer is 40 across and 15 down inside it.
    widget->set_bounds(10, 10, widget->width(), widget->height());
    widget->set_text(widget->base_name());
    // Focus and text come before `arrange`, so a test states only what its input should change,
    // and may replace the starting text.
    widget->set_focused(true);
    arrange(*widget);

    auto backend = X11Backend::connect().value();
    X11Window window(backend, create_window(backend, {600, 0, 320, 240}, "expected", 0).value(),
                     open_default_font(backend).value());
    X11Painter painter(window);
    StyleSet styles;
    viewer::build_demo_styles(styles);
    // The font is loaded through a painter, so the window and painter have to exist before the
    // styles are complete.
    styles.load_font("default", painter);
    viewer::repaint(320, 240, *widget, window, painter, styles);
    return capture_window(backend, window.id(), {0, 0, 320, 240}).value();
}

TEST(Interaction, ClickTogglesACheck) {
    // Declared first, so that the display is up before anything connects to it and is taken down
    // after the viewer.
    const XServer server;
    RunningViewer viewer({"GtkCheckButton"});
    // Both passes click in the same viewer: the second shows that a click also clears what the
    // first one set.
    for (const bool active : {true, false}) {
        viewer.at(50, 25, "click 1");
        EXPECT_TRUE(viewer.comes_to_equal(picture_of("GtkCheckButton", [&](Widget& w) { w.set_active(active); })));
    }
}

TEST(Interaction, EntryTakesTypedText) {
    const XServer server;
    RunningViewer viewer({"GtkEntry"});
    // BackSpace takes the y off the starting text "Entry", then the four keys add a space and
    // "a-7".
    viewer.at(150, 25, "click 1 key BackSpace space a minus 7");
    EXPECT_TRUE(viewer.comes_to_equal(picture_of("GtkEntry", [](Widget& w) { w.set_text("Entr a-7"); })));
}

TEST(Interaction, RangeFollowsADrag) {
    const XServer server;
    RunningViewer viewer({"GtkScale"});
    // The button stays down between the two xdotool runs. `at` moves the pointer before it sends
    // its words, so the next call drags to x = 145 and only then releases.
    viewer.at(20, 25, "mousedown 1");
    viewer.at(145, 60, "mouseup 1");
    // The pointer returns to x = 20 after the release, so this also checks that the value no
    // longer follows it.
    viewer.at(20, 25, "key Right");
    EXPECT_TRUE(viewer.comes_to_equal(picture_of("GtkScale", [](Widget& w) { w.set_value(76); })));
}

TEST(Interaction, ChartFollowsWheelDragAndKeys) {
    const XServer server;
    RunningViewer viewer({"IndSMA"});
    viewer.at(150, 50, "click 4 click 4 mousedown 1");
    viewer.at(140, 50, "mouseup 1 key Left minus");
    // The same input is replayed straight into a widget, so the test compares how events reach the
    // chart, not whether the chart's response is right.
    const RgbImage expected = picture_of("IndSMA", [](Widget& chart) {
        // X reports a turn of the wheel as a button, and "click 4" is one step up.
        for (const int button : {kWheelUp, kWheelUp, kLeftButton}) {
            chart.mouse_press(150, 50, button);
        }
        // No release is replayed, so a match also means that letting go of the button changes
        // nothing visible.
        chart.mouse_move(140, 50);
        chart.key_press(NavKey::Left, {});
        chart.key_press(NavKey::Minus, '-');
    });
    EXPECT_TRUE(viewer.comes_to_equal(expected));
}

TEST(Interaction, KeysAndTheWindowManagerEndTheRun) {
    const XServer server;
    for (const char* keys : {"key q", "key shift+q", "key Escape"}) {
        // Each key ends the process, so each needs a viewer of its own.
        RunningViewer viewer({"GtkButton"});
        viewer.at(5, 5, keys);
        EXPECT_EQ(viewer.process().await_exit(), 0) << keys;
    }
    // The value is 2^64 - 1, the largest that 64 bits hold. The viewer must still be running on
    // the next line, so a hold this long must not wrap round to a short one.
    RunningViewer viewer({"GtkButton", "--hold", "18446744073709551615"});
    EXPECT_EQ(viewer.process().exit_code(), std::nullopt);
    viewer.ask_to_close();
    EXPECT_EQ(viewer.process().await_exit(), 0);
}

TEST(Interaction, LostServerIsAFailureThatStillEndsTheLog) {
    XServer server;
    const TempDir dir;
    RunningViewer viewer({"GtkButton", "--logging", dir.path("log.csv")});
    // The constructor has already waited for a painted window, so the connection is lost in the
    // middle of a run and not at startup.
    server.stop();
    EXPECT_EQ(viewer.process().await_exit(), 1);
    EXPECT_TRUE(viewer.process().stderr_text().starts_with("kestro-demo: "));
    // The closing newline is part of the check: the last row must be written whole.
    EXPECT_TRUE(dir.read("log.csv").ends_with(",shutdown,,,,\n"));
}

}  // namespace
}  // namespace kestro::test
