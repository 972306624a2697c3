/*
 * Measures whether painting a chart depends on how many bars it holds rather than on how many
 * pixels it fills. The bodies build a chart from demo bars, then paint it into a painter that
 * records calls, so no real drawing is timed. Most comparisons run one body at two sizes; the last
 * sets two kinds of chart side by side at one size.
 */
#include "kestro/chart/demo_bars.hpp"
#include "kestro/chart/indicator_chart.hpp"
#include "kestro/chart/xgraph.hpp"
#include "kestro/testing/recording_painter.hpp"

#include "comparison.hpp"

namespace kestro::bench {
namespace {

constexpr Rect kBounds{0, 0, 900, 500};

template <typename Chart>
void repaint(benchmark::State& state, Chart& chart) {
    // One paint comes before the loop, so work done on the first paint alone stays out of the
    // timing.
    const StyleSet styles = test::loaded_styles();
    test::RecordingPainter painter;
    chart.paint(painter, styles);
    for (auto _ : state) {
        // Without this the recorded calls of every pass would pile up, and the growing list would
        // be measured too.
        painter.calls.clear();
        chart.paint(painter, styles);
    }
}

// Returns a body that remembers the count. The bars are made when the body runs, not when the
// comparison is registered.
Body candles(std::size_t count) {
    return [count](benchmark::State& state) {
        std::vector<Ohlc> prices;
        for (const Bar& bar : demo_bars(count)) {
            prices.push_back({bar.open, bar.high, bar.low, bar.close});
        }
        const auto graph = new_xgraph("XGraph", kBounds);
        graph->add_ohlc_series("prices", {}, std::move(prices), true);
        repaint(state, *graph);
    };
}

Body zoomed_indicator(std::size_t count) {
    return [count](benchmark::State& state) {
        IndicatorChart chart("IndBollingerBands", "Bollinger Bands", kBounds);
        chart.set_bars(demo_bars(count));
        // Leaves 200 bars in view whatever the count: the factor is 0.0002 for 1,000,000 bars and
        // 0.2 for 1,000.
        chart.zoom(200.0 / static_cast<double>(count), 0.5);
        repaint(state, chart);
    };
}

/// Repaints after each pointer motion, as the viewer does, with every bar in view.
Body indicator_under_pointer(std::size_t count) {
    return [count](benchmark::State& state) {
        IndicatorChart chart("IndBollingerBands", "Bollinger Bands", kBounds);
        chart.set_bars(demo_bars(count));
        const StyleSet styles = test::loaded_styles();
        test::RecordingPainter painter;
        chart.paint(painter, styles);
        int x = 0;
        for (auto _ : state) {
            painter.calls.clear();
            // Moves the pointer one pixel a pass, from 100 to 799 and round again, which stays
            // inside the 900 by 500 bounds.
            chart.mouse_move(100 + x++ % 700, 250);
            chart.paint(painter, styles);
        }
    };
}

/// From parsed bars to the first picture: handing the bars over, whatever that prepares, and the first paint.
void indicator_first_frame(benchmark::State& state) {
    const std::vector<Bar> bars = demo_bars(1'000'000);
    const StyleSet styles = test::loaded_styles();
    test::RecordingPainter painter;
    for (auto _ : state) {
        state.PauseTiming();
        IndicatorChart chart("IndBollingerBands", "Bollinger Bands", kBounds);
        // The chart takes its bars by move, so a fresh copy is made for each pass while the clock
        // is stopped.
        std::vector<Bar> copy = bars;
        painter.calls.clear();
        state.ResumeTiming();
        chart.set_bars(std::move(copy));
        chart.paint(painter, styles);
    }
}

void candles_first_frame(benchmark::State& state) {
    std::vector<Ohlc> prices;
    // The conversion to `Ohlc` is done once, before the loop, so the reference pays for neither it
    // nor the copies below.
    for (const Bar& bar : demo_bars(1'000'000)) {
        prices.push_back({bar.open, bar.high, bar.low, bar.close});
    }
    const StyleSet styles = test::loaded_styles();
    test::RecordingPainter painter;
    for (auto _ : state) {
        state.PauseTiming();
        const auto graph = new_xgraph("XGraph", kBounds);
        std::vector<Ohlc> copy = prices;
        painter.calls.clear();
        state.ResumeTiming();
        graph->add_ohlc_series("prices", {}, std::move(copy), true);
        graph->paint(painter, styles);
    }
}

// A hundred times the candles may cost at most twice the time, which a paint that visits every
// candle would miss.
const Comparison kCandles{"candles, 1,000,000 against 10,000", 2.0, candles(1'000'000), candles(10'000)};
const Comparison kIndicator{"200 bars of 1,000,000 against 1,000", 2.0, zoomed_indicator(1'000'000),
                            zoomed_indicator(1000)};
const Comparison kIndicatorMotion{"indicator repaint, 1M bars against 10,000", 2.0, indicator_under_pointer(1'000'000),
                                  indicator_under_pointer(10'000)};
const Comparison kFirstFrame{"first frame, 1M-bar indicator against candles", 2.0, indicator_first_frame,
                             candles_first_frame};

}  // namespace
}  // namespace kestro::bench
