#include "kestro/instruments/instrument.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro {
namespace {

using enum test::Op;
using Boxes = std::vector<Rect>;
using Texts = std::vector<std::string>;

constexpr Rect kSmall{10, 10, 200, 90};
constexpr Rect kDesign{0, 0, 720, 480};
constexpr PackedRgb kRed = 0xC81E1E;
constexpr PackedRgb kLiquid = 0x2878C8;

std::unique_ptr<InstrumentWidget> make(const std::string& look, const Rect& bounds = kSmall) {
    auto widget = new_instrument("Inst" + look, look, bounds);
    widget->set_text(look);
    return widget;
}

test::RecordingPainter painted(Widget& widget) {
    test::RecordingPainter painter;
    widget.paint(painter, test::loaded_styles());
    return painter;
}

Boxes boxes(Widget& widget, test::Op op, std::optional<PackedRgb> color = std::nullopt) {
    Boxes found;
    for (const test::DrawCall& call : painted(widget).calls_of(op)) {
        if (!color || call.color == color) {
            found.push_back(call.box);
        }
    }
    return found;
}

/// The lit segments of each cell, by the letters in the order in which a cell draws them.
Texts lit_segments(Widget& widget, PackedRgb lit, std::string_view order) {
    auto calls = painted(widget).calls;
    calls.erase(calls.begin(), calls.begin() + 3);
    Texts cells(calls.size() / order.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].color == lit) {
            cells.at(i / order.size()) += order[i % order.size()];
        }
    }
    return cells;
}

TEST(Instrument, StyleKeysAreClampedAndRoutedByLook) {
    const auto led = make("LedDigits4");
    const auto sixteen = make("Seg16Display2");
    for (InstrumentWidget* widget : {led.get(), sixteen.get()}) {
        EXPECT_TRUE(widget->set_color_property("lit-color", {1, 2, 3}));
        EXPECT_TRUE(widget->set_color_property("lens-color", {1, 2, 3}));
        EXPECT_EQ(widget->set_segment_text("x"), widget == sixteen.get());
    }
    const Rgb set{1, 2, 3};
    EXPECT_EQ(std::tie(led->colors().lit_color, led->colors().led_lens_color), std::tie(set, set));
    EXPECT_EQ(std::tie(sixteen->colors().seg16_lit_color, sixteen->colors().lens_color), std::tie(set, set));
    EXPECT_NE(sixteen->colors().lit_color, set);

    led->set_int_property("decimal-places", 5);
    led->set_int_property("needle-line-width", -4);
    led->set_float_property("level", 1e9);
    EXPECT_EQ(std::tuple(led->settings().decimal_places, led->settings().needle_line_width, led->value()),
              std::tuple(2, 0, 999.9));
    EXPECT_FALSE(led->set_float_property("Value", 1) || led->set_int_property("", 1) ||
                 led->set_bool_property("off", true) || led->set_color_property("color", {}));
    EXPECT_FALSE(led->set_color_property("Led", {})) << "the prefix of a look is no key";

    const auto stack = make("StackLight");
    stack->set_bool_property("all-on", true);
    stack->set_bool_property("red-on", false);
    const InstrumentSettings& lights = stack->settings();
    EXPECT_EQ((std::array{lights.stack_red_on, lights.stack_amber_on, lights.rgb_red_on, lights.rgb_blue_on}),
              (std::array{false, true, true, false}));
}

TEST(Instrument, BaseNameAsCaptionMeansTheLooksOwn) {
    const auto gauge = make("PressureGauge");
    EXPECT_EQ(painted(*gauge).texts(), (Texts{"0", "60", "120", "180", "240", "300", "154 psi", "Pressure"}));
    gauge->set_text("Boiler");
    EXPECT_EQ(painted(*gauge).texts().back(), "Boiler");

    const auto unknown = make("Odometer");
    unknown->set_unit("km");
    unknown->set_value(51.35);
    EXPECT_EQ(painted(*unknown).texts(), (Texts{"51.35 km", "Odometer"}));
    EXPECT_EQ(painted(*unknown).calls_of(DrawArc).back().start_angle, 0);
}

