#include "kestro/chart/indicator_chart.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "kestro/chart/demo_bars.hpp"
#include "kestro/factory/factory.hpp"
#include "kestro/testing/python.hpp"
#include "kestro/testing/recording_painter.hpp"
#include "kestro/widget/registry.hpp"

namespace kestro {
namespace {

using enum test::Op;

/// Its data area is 500 x 100 at (56, 6).
constexpr Rect kBounds{0, 0, 564, 132};

template <typename Chart>
test::RecordingPainter painted(Chart& chart) {
    test::RecordingPainter painter;
    chart.paint(painter, test::loaded_styles());
    return painter;
}

TEST(DemoBars, FollowTheirGenerator) {
    const std::string expected = test::run_python(R"(
s, close = 0xFA4CCE5FC2C7CC4F, 100
for draw in range(4 * 250):
    s ^= s >> 12; s ^= s << 25 & 2**64 - 1; s ^= s >> 27
    u = (s * 0x2545F4914F6CDD1D % 2**64 >> 11) / 2**53
    if draw % 4 == 0: close = close + 0.02 + (u - 0.5) * 2.4
print(f"{close:f} {u * 1500000 + 500000:f}", end="")
)");
    const Bar last = demo_bars(demo_bar_count("IndATR")).back();
    EXPECT_EQ(std::to_string(last.close) + " " + std::to_string(last.volume), expected);
    EXPECT_EQ(demo_bar_count("IndSMA"), 120U);
}

TEST(IndicatorChart, TitleReadsOutTheBarUnderThePointer) {
    IndicatorWidget widget("IndSMA", "SMA", kBounds);
    ASSERT_TRUE(widget.load_csv("20240101,1,1,1,1\n20240102,2,2,2,2\n20240103,5,5,5,5\n"));
    EXPECT_FALSE(widget.load_csv("20240101,x"));
    EXPECT_EQ(painted(widget).texts().back(), "SMA -");
    widget.chart.set_param(0, 2);
    for (const auto& [x, title] : {std::pair{-900, "SMA -"}, {300, "SMA 1.5"}, {9000, "SMA 3.5"}}) {
        widget.mouse_move(x, 50);
        EXPECT_EQ(painted(widget).texts().back(), title);
    }
    EXPECT_EQ(widget.chart.cache_stats(), std::pair(2UL, 2UL));
    widget.chart.set_bars({});
    EXPECT_EQ(painted(widget).texts(), std::vector<std::string>{"SMA -"});
}

TEST(IndicatorChart, KindsChooseTheirLinesAndCandles) {
    const auto look = [](std::string_view name) {
        const auto widget = create_widget(name);
        widget->set_bounds(0, 0, kBounds.width, kBounds.height);
        const auto painter = painted(*widget);
        return std::pair(painter.calls_of(FillRect).size() - 1, std::ranges::count(painter.texts().back(), ' '));
    };
    EXPECT_EQ(look("IndAlligatorTeeth"), std::pair(120UL, 1L));
    EXPECT_EQ(look("IndBollingerBands"), std::pair(200UL, 4L));
    EXPECT_EQ(look("IndLinearRegressionForecast"), std::pair(0UL, 1L));
    EXPECT_EQ(look("IndHalfTrend"), std::pair(120UL, 0L));
    EXPECT_EQ(look("IndKairi"), std::pair(0UL, 0L));
    EXPECT_EQ(std::ranges::count(registry_entries_in_family("Ind"), nullptr,
                                 [](const RegistryEntry& entry) { return find_indicator(entry.base_name); }),
              50);
}

TEST(IndicatorChart, LinesStayInsideThePlotAndFlatPricesKeepAGrid) {
    for (const char* indicator : {"Laguerre Filter", "Elder Impulse", "Pivot Points Standard"}) {
        IndicatorChart chart("", indicator, kBounds);
        EXPECT_GT(std::ranges::count_if(chart.outputs().at(0), [](double value) { return std::isfinite(value); }), 200)
            << indicator;
        for (const test::DrawCall& line : painted(chart).calls_of(Line)) {
            EXPECT_TRUE(std::min(line.box.y, line.box.bottom()) >= 6 && std::max(line.box.y, line.box.bottom()) <= 106)
                << indicator << line;
        }
    }
    IndicatorChart flat("", "SMA", kBounds);
    flat.set_bars(std::vector(30, Bar{1e16, 1e16, 1e16, 1e16}));
    const auto grid_lines = std::ranges::count_if(painted(flat).calls_of(Line), [](const test::DrawCall& call) {
        return call.box.x == 56 && call.box.width == 500 && call.box.height == 0;
    });
    EXPECT_NEAR(static_cast<double>(grid_lines), 8, 4);
}

TEST(IndicatorChart, AxisLabelsFitTheStripAndDiffer) {
    const struct {
        std::vector<double> volumes;
        std::vector<std::string> labels;
    } cases[] = {
        {{1e9, 3e9}, {"0", "0.5B", "1B", "1.5B", "2B", "2.5B", "3B"}},
        {{0.001, 0.006}, {"0", "0.001", "0.002", "0.003", "0.004", "0.005", "0.006"}},
    };
    for (const auto& [volumes, labels] : cases) {
        IndicatorChart chart("", "Volume", kBounds);
        std::vector<Bar> bars;
        for (const double volume : volumes) {
            bars.push_back({1, 1, 1, 1, volume});
        }
        chart.set_bars(bars);
        const auto texts = painted(chart).calls_of(Text);
        std::vector<std::string> drawn;
        for (const test::DrawCall& text : texts) {
            if (text.box.x < 56) {
                EXPECT_GE(text.box.x, 0) << text.text;
                drawn.push_back(text.text);
            }
        }
        EXPECT_EQ(drawn, labels);
    }
}

}  // namespace
}  // namespace kestro
