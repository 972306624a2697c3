/*
 * Tests the indicator chart from its demo data to its pixels. The smaller tests load or set bars,
 * paint on a recorder and read titles, labels and lines back from the calls. The last test paints
 * the same chart twice on real canvases, once through the chart, which merges bars that share a
 * pixel column, and once through a plain reference that draws them one by one. That reference has
 * to repeat the chart's scale, rounding and layer order, so a change to any of these in the chart
 * has to be made there as well.
 */
#include "kestro/chart/indicator_chart.hpp"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "kestro/chart/demo_bars.hpp"
#include "kestro/factory/factory.hpp"
#include "kestro/paint/canvas.hpp"
#include "kestro/testing/python.hpp"
#include "kestro/testing/recording_painter.hpp"
#include "kestro/widget/registry.hpp"

#include "chart/plot_area.hpp"

namespace kestro {
namespace {

using enum test::Op;

/// Its data area is 500 x 100 at (56, 6).
constexpr Rect kBounds{0, 0, 564, 132};

// A template, so that it takes both the widget and the bare chart.
template <typename Chart>
test::RecordingPainter painted(Chart& chart) {
    test::RecordingPainter painter;
    chart.paint(painter, test::loaded_styles());
    return painter;
}

TEST(DemoBars, FollowTheirGenerator) {
    // The script recomputes the bars with integers that do not overflow, so it masks the shift and
    // the product to 64 bits by hand. Each of the 250 bars takes four draws: the first moves the
    // close and the fourth sets the volume, so after the loop u belongs to the last volume. Both
    // sides print six decimals.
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
    // A refused file leaves the three bars in place, as the averages below still show.
    EXPECT_FALSE(widget.load_csv("20240101,x"));
    EXPECT_EQ(painted(widget).texts().back(), "SMA -");
    widget.chart.set_param(0, 2);
    // With a period of 2 the first bar has no average yet. The middle gives (1 + 2) / 2 and the
    // last (2 + 5) / 2. Positions far outside the plot count as the nearest bar.
    for (const auto& [x, title] : {std::pair{-900, "SMA -"}, {300, "SMA 1.5"}, {9000, "SMA 3.5"}}) {
        widget.mouse_move(x, 50);
        EXPECT_EQ(painted(widget).texts().back(), title);
    }
    // Four paints: the first and the one after the new parameter compute, and the other two reuse
    // the stored outputs.
    EXPECT_EQ(widget.chart.cache_stats(), std::pair(2UL, 2UL));
    widget.chart.set_bars({});
    // Without bars there are no axis labels either, so the title is the one text left.
    EXPECT_EQ(painted(widget).texts(), std::vector<std::string>{"SMA -"});
}

TEST(IndicatorChart, KindsChooseTheirLinesAndCandles) {
    const auto look = [](std::string_view name) {
        const auto widget = create_widget(name);
        widget->set_bounds(0, 0, kBounds.width, kBounds.height);
        const auto painter = painted(*widget);
        // One fill is not a candle and is taken off, so the first number counts candles. The
        // spaces in the title grow with the number of values it reads out.
        return std::pair(painter.calls_of(FillRect).size() - 1, std::ranges::count(painter.texts().back(), ' '));
    };
    EXPECT_EQ(look("IndAlligatorTeeth"), std::pair(120UL, 1L));
    EXPECT_EQ(look("IndBollingerBands"), std::pair(200UL, 4L));
    EXPECT_EQ(look("IndLinearRegressionForecast"), std::pair(0UL, 1L));
    EXPECT_EQ(look("IndHalfTrend"), std::pair(120UL, 0L));
    EXPECT_EQ(look("IndKairi"), std::pair(0UL, 0L));
    // Counts the entries for which find_indicator returns null, so 50 is the number of names
    // without an indicator.
    EXPECT_EQ(std::ranges::count(registry_entries_in_family("Ind"), nullptr,
                                 [](const RegistryEntry& entry) { return find_indicator(entry.base_name); }),
              50);
}

TEST(IndicatorChart, LinesStayInsideThePlotAndFlatPricesKeepAGrid) {
    for (const char* indicator : {"Laguerre Filter", "Elder Impulse", "Pivot Points Standard"}) {
        IndicatorChart chart("", indicator, kBounds);
        // Makes sure there is a line to draw, since the bounds check below would pass on an empty
        // plot.
        EXPECT_GT(std::ranges::count_if(chart.outputs().at(0), [](double value) { return std::isfinite(value); }), 200)
            << indicator;
        for (const test::DrawCall& line : painted(chart).calls_of(Line)) {
            // A rising line has a negative height, so either end may be the upper one.
            EXPECT_TRUE(std::min(line.box.y, line.box.bottom()) >= 6 && std::max(line.box.y, line.box.bottom()) <= 106)
                << indicator << line;
        }
    }
    IndicatorChart flat("", "SMA", kBounds);
    // Near 1e16 neighbouring doubles are 2 apart, so a very small widening of a flat range would
    // be lost in rounding.
    flat.set_bars(std::vector(30, Bar{1e16, 1e16, 1e16, 1e16}));
    // Only a grid line runs level across the full width of the data area.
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
            // Texts left of the data area are axis labels; a negative x would mean that one sticks
            // out of its strip.
            if (text.box.x < 56) {
                EXPECT_GE(text.box.x, 0) << text.text;
                drawn.push_back(text.text);
            }
        }
        EXPECT_EQ(drawn, labels);
    }
}