TEST(Lamps, HaveTheirGeometry) {
    EXPECT_EQ(boxes(*make("Beacon"), FillArc), (Boxes{{80, 26, 60, 60}, {88, 34, 14, 14}}));
    EXPECT_EQ(boxes(*make("Beacon"), Line), (Boxes{{125, 41, 26, -20}, {125, 47, 26, -25}, {125, 35, 26, -15}}));
    EXPECT_EQ(boxes(*make("LedRed"), FillRect), (Boxes{kSmall, {80, 22, 60, 60}, {100, 82, 4, 10}, {116, 82, 4, 10}}));
    EXPECT_EQ(boxes(*make("PanelLampRed"), FillArc),
              (Boxes{{95, 39, 30, 30}, {98, 42, 24, 24}, {103, 47, 14, 14}, {105, 49, 4, 4}}));
    const Rect tall{10, 10, 260, 180};
    EXPECT_EQ(
        boxes(*make("StackLight", tall), FillRect),
        (Boxes{tall, {128, 18, 25, 33}, {128, 55, 25, 33}, {128, 92, 25, 33}, {136, 129, 8, 43}, {122, 172, 36, 4}}));
}

TEST(Lamps, DimWithBrightnessAndWhenOff) {
    const auto lamp = make("PanelLampAmber");
    lamp->set_int_property("brightness", 50);
    EXPECT_EQ(painted(*lamp).calls_of(DrawArc).at(0).color, (Rgb{124, 86, 10}.to_u32()));
    lamp->set_bool_property("on", false);
    EXPECT_EQ(painted(*lamp).calls_of(FillArc).back().color, (Rgb{23, 16, 2}.to_u32()));
    EXPECT_TRUE(boxes(*lamp, DrawArc).empty());

    const auto rgb = make("RgbStatusLed");
    rgb->set_bool_property("all-on", false);
    EXPECT_EQ(painted(*rgb).calls_of(FillArc).at(0).color, 0x191900U);
}

TEST(SegmentDisplays, DigitsShowTheClampedValue) {
    constexpr PackedRgb kLit = 0xFF3C23;
    EXPECT_EQ(std::ranges::count(boxes(*make("LedDigits4"), FillRect, kLit), Rect{151, 82, 8, 8}), 1);

    const auto digits = make("LedDigits3");
    digits->set_int_property("decimal-places", 0);
    digits->set_range(-kInfinity, kInfinity);
    const std::pair<double, Texts> cases[] = {
        {46.5, {"abcdef", "bcfg", "abc"}},
        {1e300, Texts(3, "abcdfg")},
        {-5, Texts(3, "abcdef")},
        {kNaN, Texts(3, "abcdef")},
    };
    for (const auto& [value, cells] : cases) {
        digits->set_value(value);
        EXPECT_EQ(lit_segments(*digits, kLit, "abcdefg"), cells) << value;
    }
    EXPECT_EQ(boxes(*make("LedDigits4294967295"), FillRect).size(), 1 + 18 * 7 + 1U);
}

TEST(SegmentDisplays, TextIsCutOrPaddedAndUDiffersFromJ) {
    const auto fourteen = make("Seg14Display4");
    fourteen->set_segment_text("Jum");
    EXPECT_EQ(lit_segments(*fourteen, 0xFFB000, "abcdefgGhijklm"), (Texts{"bcde", "bcdef", "bcefhj", ""}));
    const auto sixteen = make("Seg16Display2");
    sixteen->set_segment_text("MZZZ");
    EXPECT_EQ(lit_segments(*sixteen, 0xFFB000, "aAbcdDefgGhijklm"), (Texts{"bcefhij", "aAdDjk"}));
}

TEST(SegmentDisplays, ReadoutScalesToItsPanel) {
    const auto readout = make("DigitalReadout");
    const Boxes fills = boxes(*readout, FillRect);
    EXPECT_EQ(fills.at(1), (Rect{13, 15, 193, 82}));
    EXPECT_EQ(fills.at(2), (Rect{69, 39, 6, 6}));
    EXPECT_EQ(fills.at(2 + 3 * 7), (Rect{129, 69, 4, 4}));
    readout->set_range(-100, 100);
    readout->set_value(-12.5);
    EXPECT_EQ(boxes(*readout, FillRect).at(2), (Rect{69, 55, 8, 3}));
}

TEST(SegmentDisplays, UnlitSegmentsStayNearTheBackgroundUnderATheme) {
    const ScopedTheme theme("nord");
    const auto readout = make("DigitalReadout");
    const InstrumentColors& colors = readout->colors();
    for (const Rgb unlit : {colors.dim_color, colors.seg14_dim_color, colors.segment_off_color, colors.dark_color}) {
        EXPECT_NEAR(unlit.g, current_theme()->background.g, 16);
    }
}

