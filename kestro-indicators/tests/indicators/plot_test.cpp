#include "kestro/indicators/plot.hpp"

#include "known_answers.hpp"

namespace kestro {
namespace {

using Points = std::vector<PlotPoint>;

constexpr IndicatorDef kOverlay{.pane = PaneKind::Overlay};
constexpr IndicatorDef kPane{.pane = PaneKind::Pane};
constexpr IndicatorDef kHistogram{.pane = PaneKind::Pane, .zero_based = true};

class Plot : public testing::Test {
protected:
    // Slots of 10 pixels, and 10 pixels to a unit of price.
    ChartViewport viewport{.x = 100, .y = 200, .width = 40, .height = 80, .count = 4, .price_max = 8};
    std::vector<Bar> bars = std::vector<Bar>(6, {.high = 6, .low = 4});
};

TEST_F(Plot, ADegenerateViewportOrNoSeriesGivesNothing) {
    const auto is_empty = [&](const ChartViewport& view, const IndicatorOutput& outputs) {
        return layout_lines(kOverlay, outputs, view, bars).empty() &&
               layout_markers(kOverlay, outputs, view, bars).empty() &&
               layout_histogram(kOverlay, outputs, view, bars).empty();
    };
    EXPECT_TRUE(is_empty(viewport, {}));
    EXPECT_TRUE(is_empty({0, 0, 40, 80, 0, 0, 0, 8}, {{1}}));
    EXPECT_TRUE(is_empty({0, 0, 3.9, 80, 0, 4, 0, 8}, {{1}}));
    EXPECT_TRUE(is_empty({0, 0, 40, 3.9, 0, 4, 0, 8}, {{1}}));
    EXPECT_TRUE(is_empty({0, 0, kNaN, 80, 0, 4, 0, 8}, {{1}}));
    EXPECT_FALSE(is_empty({0, 0, 4, 4, 0, 4, 0, 8}, {{1}}));
}

TEST_F(Plot, LinesBreakAtGapsAndEndWithTheirSeries) {
    viewport.first = 1;
    const auto lines = layout_lines(kOverlay, {{7, 1, kInfinity, 2, 3, 7}, {7, 8}, {}}, viewport, bars);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].points, (Points{{105, 270}, {125, 260}, {135, 250}}));
    EXPECT_EQ(lines[0].segment_starts, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(lines[1].points, (Points{{105, 200}}));
    EXPECT_TRUE(lines[2].points.empty());
}

TEST_F(Plot, APaneScalesToTheVisibleValuesOfAllItsSeries) {
    EXPECT_EQ(layout_lines(kPane, {{20, 30, kNaN, kNaN, 999}, {60}}, viewport, bars).at(0).points,
              (Points{{105, 280}, {115, 260}}));
    EXPECT_EQ(layout_lines(kPane, {{5, 5}}, viewport, bars).at(0).points, (Points{{105, 280}, {115, 280}}));

    viewport.first = SIZE_MAX;
    EXPECT_TRUE(layout_lines(kPane, {{1}}, viewport, bars).empty());
    EXPECT_TRUE(layout_histogram(kPane, {{1}}, viewport, bars).empty());
    EXPECT_EQ(layout_lines(kOverlay, {{1}}, viewport, bars).size(), 1U);
}

TEST_F(Plot, HistogramBarsStandOnTheZeroLine) {
    const auto boxes = [&](const test::Series& values) {
        std::vector<std::array<double, 4>> found;
        for (const PlotBar& bar : layout_histogram(kHistogram, {values}, viewport, bars)) {
            found.push_back({bar.x, bar.y, bar.width, bar.height});
        }
        return found;
    };
    using Boxes = decltype(boxes({}));
    EXPECT_EQ(boxes({2, 4}), (Boxes{{101.5, 240, 7, 40}, {111.5, 200, 7, 80}}));
    EXPECT_EQ(boxes({3, kNaN, -1, 0}), (Boxes{{101.5, 200, 7, 60}, {121.5, 260, 7, 20}, {131.5, 260, 7, 1}}));
    viewport.width = 4;
    EXPECT_EQ(boxes({2}), (Boxes{{100, 200, 1, 80}}));
}

TEST_F(Plot, MarkersSitBesideTheirBarsAndInsideTheViewport) {
    viewport = {100, 200, 60, 80, 0, 6, 0, 8};
    bars[4].low = -50;
    bars[5].high = 50;
    Points centres;
    for (const PlotMarker& marker : layout_markers(kPane, {{1, 0, kNaN, -1, 1, -1}, {1, 1}}, viewport, bars)) {
        EXPECT_EQ(marker.radius, 3.5);
        EXPECT_EQ(marker.bullish, marker.y > 240);
        centres.push_back({marker.x, marker.y});
    }
    EXPECT_EQ(centres, (Points{{105, 248}, {135, 212}, {145, 272}, {155, 208}}));

    viewport.width = 6;
    viewport.height = 10;
    const PlotMarker cramped = layout_markers(kPane, {{1}}, viewport, bars).at(0);
    EXPECT_EQ(cramped.y, 205);
    EXPECT_EQ(cramped.radius, 3);
}

}  // namespace
}  // namespace kestro