/// Every candle, line segment and histogram bar, in the order of the chart's layers, as a plain reference.
void paint_every_bar(IndicatorChart& chart, Painter& painter) {
    const Bars bars = chart.bars();
    const auto outputs = chart.cached_outputs();
    // An indicator with its own pane is scaled by its outputs and shows no candles. Without an
    // indicator this is false, so later uses of the instance under own_scale need no null check.
    const bool own_scale = chart.instance() && chart.instance()->def->pane == PaneKind::Pane;
    const IndexRange shown = visible_bars(chart.view, bars.size(), bars.size());
    ChartViewport viewport{.x = static_cast<double>(chart.view.data_area().x),
                           .y = static_cast<double>(chart.view.data_area().y),
                           .width = static_cast<double>(chart.view.data_area().width),
                           .height = static_cast<double>(chart.view.data_area().height),
                           .first = std::min(saturate_cast<std::size_t>(chart.view.view_first), bars.size()),
                           .count = saturate_cast<std::size_t>(chart.view.visible_count(bars.size()))};
    const std::size_t count = std::min(viewport.count, bars.size() - viewport.first);
    ValueRange range;
    for (std::size_t i = viewport.first; i < viewport.first + count; ++i) {
        if (own_scale) {
            for (const auto& series : *outputs) {
                // The outputs are indexed by bar, so each series must be as long as the bars.
                range.include(series[i]);
            }
        } else {
            // Both ends are included separately, so a bar with high and low swapped still widens
            // the range correctly.
            range.include(bars[i].low);
            range.include(bars[i].high);
        }
    }
    // Zero joins the range before it is widened, so that the base line of a histogram is in view.
    if (own_scale && chart.instance()->def->zero_based) {
        range.include(0.0);
    }
    // The range of a pane is only opened, while that of prices is also padded. The limits must
    // equal the chart's own, or the pixels shift.
    range = own_scale ? range.opened(1e-12) : range.opened(1e-9).padded();
    const PlotArea plot(painter, chart.view, bars.size(), range);
    viewport.price_min = range.low;
    viewport.price_max = range.high;
    const auto rgb = [](const IndicatorColour& colour) {
        return Rgb{px(colour.red * 255), px(colour.green * 255), px(colour.blue * 255)};
    };
    // Candles come first, so the indicator lines lie over them.
    if (!own_scale) {
        for (std::size_t i = shown.first; i < shown.end; ++i) {
            if (const auto x = plot.x_of(i)) {
                // A bar that closes where it opened counts as rising.
                painter.set_color(bars[i].close < bars[i].open ? chart.down_colour : chart.up_colour);
                plot.stem(*x, bars[i].high, bars[i].low);
                plot.column(*x, plot.bar_width(0.7), bars[i].open, bars[i].close);
            }
        }
    }
    // A chart without an indicator ends with its candles; the code below dereferences the
    // instance.
    if (!chart.instance()) {
        return;
    }
    if (chart.instance()->def->zero_based) {
        for (const PlotBar& bar : chart.instance()->plot_histogram(*outputs, viewport, bars)) {
            // A bar thinner than a pixel is still drawn one pixel wide and high.
            plot.fill({px(bar.x), px(bar.y), std::max(px(bar.width), 1), std::max(px(bar.height), 1)}, rgb(bar.colour));
        }
        return;
    }
    for (const PlotLine& line : chart.instance()->plot_lines(*outputs, viewport, bars)) {
        painter.set_color(rgb(line.colour));
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            // A listed index starts a new piece and is not joined to the point before it: with 5
            // in the list, the line from 4 to 5 is left out. The search needs the list in
            // ascending order.
            if (!std::ranges::binary_search(line.segment_starts, i)) {
                plot.segment(line.points[i - 1], line.points[i]);
            }
        }
    }
}