TEST(Gauges, ColourTheirAlarmZones) {
    for (const auto& [look, red_ticks] : {std::pair{"VuMeter", 2U}, {"TemperatureGauge", 3U}, {"AnalogGauge", 0U}}) {
        EXPECT_EQ(boxes(*make(look), Line, kRed).size(), red_ticks + 1) << look;
    }
    const auto bar = make("BarMeter", kDesign);
    for (const auto& [value, color] : {std::pair{69.9, 0x009600U}, {70.0, 0xFFB000U}, {90.0, kRed}}) {
        bar->set_value(value);
        EXPECT_EQ(painted(*bar).calls_of(FillRect).back().color, color) << value;
    }
}

TEST(Gauges, VuNeedleFollowsItsUnevenScale) {
    const auto meter = make("NeedleVu", kDesign);
    meter->set_range(-99, 99);
    for (const auto& [decibels, degrees] : {std::pair{-50.0, -45.0}, {-15.0, -32.4}, {0.0, 25.2}, {9.0, 45.0}}) {
        meter->set_value(decibels);
        const Rect needle = boxes(*meter, Line).back();
        EXPECT_NEAR(std::atan2(needle.width, -needle.height) * 180 / M_PI, degrees, 0.3) << decibels;
    }
}

TEST(Vessels, AlarmLampsLightAtTheirLevels) {
    const auto tank = make("TankLevelAlarms", kDesign);
    for (const auto& [value, lit] : {std::pair{50, 0U}, {80, 1U}, {95, 2U}, {20, 1U}, {5, 2U}}) {
        tank->set_value(value);
        EXPECT_EQ(boxes(*tank, FillArc).size(), lit) << value;
    }
    tank->set_value(50);
    EXPECT_EQ(boxes(*tank, FillRect, kLiquid), (Boxes{{60, 225, 180, 195}}));
    tank->base_mut().hovered = true;
    EXPECT_EQ(painted(*tank).calls.back().color, 0xFFAA00U);
}

TEST(Vessels, ScaleTicksStandOutFromTheFaceUnderEveryTheme) {
    for (const std::string_view key : {"", "github-dark", "nord", "github-light", "solarized-light"}) {
        const ScopedTheme theme(key);
        for (const char* look : {"SightGlassLevel", "LevelColumnGauge", "HorizontalTankLevel", "OpenChannelLevel"}) {
            const auto calls = painted(*make(look, kDesign)).calls;
            const auto label = std::ranges::find(calls, std::string("50"), &test::DrawCall::text);
            ASSERT_NE(label, calls.end()) << look;
            const test::DrawCall& tick = *std::prev(label);
            ASSERT_EQ(tick.op, Line) << look;
            EXPECT_NE(tick.color, calls.front().color) << key << " " << look;
        }
    }
}

TEST(Vessels, TheTransmitterDrawsBothTerminalsBeforeTheirSigns) {
    const auto calls = painted(*make("LevelTransmitter", kDesign)).calls;
    const auto loop = std::ranges::find(calls, std::string("4-20 mA loop"), &test::DrawCall::text);
    ASSERT_NE(loop, calls.end());
    std::vector<std::string> order;
    for (auto call = std::next(loop); call != calls.end(); ++call) {
        if (call->op == DrawArc || call->op == Text) {
            order.push_back(call->op == DrawArc ? "terminal" : call->text);
        }
    }
    EXPECT_EQ(order, (Texts{"terminal", "terminal", "+", "-"}));
}

TEST(Vessels, LiquidStaysInsideWhileTheTextTellsTheTruth) {
    for (const char* look :
         {"SightGlassLevel", "TankLevelAlarms", "LevelColumnGauge", "LevelTransmitter", "OpenChannelLevel",
          "VerticalTankLevel", "SphericalTankLevel", "HorizontalTankLevel", "Manometer"}) {
        const auto vessel = make(look, kDesign);
        vessel->set_range(0, 1e12);
        vessel->set_value(100);
        const auto full = std::pair(boxes(*vessel, FillRect), boxes(*vessel, Line));
        vessel->set_value(1e12);
        EXPECT_EQ(std::pair(boxes(*vessel, FillRect), boxes(*vessel, Line)), full) << look;
        EXPECT_TRUE(painted(*vessel).find_text("1000000000000")) << look;
    }
    EXPECT_TRUE(painted(*make("LevelTransmitter")).find_text("8.9 mA"));
}

}  // namespace
}  // namespace kestro
