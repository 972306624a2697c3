/*
 * Generates repeatable price data and draws it in an interactive chart. A seeded random walk makes
 * the candles, and a moving average and a damped second walk are laid over them. The same count
 * and seed give the same chart, because no other source of chance is used.
 */
#include "kestro/gui/chart_interactions/demo.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/dates.hpp"

namespace kestro::chart_interactions {
namespace {

constexpr std::size_t kAveragePeriod = 20;
constexpr double kBenchmarkDamping = 0.45;

/// A 64-bit linear congruential generator.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * kMultiplier + 1) {}

    /// In [0, 1).
    double next() {
        // The unsigned state wraps round on overflow as part of the sequence. Its upper 31 bits
        // divided by 2 to the power 31 stay below 1.
        state_ = state_ * kMultiplier + kIncrement;
        return static_cast<double>(state_ >> 33) / 0x1p31;
    }

private:
    static constexpr std::uint64_t kMultiplier = 6364136223846793005;
    static constexpr std::uint64_t kIncrement = 1442695040888963407;

    std::uint64_t state_;
};

std::string weekday_date(std::size_t index) {
    const std::int64_t first_monday = days_from_civil(2026, 1, 5);
    // The index counts weekdays only: 7 becomes 7 + 2 = 9 days after the first Monday, which is
    // Wednesday 14 January.
    const auto days = static_cast<std::int64_t>(index / 5 * 7 + index % 5);
    const CivilTime date = civil_from_unix_seconds((first_monday + days) * kSecondsPerDay);
    return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

ChartSeries::Points moving_average(CsvBars bars) {
    ChartSeries::Points averages(bars.size());
    double sum = 0.0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        sum += bars[i].close;
        // The sum covers at most the last 20 closes, so bar 20 takes out bar 0. Averages 0 to 18
        // stay empty and the first one is at index 19.
        if (i >= kAveragePeriod) {
            sum -= bars[i - kAveragePeriod].close;
        }
        if (i + 1 >= kAveragePeriod) {
            averages[i] = sum / kAveragePeriod;
        }
    }
    return averages;
}

/// A second walk, rescaled to start at the candles' first close and damped.
ChartSeries::Points benchmark_line(CsvBars candles, std::uint64_t seed) {
    const std::vector<CsvBar> walk = interactive_demo_bars(candles.size(), seed);
    ChartSeries::Points values;
    for (const CsvBar& bar : walk) {
        // The first elements are read inside the loop, which does not run when there are no
        // candles. With a start of 100, a rescaled close of 120 becomes 100 + 0.45 * 20 = 109.
        const double start = candles.front().close;
        const double scale = start / walk.front().close;
        values.emplace_back(start + kBenchmarkDamping * (bar.close * scale - start));
    }
    return values;
}

}  // namespace

std::vector<CsvBar> interactive_demo_bars(std::size_t count, std::uint64_t seed) {
    Random random(seed);
    std::vector<CsvBar> bars(count);
    double open = 100.0;
    for (CsvBar& bar : bars) {
        bar.open = open;
        // Each bar draws four numbers in a fixed order, so moving a draw changes the data for a
        // given seed. A close moves by -1.44 up to nearly 1.56, a slight upward drift, and does
        // not fall below 1.
        bar.close = std::max(open + (random.next() - 0.48) * 3.0, 1.0);
        bar.high = std::max(open, bar.close) + random.next() * 1.2;
        bar.low = std::max(std::min(open, bar.close) - random.next() * 1.2, 0.5);
        bar.volume = 500'000.0 + random.next() * 1'500'000.0;
        open = bar.close;
    }
    return bars;
}

InteractiveChart interactive_chart_demo(std::size_t bar_count, std::uint64_t seed) {
    std::vector<CsvBar> candles = interactive_demo_bars(bar_count, seed);
    for (std::size_t i = 0; i < candles.size(); ++i) {
        // The dates must be filled in before the series below takes its copy of the candles.
        candles[i].date = weekday_date(i);
    }
    std::vector<ChartSeries> series{
        ChartSeries::bars("Demo candles", candles, 0),
        ChartSeries::points("SMA 20", moving_average(candles), 2),
        ChartSeries::points("Demo benchmark", benchmark_line(candles, seed + 1), 4),
    };
    return {std::move(series), "Interactive chart (DEMO generated data)", /*demo_data=*/true};
}

void chart_interactions_page(Painter& painter, const PanelPalette& palette, const Rect& page) {
    InteractiveChart chart = interactive_chart_demo(120, 42);
    // The view is set first because the crosshair is confined to visible bars; this one shows bars
    // 40 to 99.
    chart.set_view(40, 60);
    chart.move_crosshair(80);
    chart.select_range(60, 85);
    chart.add_annotation(80, "Marker");
    draw_interactive_chart_demo(painter, palette, page, "16 Chart interactions (DEMO data)",
                                "crosshair, brush, legend, annotations", chart);
}

}  // namespace kestro::chart_interactions
