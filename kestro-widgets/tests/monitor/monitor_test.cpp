/*
 * Drives the monitor widgets through clicks, keys and values and checks what they paint into a
 * recorder. The fixture builds each widget by its kind on a host with no process data and a
 * counted command runner, so probes are repeatable. Most tests change the widget first and paint
 * afterwards, then search the recorded calls, whose order tells what lies on top.
 */
#include "kestro/monitor/monitor.hpp"

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "kestro/gui/accessibility/contrast.hpp"
#include "kestro/style/theme.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro {
namespace {

using enum test::Op;

/// On a machine without /proc, whose systemctl counts how often it is asked.
class Monitor : public testing::Test {
protected:
    // The runner captures the fixture, so a widget may not outlive the test that made it. Its
    // answers are bare numbers, which match no unit state.
    std::unique_ptr<MonitorWidget> make(const std::string& kind, const Rect& bounds = {0, 0, 400, 200}) {
        const ProbeHost host{"/nonexistent",
                             [this](const auto&) { return CapturedProcess{{std::to_string(++asked)}}; }};
        return std::make_unique<MonitorWidget>("X" + kind, kind, bounds, host);
    }

    static test::RecordingPainter painted(Widget& widget) {
        test::RecordingPainter painter;
        widget.paint(painter, test::loaded_styles());
        return painter;
    }

