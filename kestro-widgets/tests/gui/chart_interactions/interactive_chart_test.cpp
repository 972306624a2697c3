/*
 * Exercises a chart's view, crosshair, brush, annotations, legend and text output, then the
 * drawing of its panel. Calls that change something answer with an event text or with nothing, so
 * most tests read as a script in which each answer depends on the state left by the ones before.
 * Positions are bar indexes, and the view is a start and a length that may be fractional. Drawing
 * is checked through the colour and place of recorded rectangles.
 */
#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/gui/chart_interactions/demo.hpp"
#include "kestro/testing/misuse_message.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::chart_interactions {
namespace {

// Stands for both a call without an event and a point that a series does not have.
constexpr auto kNothing = std::nullopt;
constexpr PanelPalette kPalette;

// The second bar is deliberately odd: it opens at 0, closes below its low and has a volume of 2,
// to reach the edge cases of the text output.
InteractiveChart small_chart() {
    return {{ChartSeries::points("avg", {kNothing, 30.0}, 1),
             ChartSeries::bars("px", {{"mon", 10, 20, 5, 12, 1'234'567.8}, {"tue", 0, 15, 10, -1, 2}}, 0)},
            "small"};
}

// Keeps the order of painting, so the first or last box of a colour can be picked out.
std::vector<Rect> fills_in(Rgb color, const InteractiveChart& chart) {
    test::RecordingPainter painter;
    draw_interactive_chart_demo(painter, kPalette, {0, 0, 620, 400}, "", "", chart);
    std::vector<Rect> boxes;
    for (const test::DrawCall& call : painter.calls_of(test::Op::FillRect)) {
        if (call.color == color.to_u32()) {
            boxes.push_back(call.box);
        }
    }
    return boxes;
}

TEST(InteractiveChart, RefusesBadSeries) {
    const ChartSeries one = ChartSeries::points("a", {}, 0);
    EXPECT_EQ(test::misuse_message([] { return ChartSeries::bars("", {}, 0); }), "series needs a name");
    EXPECT_EQ(test::misuse_message([] { return InteractiveChart({}, ""); }), "chart needs at least one series");
    EXPECT_EQ(test::misuse_message([&] { return InteractiveChart({one, one}, ""); }), "series names must be unique");
}

TEST(InteractiveChart, KeepsTheViewInsideTheData) {
    InteractiveChart chart = interactive_chart_demo(120, 42);
    // A view is cut to the 120 bars there are. NaN falls back to the start and to the shortest
    // length, 5 bars.
    EXPECT_EQ(chart.set_view(-10, 1000), "view:0+120");
    EXPECT_FALSE(chart.is_zoomed());
    EXPECT_EQ(chart.set_view(kNaN, kNaN), "view:0+5");
    EXPECT_EQ(chart.set_view(40, 60), "view:40+60");
    // Halving the length with the anchor at the right edge keeps the end at 100, so the start
    // moves to 70. A factor of 0 is refused.
    EXPECT_EQ(chart.zoom(0.5, 1.0), "view:70+30");
    EXPECT_EQ(chart.zoom(0, 0.5), kNothing);
    // The start stops at 120 - 30 = 90, the last place where the view still fits.
    EXPECT_EQ(chart.pan(100), "view:90+30");
    EXPECT_EQ(chart.pan(-77.5), "view:12.5+30");
    // The view from 12.5 to 42.5 touches bars 12 to 42; the end of the range is exclusive. Its
    // middle is 27.5, which falls in bar 27, and a crosshair beyond the view stops at 42 or 12.
    EXPECT_EQ(chart.visible_bar_range(), (BarRange{12, 43}));
    EXPECT_EQ(chart.crosshair_at_fraction(0.5), "crosshair:27");
    EXPECT_EQ(chart.move_crosshair(500), "crosshair:42");
    EXPECT_EQ(chart.step_crosshair(1), kNothing);
    EXPECT_EQ(chart.step_crosshair(-500), "crosshair:12");
}

TEST(InteractiveChart, BrushesARange) {
    InteractiveChart chart = interactive_chart_demo(120, 42);
    // An update does nothing until a brush has begun. The ends are put in order, a repeated
    // position gives no event, and a brush that ends where it began clears the selection.
    EXPECT_EQ(chart.brush_update(4), kNothing);
    EXPECT_EQ(chart.brush_begin(10), "brush:begin:10");
    EXPECT_EQ(chart.brush_update(4), "select:4-10");
    EXPECT_EQ(chart.brush_update(4), kNothing);
    EXPECT_EQ(chart.brush_end(), "select:4-10");
    EXPECT_EQ(chart.brush_end(), kNothing);
    EXPECT_EQ(chart.brush_begin(500), "brush:begin:119");
    EXPECT_EQ(chart.brush_end(), "select:clear");
    EXPECT_EQ(chart.select_range(500, 60), "select:60-119");
}

TEST(InteractiveChart, AnswersKeys) {
    InteractiveChart chart = interactive_chart_demo(100, 1);
    chart.select_range(1, 2);
    // "a" does nothing until there is a crosshair to mark, and the first arrow key places that
    // crosshair near the middle of the view. Zooming in keeps 80 of 100 bars around the centre,
    // and "-" undoes it. Escape takes back one thing at a time, first the selection and then the
    // crosshair.
    const std::pair<std::string_view, Event> steps[] = {
        {"a", kNothing},
        {"+", "view:10+80"},
        {"-", "view:0+100"},
        {"Right", "crosshair:49"},
        {"Left", "crosshair:48"},
        {"A", "annotation:add:1@48"},
        {"Delete", "annotation:remove:1"},
        {"Delete", kNothing},
        {"Escape", "select:clear"},
        {"Escape", "crosshair:off"},
        {"Escape", kNothing},
        {"p", "mode:pan"},
        {"B", "mode:brush"},
        {"Home", "view:reset"},
        {"=", "view:10+80"},
        {"x", kNothing},
    };
    for (const auto& [key, event] : steps) {
        EXPECT_EQ(chart.on_key(key), event) << key;
    }
    // With the flag set, the arrow pans the view by 5 bars and does not move the crosshair.
    EXPECT_EQ(chart.on_key("Left", true), "view:5+80");
}

TEST(InteractiveChart, DeletesTheSelectedThenTheNearestThenTheLastAnnotation) {
    InteractiveChart chart = interactive_chart_demo(120, 42);
    EXPECT_EQ(chart.add_annotation(120), kNothing);
    EXPECT_EQ(chart.add_annotation(10), (Annotation{"Marker 1", 1, 10, chart.bar(10)->close}));
    // Ids count up from 1, so bars 10, 30, 50, 70, 90 and 110 carry 1 to 6.
    for (const std::size_t bar : {30U, 50U, 70U, 90U, 110U}) {
        chart.add_annotation(bar);
    }
    EXPECT_EQ(chart.select_annotation(7), kNothing);
    EXPECT_EQ(chart.select_annotation(3), "annotation:select:3");
    // The selected annotation goes first, even though bar 10 has one of its own. With no
    // selection, bar or crosshair left to go by, the next call removes the latest, 6.
    EXPECT_EQ(chart.delete_annotation(10), "annotation:remove:3");
    EXPECT_EQ(chart.delete_annotation(), "annotation:remove:6");
    chart.move_crosshair(20);
    // Bar 72 is nearest to bar 70, which is annotation 4. The call after it measures from the
    // crosshair at 20, where 10 and 30 are equally far, and the earlier one is removed.
    EXPECT_EQ(chart.delete_annotation(72), "annotation:remove:4");
    EXPECT_EQ(chart.delete_annotation(), "annotation:remove:1");
    EXPECT_EQ(chart.clear_annotations(), "annotation:clear");
    EXPECT_EQ(chart.clear_annotations(), kNothing);
}

TEST(InteractiveChart, TheListenerMayChangeTheChartUnheard) {
    InteractiveChart chart = small_chart();
    std::vector<std::string> heard;
    // The listener clears the annotations while the add is still being reported, so the add has to
    // return its annotation by value. The clearing gives an event of its own, which the listener
    // does not hear.
    chart.on_event = [&](const std::string& event) {
        heard.push_back(event);
        chart.clear_annotations();
    };
    EXPECT_EQ(chart.add_annotation(1, "here", 3.0), (Annotation{"here", 1, 1, 3.0}));
    chart.toggle_legend("avg");
    // The series is already off and "none" is unknown, so neither call is heard.
    chart.set_series_visible("avg", false);
    chart.toggle_legend("none");
    EXPECT_EQ(heard, (std::vector<std::string>{"annotation:add:1@1", "legend:avg:off"}));
}

TEST(InteractiveChart, ReadsOutWhatIsVisible) {
    InteractiveChart chart = small_chart();
    // The volume is cut to a whole number, not rounded, and "avg" is left out where it has no
    // point. With no index the last bar is read; its open of 0 gives no base for a percentage, so
    // 0.00% is shown.
    EXPECT_EQ(chart.readout_text(0), "mon  O 10.00  H 20.00  L 5.00  C 12.00  +2.00 (+20.00%)  Vol 1,234,567");
    EXPECT_EQ(chart.readout_text(), "tue  O 0.00  H 15.00  L 10.00  C -1.00  -1.00 (+0.00%)  Vol 2  avg 30.00");
    EXPECT_EQ(chart.readout_text(2), "no data");
    // A bar outside the data is labelled with its index.
    EXPECT_EQ(chart.bar_label(1) + chart.bar_label(2), "tue2");
    EXPECT_EQ(chart.selection_summary(), "");
    chart.select_range(0, 1);
    // The change runs from the first open, 10, to the last close, -1, which is -11 or -110 % of
    // 10.
    EXPECT_EQ(chart.selection_summary(), "mon..tue  2 bars  -11.00 (-110.00%)  H 20.00  L 5.00");

    // The visible values span 5 to 30, and 6 % of those 25 is added at the top: 30 + 1.5. Without
    // "avg" the span is 5 to 20 with a margin of 0.9, and toggling "px" as well still leaves the
    // range on its bars.
    EXPECT_NEAR(chart.value_range().high, 31.5, 1e-6);
    chart.toggle_legend("avg");
    chart.toggle_legend("px");
    EXPECT_NEAR(chart.value_range().low, 4.1, 1e-6);
    EXPECT_NEAR(chart.value_range().high, 20.9, 1e-6);
}

// With no bars there is no index to clamp to, so these calls must give up early, and the range
// falls back to 0 to 1 so that it still has a height.
TEST(InteractiveChart, WithoutBarsDoesNothing) {
    InteractiveChart chart = interactive_chart_demo(0, 1);
    for (const Event& event : {chart.zoom(2, 0), chart.step_crosshair(1), chart.crosshair_at_fraction(0.5),
                               chart.brush_begin(0), chart.select_range(0, 1)}) {
        EXPECT_EQ(event, kNothing);
    }
    EXPECT_EQ(chart.value_range(), (ValueRange{0, 1}));
    EXPECT_EQ(chart.readout_text(), "no data");
    EXPECT_TRUE(fills_in(kPalette.success, chart).empty());
}

TEST(InteractiveChartDemo, IsAFixedWalkOnWeekdays) {
    const InteractiveChart chart = interactive_chart_demo(41, 42);
    // The numbers are compared exactly, so a change to the order or count of random draws in the
    // demo shows up here.
    EXPECT_EQ(*chart.bar(0), (CsvBar{"2026-01-05", 100, 100.58122844476253, 98.94695051219314, 100.2009215182066,
                                     1519078.1012643129}));
    // Five bars make a week, so this is the Monday after the first bar's.
    EXPECT_EQ(chart.bar_label(5), "2026-01-12");
    EXPECT_EQ(chart.bar_label(40), "2026-03-02");

    double sum = 0.0;
    // Bars 21 to 40 are the 20 that the average at bar 40 covers. Its first point is at index 19,
    // when 20 closes exist, and the third series starts at the first close.
    for (std::size_t i = 21; i <= 40; ++i) {
        sum += chart.bar(i)->close;
    }
    EXPECT_EQ(chart.series()[1].point_at(18), kNothing);
    EXPECT_TRUE(chart.series()[1].point_at(19));
    EXPECT_NEAR(chart.series()[1].point_at(40).value(), sum / 20, 1e-9);
    EXPECT_NEAR(chart.series()[2].point_at(0).value(), chart.bar(0)->close, 1e-9);
}

TEST(InteractiveChartPanel, DrawsMarksOnlyInsideTheWindow) {
    InteractiveChart chart = interactive_chart_demo(120, 42);
    chart.set_view(40, 60);  // ten pixels to a bar, from x = 10
    chart.select_range(20, 70);
    chart.move_crosshair(55);
    chart.add_annotation(85);
    // The selection starts before the view, so its band is cut to the left edge at 10 and ends at
    // 10 + (70 - 40) × 10 = 310. The crosshair is at 10 + 15 × 10 = 160, and the marker starts 3
    // pixels left of its bar's 460.
    const Rect band = fills_in(kPalette.selection, chart).at(0);
    EXPECT_EQ(std::pair(band.x, band.width), std::pair(10, 300));
    EXPECT_EQ(fills_in(kPalette.accent, chart).back().x, 160);
    EXPECT_EQ(fills_in(kPalette.warning, chart).at(0).x, 457);
    // That makes two fills for each of the 60 visible bars.
    EXPECT_EQ(fills_in(kPalette.success, chart).size() + fills_in(kPalette.error, chart).size(), 120U);

    // Bar 70, where the selection ends, and the marker at bar 85 now lie to the left of the view.
    chart.set_view(100, 20);
    EXPECT_TRUE(fills_in(kPalette.selection, chart).empty());
    EXPECT_TRUE(fills_in(kPalette.warning, chart).empty());
}

TEST(InteractiveChartPanel, PagePaintsAtAnySize) {
    test::RecordingPainter painter;
    // The texts below are looked up over the three sizes together. The 26 bars are five weeks of
    // five weekdays and one more.
    for (const int size : {0, 20, 1'000'000}) {
        chart_interactions_page(painter, kPalette, {0, 0, size, size});
    }
    EXPECT_TRUE(painter.find_text("crosshair, brush, legend, annotations; 120 points"));
    EXPECT_TRUE(painter.find_text("2026-03-30..2026-05-04  26 bars"));
    EXPECT_TRUE(painter.find_text("Demo candles  |  SMA 20  |  Demo benchmark"));
}

}  // namespace
}  // namespace kestro::chart_interactions