// With many bars to a pixel column the chart draws far fewer of them, and the same pixels as every bar in turn. The
// background and the grid take one colour, so that the data area holds nothing else.
TEST(IndicatorChart, ManyBarsToAColumnPaintAsEveryBarWould) {
    std::mt19937 random(8);
    std::normal_distribution step(0.0, 1.0);
    std::vector<Bar> bars(20'000);
    double price = 100;
    for (Bar& bar : bars) {
        const double open = price;
        price = std::max(1.0, price + step(random));
        // The parts of a braced list are evaluated from left to right, so the random steps fall on
        // the same fields in each run.
        bar = {open, std::max(open, price) + std::abs(step(random)), std::min(open, price) - std::abs(step(random)),
               price};
        // About one bar in fifty has high and low swapped, so that merging bars in a column also
        // meets stems that run the other way.
        if (random() % 50 == 0) {
            std::swap(bar.high, bar.low);
        }
    }
    const std::pair<const char*, const char*> kinds[] = {
        {"IndBollingerBands", "Bollinger Bands"}, {"IndHalfTrend", ""}, {"", "MACD Histogram"}, {"", "RSI"}};
    for (const auto& [kind, indicator] : kinds) {
        IndicatorChart chart(kind, indicator, {0, 0, 420, 300});
        chart.background_colour = chart.grid_colour = {1, 2, 3};
        chart.set_bars(bars);
        for (const double zoom : {1.0, 0.3, 0.02}) {
            // Each zoom works on the view the last one left, so the factors multiply: 20,000 bars,
            // then about 6,000, then about 120.
            chart.zoom(zoom, 0.4);
            Canvas painted(420, 300);
            chart.paint(painted, test::loaded_styles());
            Canvas expected(420, 300);
            // The reference draws no background, so it is laid down here first.
            expected.fill_rect(0, 0, 420, 300, chart.background_colour.to_u32());
            paint_every_bar(chart, expected);
            const Rect area = chart.view.data_area();
            // The right and bottom edges are included, because lines may end on them.
            for (int y = area.y; y <= area.bottom(); ++y) {
                for (int x = area.x; x <= area.right(); ++x) {
                    // An assertion instead of an expectation: it stops at the first wrong pixel
                    // rather than report thousands.
                    ASSERT_EQ(painted.pixel(x, y), expected.pixel(x, y))
                        << kind << indicator << " " << zoom << " at " << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace kestro