    int asked = 0;
};

TEST_F(Monitor, HeaderClicksSortAndRowClicksSelect) {
    const auto list = make("ProcessList");
    // Each click starts from the order the one before it left. The second click at 73 reverses the
    // first, and 74 is already the next column.
    const std::pair<int, std::string> clicks[] = {
        {73, "systemd"}, {73, "ghost"}, {74, "Xvfb"}, {230, "ghost"}, {333, "sshd"}};
    for (const auto& [x, first] : clicks) {
        list->mouse_press(x, 46, kRightButton);
        EXPECT_EQ(list->processes.front().name, first) << x;
    }
    list->mouse_press(10, 47 + 23, kLeftButton);
    // A press below the last row keeps the selection at row 1.
    list->mouse_press(10, 190, kLeftButton);
    EXPECT_EQ(list->selection, 1U);
    EXPECT_FALSE(list->mouse_release(10, 190, kLeftButton));
    EXPECT_TRUE(painted(*list).find_text("CPU%  ▲"));
}

TEST_F(Monitor, AClickProbesOnlyItsOwnTileAndPollingWaits) {
    const auto grid = make("MonitorGrid");
    // A tile is clicked only when both the press and the release are handled.
    const auto click = [&](int x, int y) {
        return grid->mouse_press(x, y, kLeftButton) && grid->mouse_release(x, y, kLeftButton);
    };
    EXPECT_TRUE(click(300, 150) && click(50, 50));
    // Just one of the two clicked tiles is backed by systemctl, so the count is 1 and not 2.
    EXPECT_EQ(asked, 1);
    click(300, 50);
    grid->key_press(NavKey::Enter, {});
    EXPECT_EQ(asked, 3);
    // The wait is measured from the last probe, of whatever origin. At 1999 ms nothing is asked,
    // and at exactly two seconds the services are polled again.
    EXPECT_FALSE(grid->poll_services(*grid->last_probe + std::chrono::milliseconds(1999)));
    EXPECT_TRUE(grid->poll_services(*grid->last_probe + std::chrono::seconds(2)));
    EXPECT_EQ(grid->service_summary(), "DOWN: not running");
}

TEST_F(Monitor, PeakOnlyRises) {
    const auto bar = make("VerticalBar");
    for (const double value : {150.0, 10.0, kNaN}) {
        bar->set_value(value);
    }
    // 150 is held to 100 before it becomes the peak, and neither 10 nor NaN lowers it.
    EXPECT_TRUE(painted(*bar).find_text("peak 100"));
}

TEST_F(Monitor, PeakLabelStaysReadableOnTheFill) {
    // Splits 0xRRGGBB into channels from 0 to 1. For example, 0xF59E0B gives 245, 158 and 11, each
    // over 255.
    const auto channels = [](PackedRgb color) {
        return accessibility::Channels{(color >> 16 & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0,
                                       (color & 0xFF) / 255.0};
    };
    for (const char* theme_key : {"", "nord", "dracula"}) {
        // The theme lasts for one round of the loop, so the next key starts from the default look.
        // An empty key sets none.
        std::optional<ScopedTheme> theme;
        if (*theme_key) {
            theme.emplace(theme_key);
        }
        const auto bar = make("VerticalBar", {0, 0, 200, 90});
        bar->set_value(73);
        const auto calls = painted(*bar).calls;
        // The peak stays at 88 although the value was set to 73, so the label stands apart from
        // the bar's current height.
        const auto label = std::ranges::find_if(calls, [](const auto& call) { return call.text == "peak 88"; });
        ASSERT_NE(label, calls.end()) << theme_key;
        // The last fill under the middle of the label's first letter.
        const auto under = std::find_if(std::make_reverse_iterator(label), calls.rend(), [&](const auto& call) {
            // Text is placed by its baseline, so a point inside the letter lies above y.
            const int x = label->box.x + 3;
            const int y = label->box.y - 4;
            return call.op == FillRect && call.box.x <= x && x < call.box.right() && call.box.y <= y &&
                   y < call.box.bottom();
        });
        ASSERT_NE(under, calls.rend()) << theme_key;
        // WCAG asks for at least 4.5 to 1 for text of normal size.
        EXPECT_GE(accessibility::contrast_ratio_rgb(channels(label->color), channels(under->color)), 4.5) << theme_key;
    }
}

TEST_F(Monitor, FallsBackWithoutData) {
    EXPECT_TRUE(painted(*make("LoadBadge")).find_text("up 3d 04:12"));
    // An unknown kind paints its kind as text, without the X that the name carries.
    EXPECT_EQ(painted(*make("Other")).texts(), std::vector<std::string>{"Other"});

    const auto graph = make("HistoryGraph");
    graph->series.clear();
    add_palette_series(*graph, "Swap");
    graph->set_range(0, 0);
    // The empty range is widened to run from -1 to 2. Its five labels, -1, -0.25, 0.5, 1.25 and 2,
    // are then printed without decimals, which gives both -0 and 0.
    EXPECT_EQ(painted(*graph).texts(),
              (std::vector<std::string>{"Swap  (no data)", "-1", "-0", "0", "1", "2", "-60s", "now"}));
}

TEST_F(Monitor, ArcGaugeFillsZoneByZone) {
    const auto arcs = painted(*make("ArcGauge", {0, 0, 200, 90})).calls_of(DrawArc);
    const test::DrawCall amber{DrawArc, {74, 32, 52, 52}, 0xF59E0B, "", 14, 3686, 921};
    // Equality covers the box, colour and arc numbers. With amber last, no later zone is painted
    // over it.
    EXPECT_EQ(arcs.back(), amber);
}

TEST_F(Monitor, NetGraphSwatchesMatchTheirLines) {
    for (const auto& [width, swatches] : {std::pair{400, 2U}, {150, 4U}}) {
        const auto graph = make("NetGraph", {0, 0, width, 200});
        auto fills = painted(*graph).calls_of(FillRect);
        // Swatches are told from the other fills by their height of 10.
        std::erase_if(fills, [](const test::DrawCall& call) { return call.box.height != 10; });
        ASSERT_EQ(fills.size(), swatches);
        // However many swatches the width calls for, the first belongs to the first series and the
        // last to the second.
        EXPECT_EQ(fills.front().color, graph->series[0].color.to_u32());
        EXPECT_EQ(fills.back().color, graph->series[1].color.to_u32());
    }
}

TEST_F(Monitor, CoreGridWastesFewCells) {
    const auto grid = make("CoreGrid", {0, 0, 252, 200});
    for (const auto& [cores, columns] : {std::pair{3U, 2}, {5U, 3}, {8U, 4}, {16U, 4}}) {
        grid->series.assign(cores, {"CPU", {}});
        // The cell width reveals the column count, as 240 pixels are shared out and each cell
        // gives up 2. Three cores in two columns give 240 / 2 - 2 = 118 and leave one cell of four
        // empty.
        EXPECT_EQ(painted(*grid).calls_of(DrawRect).back().box.width, 240 / columns - 2) << cores;
    }
}

TEST_F(Monitor, StatusDotLiesOverTheThemedBorder) {
    const ScopedTheme theme("nord");
    const auto calls = painted(*make("MonitorButton")).calls;
    const auto dot = std::ranges::find(calls, FillArc, &test::DrawCall::op);
    // Without a dot the search below would cover nothing and pass.
    ASSERT_NE(dot, calls.end());
    EXPECT_EQ(std::ranges::find(dot, calls.end(), Shape, &test::DrawCall::op), calls.end());
}

}  // namespace
}  // namespace kestro
