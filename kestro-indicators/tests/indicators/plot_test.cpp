/*
 * Tests how indicator values become lines, histogram bars and markers in pixels. Most tests lay
 * out a few values in a small viewport with round scales and compare exact coordinates. The
 * thinned column lines are also drawn on a canvas beside the full lines, and both must give the
 * same pixels. The fixture is built afresh for each test, so a test may change its viewport and
 * bars freely.
 */
#include "kestro/indicators/plot.hpp"

#include <random>

#include "kestro/base/numbers.hpp"
#include "kestro/paint/canvas.hpp"

#include "known_answers.hpp"

namespace kestro {
namespace {

using Points = std::vector<PlotPoint>;

// An overlay is placed by the viewport's price range, a pane by the values it shows.
constexpr IndicatorDef kOverlay{.pane = PaneKind::Overlay};
constexpr IndicatorDef kPane{.pane = PaneKind::Pane};
// The range of this one also takes in zero, so that the bars have a line to stand on.
constexpr IndicatorDef kHistogram{.pane = PaneKind::Pane, .zero_based = true};

class Plot : public testing::Test {
protected:
    // Slots of 10 pixels, and 10 pixels to a unit of price.
    ChartViewport viewport{.x = 100, .y = 200, .width = 40, .height = 80, .count = 4, .price_max = 8};
    std::vector<Bar> bars = std::vector<Bar>(6, {.high = 6, .low = 4});
};

TEST_F(Plot, ADegenerateViewportOrNoSeriesGivesNothing) {
    const auto is_empty = [&](const ChartViewport& view, const IndicatorOutput& outputs) {
        // All three layouts must be empty, so an EXPECT_FALSE on this asks for output from at
        // least one of them.
        return layout_lines(kOverlay, outputs, view, bars).empty() &&
               layout_markers(kOverlay, outputs, view, bars).empty() &&
               layout_histogram(kOverlay, outputs, view, bars).empty();
    };
    EXPECT_TRUE(is_empty(viewport, {}));
    EXPECT_TRUE(is_empty({0, 0, 40, 80, 0, 0, 0, 8}, {{1}}));
    // A side of 3.9 pixels is too small, while the 4 by 4 viewport below still gives something.
    EXPECT_TRUE(is_empty({0, 0, 3.9, 80, 0, 4, 0, 8}, {{1}}));
    EXPECT_TRUE(is_empty({0, 0, 40, 3.9, 0, 4, 0, 8}, {{1}}));
    EXPECT_TRUE(is_empty({0, 0, kNaN, 80, 0, 4, 0, 8}, {{1}}));
    EXPECT_FALSE(is_empty({0, 0, 4, 4, 0, 4, 0, 8}, {{1}}));
}

TEST_F(Plot, LinesBreakAtGapsAndEndWithTheirSeries) {
    // Bars 1 to 4 are now in view, so the 7 at either end of the first series gives no point. Bar
    // 1 has its centre at 105, and its value of 1 lies at 200 + (8 - 1) * 10 = 270.
    viewport.first = 1;
    const auto lines = layout_lines(kOverlay, {{7, 1, kInfinity, 2, 3, 7}, {7, 8}, {}}, viewport, bars);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].points, (Points{{105, 270}, {125, 260}, {135, 250}}));
    // The infinite value leaves no point, but the next point, at index 1, starts a new segment.
    EXPECT_EQ(lines[0].segment_starts, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(lines[1].points, (Points{{105, 200}}));
    // An empty series keeps its place in the result, so lines still match outputs by index.
    EXPECT_TRUE(lines[2].points.empty());
}

// Four bars to a pixel column: each run in a column keeps its first, highest, lowest and last point, in order.
TEST_F(Plot, ColumnLinesKeepTheEndsAndExtremesOfEachColumn) {
    viewport.count = 160;
    bars.resize(16, bars.front());
    // The first column holds 3, 4, 5, 2 and loses just the 4. The second holds 2, 1, 1, 6 and
    // keeps the earlier of the two equal lows. The gap splits the third into two runs, so bar 10
    // starts a segment as point 7.
    const std::vector<double> values{3, 4, 5, 2, 2, 1, 1, 6, 5, kNaN, 7, 3, 4, 4, 4, 4};
    const auto lines = layout_column_lines(kOverlay, {values}, viewport, bars);
    ASSERT_EQ(lines.size(), 1U);
    const auto at = [](double bar, double value) { return PlotPoint{100 + (bar + 0.5) / 4, 200 + (8 - value) * 10}; };
    EXPECT_EQ(lines[0].points, (Points{at(0, 3), at(2, 5), at(3, 2), at(4, 2), at(5, 1), at(7, 6), at(8, 5), at(10, 7),
                                       at(11, 3), at(12, 4), at(15, 4)}));
    EXPECT_EQ(lines[0].segment_starts, (std::vector<std::size_t>{0, 7}));
    // Where each bar has a column of its own, nothing goes.
    viewport.count = 4;
    const IndicatorOutput wide{{7, 1, kInfinity, 2, 3, 7}, {7, 8}};
    const auto all = layout_lines(kOverlay, wide, viewport, bars);
    const auto kept = layout_column_lines(kOverlay, wide, viewport, bars);
    ASSERT_EQ(kept.size(), all.size());
    for (std::size_t k = 0; k < all.size(); ++k) {
        EXPECT_EQ(kept[k].points, all[k].points);
        EXPECT_EQ(kept[k].segment_starts, all[k].segment_starts);
    }
}

TEST_F(Plot, ColumnLinesDrawTheSamePixels) {
    // A fixed seed gives the same walk on every run.
    std::mt19937 random(3);
    std::normal_distribution step(0.0, 1.0);
    std::vector<double> walk(5'000);
    double value = 0.0;
    for (double& point : walk) {
        value += step(random);
        // About one value in 400 is a gap, and the walk goes on beneath it.
        point = random() % 400 == 0 ? kNaN : value;
    }
    const std::vector<Bar> many(walk.size(), Bar{.high = 1, .low = 0});
    for (const double width : {37.0, 301.0, 999.0, 4'999.0}) {
        // The view leaves out seven bars at the start and two at the end. Its 4,991 bars range
        // from about 135 a pixel at width 37 to just under one at 4,999.
        const ChartViewport view{.x = 3, .y = 5, .width = width, .height = 190, .first = 7, .count = walk.size() - 9};
        const auto draw = [&](const std::vector<PlotLine>& lines) {
            Canvas canvas(1'010, 200);
            for (const PlotLine& line : lines) {
                for (std::size_t i = 1; i < line.points.size(); ++i) {
                    // No stroke leads into the first point of a segment. The search needs
                    // segment_starts in ascending order.
                    if (!std::ranges::binary_search(line.segment_starts, i)) {
                        const PlotPoint from = line.points[i - 1];
                        const PlotPoint to = line.points[i];
                        canvas.draw_line(saturate_cast<int>(from.x), saturate_cast<int>(from.y),
                                         saturate_cast<int>(to.x), saturate_cast<int>(to.y));
                    }
                }
            }
            // The pixels are copied because the canvas ends with this call.
            return std::vector(canvas.pixels().begin(), canvas.pixels().end());
        };
        EXPECT_EQ(draw(layout_column_lines(kPane, {walk}, view, many)), draw(layout_lines(kPane, {walk}, view, many)))
            << width;
    }
}

TEST_F(Plot, APaneScalesToTheVisibleValuesOfAllItsSeries) {
    // The 999 is at bar 4, out of view, so the range is 20 to 60, or 2 pixels a unit. The 60 of
    // the second series counts even though the first line is the one checked.
    EXPECT_EQ(layout_lines(kPane, {{20, 30, kNaN, kNaN, 999}, {60}}, viewport, bars).at(0).points,
              (Points{{105, 280}, {115, 260}}));
    // Equal values span no range to divide by, and lie on the bottom edge.
    EXPECT_EQ(layout_lines(kPane, {{5, 5}}, viewport, bars).at(0).points, (Points{{105, 280}, {115, 280}}));

    // Adding the count to this first bar would wrap around. A pane then has no visible values to
    // scale by and gives no lines, while an overlay still gives one entry for its series.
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
    // From 0 to 4 over 80 pixels, a unit is 20 pixels. Each bar is 7 wide in a slot of 10, which
    // leaves 1.5 on either side.
    EXPECT_EQ(boxes({2, 4}), (Boxes{{101.5, 240, 7, 40}, {111.5, 200, 7, 80}}));
    // The range is -1 to 3, which puts zero at y 260. The -1 hangs below that line, and the 0
    // still gets a height of 1.
    EXPECT_EQ(boxes({3, kNaN, -1, 0}), (Boxes{{101.5, 200, 7, 60}, {121.5, 260, 7, 20}, {131.5, 260, 7, 1}}));
    viewport.width = 4;
    // In a slot of one pixel, seven tenths would be less than a pixel, so the width is held at 1.
    EXPECT_EQ(boxes({2}), (Boxes{{100, 200, 1, 80}}));
}

TEST_F(Plot, MarkersSitBesideTheirBarsAndInsideTheViewport) {
    viewport = {100, 200, 60, 80, 0, 6, 0, 8};
    // This low and the next high lie far outside the viewport, to push their markers against its
    // edges.
    bars[4].low = -50;
    bars[5].high = 50;
    Points centres;
    // The second series must add no markers: its 1 at bar 1 would show up at x 115.
    for (const PlotMarker& marker : layout_markers(kPane, {{1, 0, kNaN, -1, 1, -1}, {1, 1}}, viewport, bars)) {
        EXPECT_EQ(marker.radius, 3.5);
        EXPECT_EQ(marker.bullish, marker.y > 240);
        centres.push_back({marker.x, marker.y});
    }
    // Markers sit 8 pixels below the low at 240 or above the high at 220. The two far ones stop 8
    // pixels inside the edges, at 272 and 208. Zero and NaN give none.
    EXPECT_EQ(centres, (Points{{105, 248}, {135, 212}, {145, 272}, {155, 208}}));

    viewport.width = 6;
    viewport.height = 10;
    const PlotMarker cramped = layout_markers(kPane, {{1}}, viewport, bars).at(0);
    // A height of 10 has no room for 8 pixels from both edges, so the marker goes to the middle.
    EXPECT_EQ(cramped.y, 205);
    EXPECT_EQ(cramped.radius, 3);
}

}  // namespace
}  // namespace kestro
