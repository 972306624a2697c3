/*
 * Tests the general graph and the stock chart built on it, from view arithmetic to error texts.
 * The graph tests use a fixed data area of 500 x 100, so expected pixels can be worked out by hand
 * from the bar count and the value range. The stock chart tests load a three-row CSV and compare
 * the derived series, or check that a refused load leaves the earlier picture alone. Most look at
 * the recorded paint calls, and paint twice or compare before and after where state could have
 * changed.
 */
#include <limits>

#include <gtest/gtest.h>

#include "kestro/chart/stock_chart.hpp"
#include "kestro/factory/factory.hpp"
#include "kestro/market/ohlcv_csv.hpp"
#include "kestro/testing/misuse_message.hpp"
#include "kestro/testing/recording_painter.hpp"
#include "kestro/widget/registry.hpp"

namespace kestro {
namespace {

using enum test::Op;
using Texts = std::vector<std::string>;
using Values = std::vector<double>;
constexpr int kMaxInt = std::numeric_limits<int>::max();

/// Its data area is 500 x 100 at (56, 6).
constexpr Rect kBounds{0, 0, 564, 132};
constexpr std::string_view kCsv =
    "2024-01-02,100,104,99,102,10\n2024-01-03,102,106,101,105,30\n2024-01-04,105,105,95,96,20\n";

test::RecordingPainter painted(Widget& widget) {
    test::RecordingPainter painter;
    widget.paint(painter, test::loaded_styles());
    return painter;
}

std::unique_ptr<XGraph> line_chart(Values values) {
    auto graph = new_xgraph("XGraph", kBounds);
    graph->set_line_series("", std::move(values), {});
    return graph;
}

TEST(ChartView, PansAndZoomsWithinTheData) {
    const auto graph = line_chart(Values(100, 1.0));
    std::pair<double, double> heard;
    graph->view.view_listener = [&](double first, double count) { heard = {first, count}; };
    EXPECT_FALSE(graph->key_press(NavKey::Plus, '+'));
    // The right button is not taken, but the press still gives the focus. Without it the keys
    // below would be refused, as Plus just was.
    EXPECT_FALSE(graph->mouse_press(100, 50, kRightButton));

    // Plus shows 80 of 100 bars around the middle, so the view starts at 10. An arrow moves a
    // tenth of the view: Right goes from 10 to 18 and then stops at 20, where the last bar is in
    // view. R shows everything again.
    const std::pair<NavKey, std::pair<double, double>> keys[] = {
        {NavKey::Plus, {10, 80}},  {NavKey::Right, {18, 80}},  {NavKey::Right, {20, 80}},      {NavKey::Left, {12, 80}},
        {NavKey::Minus, {0, 100}}, {NavKey::Equals, {10, 80}}, {{NavKey::Char, 'R'}, {0, 100}}};
    for (const auto& [key, view] : keys) {
        EXPECT_TRUE(graph->key_press(key, {}));
        EXPECT_EQ(heard, view);
    }
    // The pointer is at the right edge of the plot, so zooming in keeps the last bar there and the
    // view starts at 20.
    graph->mouse_press(556, 50, kWheelUp);
    EXPECT_EQ(heard, std::pair(20.0, 80.0));
    graph->mouse_press(100, 50, kLeftButton);
    // 25 of 500 pixels is 4 of the 80 visible bars, so the start goes back from 20 to 16. The y
    // far below the plot does not matter.
    graph->mouse_move(125, 900);
    EXPECT_TRUE(graph->mouse_release(0, 0, kLeftButton));
    // The button is up, so this move must not pan any more.
    graph->mouse_move(0, 0);
    EXPECT_EQ(heard, std::pair(16.0, 80.0));
    graph->zoom(0, 0);
    // However far the zoom goes, five bars stay visible.
    EXPECT_EQ(graph->visible_count(), 5);
}

TEST(ChartView, ArrowsAndDragsStopAtTheEndTheyMoveToward) {
    // A host may place the view anywhere, beyond the data included.
    const struct {
        std::size_t bars;
        double first;
        NavKey key;
        double moved_to;
    } keys[] = {
        {100, 95, NavKey::Left, 93},  {100, 95, NavKey::Right, 80}, {100, 5, NavKey::Left, 3},
        {100, 79, NavKey::Right, 80}, {100, 1, NavKey::Left, 0},    {0, 7, NavKey::Right, 0},
        {0, 7, NavKey::Left, 7},
    };
    for (const auto& [bars, first, key, moved_to] : keys) {
        const auto graph = line_chart(Values(bars, 1.0));
        // With 20 of 100 bars shown, a step is 2 and the last valid start is 80. From 95, Left
        // gives 93 and does not jump to 80 first, while Right, which moves toward that end, is
        // pulled back to 80.
        graph->view.view_count = bars > 0 ? 20 : 0;
        graph->view.view_first = first;
        graph->set_focused(true);
        EXPECT_TRUE(graph->key_press(key, {}));
        EXPECT_EQ(graph->view.view_first, moved_to) << bars << " " << first;
    }
    const auto empty = line_chart({});
    empty->view.view_first = 7;
    empty->mouse_press(100, 50, kLeftButton);
    // Dragging to the left moves the view toward the end, which for an empty chart is 0.
    empty->mouse_move(90, 50);
    EXPECT_EQ(empty->view.view_first, 0);
    empty->view.view_first = 7;
    empty->zoom(0.8, 0.5);
    // With no data there is nothing to zoom, so even a start beyond the data stays.
    EXPECT_EQ(empty->view.view_first, 7);
}

TEST(XGraph, GridHasRoundStepsAndAlwaysEnds) {
    // The first tick is a negative zero: ceil(-0.3) x 20.
    EXPECT_EQ(painted(*line_chart({0, kNaN, 100, kInfinity})).texts(), (Texts{"-0", "20", "40", "60", "80", "100"}));
    // With no values the axis falls back to 0 to 1.
    EXPECT_EQ(painted(*line_chart({})).texts(), (Texts{"0", "0.2", "0.4", "0.6", "0.8", "1"}));
    // Flat data keeps a grid; its lines are too close to be told apart, so only the first of a run is labelled.
    for (const Values& values : {Values{5e6, 5e6}, {1e16, 1e16 + 2}, {-5, -5}}) {
        const auto painter = painted(*line_chart(values));
        const auto grid_lines = std::ranges::count_if(painter.calls_of(Line), [](const test::DrawCall& call) {
            return call.box.x == 56 && call.box.width == 500 && call.box.height == 0;
        });
        EXPECT_TRUE(grid_lines >= 3 && grid_lines <= 12) << values[0] << ": " << grid_lines;
        EXPECT_EQ(painter.texts().size(), 1U) << values[0];
    }
    // These ranges must give no ticks: empty, reversed, wider than a double can hold, only one
    // rounding step wide, and NaN. At 1e20 neighbouring doubles are 16384 apart, so adding a
    // smaller step would never move the tick forward.
    for (const ValueRange range : {ValueRange{1, 1}, {2, 1}, {-1e308, 1e308}, {1e20, 1e20 + 16384}, {kNaN, 1}}) {
        EXPECT_EQ(axis_ticks(range), Values{}) << range.low;
    }
}

TEST(XGraph, MapsBarsAndPositionsToColumnsTruncatingTowardZero) {
    const auto graph = line_chart(Values(10, 1.0));
    graph->view.view_count = 0;  // all bars, so the length given counts
    const struct {
        double view_first;
        double position;
        bool is_index;
        std::size_t length;
        int x;
    } cases[] = {
        {0, 3, true, 10, 231},   {0, 2.25, false, 10, 168},  {2.5, 0, true, 10, -44}, {0.3, 0, true, 10, 66},
        {0.3, 0, false, 10, 41}, {0.3, 0.29, false, 10, 56}, {0, 0, true, 20, 68},    {0, 1e300, false, 10, kMaxInt},
    };
    for (const auto& [first, position, is_index, length, x] : cases) {
        // Ten bars on 500 pixels are 50 each. An index means the middle of its bar: 3.5 x 50 + 56
        // = 231. A position means the exact place: 2.25 x 50 = 112.5, cut to 112, gives 168.
        graph->view.view_first = first;
        // The cut is made before the 56 is added: position 0.29 with the view at 0.3 is -0.5,
        // which becomes 0 and gives 56, not 55. A huge position ends at the largest int.
        EXPECT_EQ(is_index ? x_for_index(*graph, static_cast<std::int64_t>(position), length)
                           : x_for_value(*graph, position, length),
                  x)
            << first << " " << position;
    }
}

TEST(XGraph, VisibleRangeIsPaddedBySixPercent) {
    Values values;
    for (int v = 10; v <= 100; v += 10) {
        values.push_back(v);
    }
    const ValueRange range = compute_visible_y_range(*line_chart(values));
    // The values span 90, and 6 percent of that is 5.4, so 10 becomes 4.6 and 100 becomes 105.4.
    // The extra 1e-9 on either side comes from the widening that keeps a flat range open.
    EXPECT_DOUBLE_EQ(range.low, 4.6 - 1e-9);
    EXPECT_DOUBLE_EQ(range.high, 105.4 + 1e-9);
}

TEST(ValueAxis, LabelsFitTheirStripAndTellTicksApart) {
    const auto within = [](std::size_t chars) {
        // The limit is captured by value, because the returned predicate outlives the call that
        // made it.
        return [chars](std::string_view text) { return text.size() <= chars; };
    };
    // Short strips switch to a unit or an exponent, while 12 characters leave room for plain
    // numbers. Ticks that would all read "1B" keep the first label and blank the rest. If not even
    // that fits, there are no labels at all.
    const struct {
        ValueRange range;
        std::size_t chars;
        Texts labels;
    } cases[] = {
        {{100, 110}, 7, {"100", "102", "104", "106", "108", "110"}},
        {{-0.25, 0.25}, 7, {"-0.2", "-0.1", "0", "0.1", "0.2"}},
        {{0.0005, 0.0065}, 7, {"0.001", "0.002", "0.003", "0.004", "0.005", "0.006"}},
        {{0, 3e9}, 7, {"0", "0.5B", "1B", "1.5B", "2B", "2.5B", "3B"}},
        {{0, 3e9}, 12, {"0", "500000000", "1000000000", "1500000000", "2000000000", "2500000000", "3000000000"}},
        {{-12e6, 0}, 7, {"-12M", "-10M", "-8M", "-6M", "-4M", "-2M", "0"}},
        {{0, 6e20}, 7, {"0", "1e20", "2e20", "3e20", "4e20", "5e20", "6e20"}},
        {{0, 6e-7}, 7, {"0", "1e-7", "2e-7", "3e-7", "4e-7", "5e-7", "6e-7"}},
        {{1e9, 1e9 + 6}, 7, {"1B", "", "", "", "", "", ""}},
        {{1e9, 1e9 + 6}, 1, {}},
    };
    for (const auto& [range, chars, labels] : cases) {
        const Values ticks = axis_ticks(range);
        EXPECT_EQ(axis_labels(range, ticks, within(chars)), labels) << range.low << " " << range.high;
    }
}

TEST(XGraph, LinesBreakAtGapsAndAreCutAtThePlotsEdge) {
    const auto graph = line_chart({50, 150, 1e9, kNaN, 50});
    graph->auto_y = false;
    graph->fixed_y = {0, 100};
    auto lines = painted(*graph).calls_of(Line);
    // Drops the grid and any other lines, leaving those in the colour of the series.
    std::erase_if(lines, [](const test::DrawCall& call) { return call.color != 0x0078C8; });
    ASSERT_EQ(lines.size(), 1U);
    // Five bars are 100 pixels apart, with the first centred at 106. The line from 50 to 150
    // leaves the plot halfway, at (156, 6). The next one lies wholly above the plot, and the NaN
    // leaves the last value without a partner.
    EXPECT_EQ(lines[0].box, (Rect{106, 56, 50, -50}));
}

TEST(XGraph, LongSeriesAreThinnedOnceAndKeepTheirSpike) {
    Values values(20'000, 1.0);
    values[12'345] = 101;
    std::fill_n(values.begin(), 500, kNaN);
    const auto graph = line_chart(values);
    // 20,000 values on 500 columns have to end in a few calls per column, not one per value.
    EXPECT_LT(painted(*graph).calls.size(), 2100U);
    painted(*graph);
    EXPECT_EQ(graph->cache_stats(), std::pair(1UL, 1UL));
    // The spike of 101 and the level of 1 span 100, so 6 percent adds 6 at either end: -5 to 107.
    EXPECT_NEAR(graph->visible_y_range().high, 107, 1e-6);
    EXPECT_NEAR(graph->visible_y_range().low, -5, 1e-6);
}

TEST(XGraph, CombinesTwoSymbolsAndReadsThemOut) {
    const auto graph = new_xgraph("XGraph", kBounds);
    ASSERT_EQ(graph->load_ohlcv_csv("a", kCsv, true), 3U);
    // One symbol alone has no partner, so no spread is made.
    EXPECT_FALSE(graph->add_spread_series());
    ASSERT_EQ(graph->add_ohlc_csv("b", "20240102,1,1,1,51\n20240103,1,1,1,0\n", false), 2U);
    EXPECT_EQ(graph->add_ratio_series(), 2U);
    // Three labels from the first file and two from the second; dates that occur in both are kept
    // twice.
    EXPECT_EQ(graph->labels().size(), 5U);

    // With automatic scaling off, y runs over the fixed range of 0 to 1, so the pointer at 31
    // reads (106 - 31) / 100 = 0.75. The ratio is 102 / 51; dates match although only one file
    // writes them with dashes.
    graph->auto_y = false;
    graph->mouse_move(60, 31);
    const std::vector<std::pair<std::string, double>> expected{{"a", 102}, {"b", 51}, {"Ratio", 2}, {"y", 0.75}};
    EXPECT_EQ(graph->hover_values(), expected);
}

TEST(StockChart, EachKindMakesItsOwnSeries) {
    // The last values are worked out from the CSV. The VWAP sums high, low and close weighted by
    // volume, hence the divisor 3 x 60 = 180. OBV starts at the first volume: 10 + 30 - 20 = 20.
    // Money flow for the last bar is (1 - 9) / 10 x 20 = -16, and accumulation adds up 2, 18 and
    // -16.
    const struct {
        std::string kind;
        SeriesKind drawn_as;
        std::size_t size;
        double last;
    } cases[] = {
        {"OHLCBarChart", SeriesKind::OhlcBars, 3, 96},
        {"SpreadChart", SeriesKind::Line, 3, 96},
        {"VWAP", SeriesKind::Line, 3, (305 * 10 + 312 * 30 + 296 * 20) / 180.0},
        {"HeikinAshi", SeriesKind::Candles, 3, 100.25},
        {"OBVChart", SeriesKind::Line, 3, 20},
        {"MoneyFlowChart", SeriesKind::Line, 3, -16},
        {"AccumulationDistribution", SeriesKind::Line, 3, 2 + 18 - 16},
        {"VolumeBars", SeriesKind::Histogram, 3, 20},
        {"VolumeCandles", SeriesKind::Candles, 3, 20},
        {"VolumeProfile", SeriesKind::Histogram, 10, 0},
        {"IndexedComparison", SeriesKind::Line, 3, 9600.0 / 102},
        {"Renko", SeriesKind::Candles, 2 + 7, 102 - 5 * 1.02},
    };
    // A Renko brick is 1 percent of the first close, 1.02. The rise to 105 fills two bricks, up to
    // 104.04. The fall to 96 then fills seven, down to 96.9, which is five below the start.
    for (const auto& [kind, drawn_as, size, last] : cases) {
        StockChartWidget chart("Stock" + kind, kind, kBounds);
        ASSERT_TRUE(chart.load_csv(kCsv)) << kind;
        const GraphSeries& series = chart.graph.series().back();
        EXPECT_EQ(std::pair(series.kind, series.size()), std::pair(drawn_as, size)) << kind;
        EXPECT_NEAR(series.has_bars() ? series.bars.back().close : series.values.back(), last, 1e-9) << kind;
    }
    for (const RegistryEntry& entry : registry_entries_in_family("Stock")) {
        StockChartWidget chart("", std::string(entry.base_name), kBounds);
        // For stock charts the two answers must differ: a kind either loads the CSV or is an
        // overlay. Other archetypes pass on the first test, and no load is tried for them.
        EXPECT_TRUE(entry.archetype != Archetype::StockChart ||
                    chart.load_csv(kCsv).has_value() != chart.overlay_kind().has_value())
            << entry.name;
    }
}

TEST(StockChart, ARefusalLeavesTheChartAsItWas) {
    StockChartWidget chart("StockIndexedComparison", "IndexedComparison", kBounds);
    ASSERT_TRUE(chart.load_csv(kCsv));
    const auto before = painted(chart).calls;
    // Indexing divides by the first close, so a zero there is refused before the graph changes.
    EXPECT_EQ(chart.load_csv("20240102,1,1,1,0"), failure("first close is 0, cannot index to 100"));
    EXPECT_EQ(chart.load_csv(""), failure("no data rows (empty file, or header only)"));
    EXPECT_EQ(chart.graph.load_renko_csv("", kCsv, kNaN), failure("renko brick size must be a positive finite number"));
    EXPECT_EQ(painted(chart).calls, before);
}

TEST(StockChart, AKindThatIsNoChartIsRefusedForWhatItIs) {
    const std::string registry_name = R"(mychart: "StockCandlestickChart" is the registry name of a stock chart, )"
                                      R"(not its kind: use its base name "CandlestickChart".)";
    const std::string unknown =
        R"(mychart: "Nonsense" is not a stock chart kind. The charts are CandlestickChart, HollowCandles, )"
        "OHLCBarChart, LineChart, AreaChart, BaselineChart, RatioChart, SpreadChart, OverlayChart, CorrelationView, "
        "MultiSymbolChart, VWAP, Renko, OBVChart, HeikinAshi, VolumeBars, VolumeCandles, VolumeProfile, "
        "MoneyFlowChart, SectorComparison, IndexedComparison, RelativePerformance, AccumulationDistribution; the "
        "drawing tools are Arrow, Trendline, Brush, Ellipse, MeasureTool, Pitchfork, VerticalLine, FibExtension, "
        "FibRetracement, TextAnnotation, Rectangle, HorizontalLine, ParallelChannel.";
    // An empty kind gets the same list as an unknown one, so its text is cut out of the longer
    // message from " The charts" on.
    const struct {
        std::string kind;
        std::string error;
    } cases[] = {
        {"StockCandlestickChart", registry_name},
        {"StockArrow", R"(mychart: "StockArrow" is the registry name of a stock chart, not its kind: use its base )"
                       R"(name "Arrow".)"},
        {"Nonsense", unknown},
        {"", R"(mychart: "" is not a stock chart kind.)" + unknown.substr(unknown.find(" The charts"))},
    };
    for (const auto& [kind, error] : cases) {
        StockChartWidget chart("mychart", kind, kBounds);
        EXPECT_EQ(chart.load_csv(kCsv), failure(error)) << kind;
        EXPECT_TRUE(chart.graph.series().empty()) << kind;
    }

    const std::string overlay =
        " is a drawing/annotation overlay: it plots no data series, so CSV data cannot be "
        "loaded into it. Position it with set_anchor(bar, price) instead.";
    std::size_t drawing_tools = 0;
    for (const RegistryEntry& entry : registry_entries_in_family("Stock")) {
        // The registry name is passed as the name of the chart, because the refusal begins with
        // it.
        StockChartWidget chart(std::string(entry.name), std::string(entry.base_name), kBounds);
        if (entry.archetype == Archetype::StockChart && chart.overlay_kind()) {
            ++drawing_tools;
            EXPECT_EQ(chart.load_csv(kCsv), failure(std::string(entry.name) + overlay)) << entry.name;
        }
    }
    // As many as the message for an unknown kind lists above; a new drawing tool changes both.
    EXPECT_EQ(drawing_tools, 13U);
}

TEST(StockChart, SeriesReadStraightFromTheTextMatchTheParsedBars) {
    // The text mixes what the reader has to accept: CRLF ends, a comment, a blank line, an extra
    // column before the volume, a date without dashes, an exponent, a plus sign and a last row
    // without volume.
    constexpr std::string_view kText =
        "Date,Open,High,Low,Close,Adj Close,Volume\r\n# comment\r\n\r\n2024-01-02,1.5,2.25,1,2,1.9,7\r\n"
        "2024-01-03,2,3,1.75,2.5,2.4,9\r\n20240104,2.5,2.5,-1e1,+0.5\r\n";
    const std::vector<CsvBar> bars = parse_ohlcv_csv(kText).value();
    for (const std::string kind : {"CandlestickChart", "LineChart", "VolumeBars"}) {
        StockChartWidget chart("Stock" + kind, kind, kBounds);
        // The graph's own loader and the chart's run one after the other. The second replaces the
        // series of the first, so one series remains below.
        ASSERT_EQ(chart.graph.load_csv(kText), Result<>{}) << kind;
        ASSERT_EQ(chart.load_csv(kText), Result<>{}) << kind;
        const GraphSeries& series = chart.graph.series().back();
        EXPECT_EQ(chart.graph.series().size(), 1U) << kind;
        EXPECT_EQ(chart.graph.labels(), csv_dates(bars)) << kind;
        if (kind == "CandlestickChart") {
            EXPECT_EQ(series.bars, csv_ohlc(bars));
        } else {
            EXPECT_EQ(series.values, kind == "LineChart" ? csv_closes(bars) : csv_volumes(bars)) << kind;
        }
        const auto before = painted(chart).calls;
        // The first row is valid and the second fails, so nothing of the first may have reached
        // the graph by then.
        EXPECT_EQ(chart.load_csv("2024-01-02,1,2,0,1\n2024-01-03,1,2,0,x\n"),
                  failure("line 2: \"x\" is not a finite number"))
            << kind;
        EXPECT_EQ(painted(chart).calls, before) << kind;
    }
}

TEST(ChartWidgets, AnImpossibleRangeIsMisuse) {
    // NaN compares false with everything, so a plain min > max test would let the last two
    // through.
    const struct {
        double min, max;
        std::string_view message;
    } refused[] = {
        {10, 5, "min > max, or either was NaN. min = 10.0, max = 5.0"},
        {kNaN, 5, "min > max, or either was NaN. min = NaN, max = 5.0"},
        {0, kNaN, "min > max, or either was NaN. min = 0.0, max = NaN"},
    };
    for (const std::string_view name : {"StockCandlestickChart", "IndSMA"}) {
        const auto widget = create_widget(name);
        widget->set_range(-10, 10);
        widget->set_value(4);
        for (const auto& [min, max, message] : refused) {
            EXPECT_EQ(test::misuse_message([&] { widget->set_range(min, max); }), message) << name;
            // The refusal must come before any field is written, so both limits and the value are
            // still the old ones.
            EXPECT_EQ(std::tuple(widget->min(), widget->max(), widget->value()), std::tuple(-10.0, 10.0, 4.0)) << name;
        }
        widget->set_range(0, 3);
        // A new range pulls the value in, from 4 to 3, and later values are held to it as well.
        EXPECT_EQ(widget->value(), 3) << name;
        widget->set_value(-1);
        EXPECT_EQ(widget->value(), 0) << name;
    }
}

TEST(StockChart, KeysReachTheGraphAndItsSeries) {
    StockChartWidget chart("StockOHLCBarChart", "OHLCBarChart", kBounds);
    ASSERT_TRUE(chart.load_csv(kCsv));
    EXPECT_TRUE(chart.set_color_property("down-color", {1, 2, 3}) &&
                chart.set_color_property("candle-down-color", {4, 5, 6}));
    // The last bar falls from 105 to 96, so the last line shows which of the two falling colours
    // these bars use.
    EXPECT_EQ(painted(chart).calls_of(Line).back().color, 0x010203U);
    EXPECT_FALSE(chart.set_int_property("width", 3) || chart.set_anchor(3, 0, 0));

    // Extreme settings are accepted as they are, so painting and zooming have to cope with an axis
    // wider than the chart and a start that is not finite.
    EXPECT_TRUE(chart.set_int_property("axis-width", 2'147'483'647) &&
                chart.set_float_property("view-first", -kInfinity));
    painted(chart);
    chart.mouse_press(10, 10, kWheelDown);
    EXPECT_EQ(chart.activation_count(), 1U);
}

}  // namespace
}  // namespace kestro
