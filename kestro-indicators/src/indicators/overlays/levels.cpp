/*
 * Computes support and resistance lines from earlier price ranges: Ichimoku midpoints displaced in
 * time, and pivot levels taken from the last finished day. pivot_points merges the bars of a day
 * into a single Bar and, at the first bar of another day, hands it to levels_after, which picks
 * the formula. The resulting levels are repeated on each bar until the day changes again.
 */
#include "indicators/overlays/overlays.hpp"
#include "indicators/series.hpp"

namespace kestro::indicators {
namespace {

constexpr std::int64_t kNanosecondsPerDay = 86'400'000'000'000;

// The numbers are the values of the caller's parameter. Standard and any number without a name go
// through the default branch of levels_after.
enum class PivotVariant : std::size_t { Standard, Woodie, Camarilla, Fibonacci, DeMark };

/// P, R1, S1, R2, S2, R3, S3 and Camarilla's R4.
using PivotLevels = std::array<double, 8>;

// The pivot is passed in so that Standard and Woodie can share the rest. High 110, low 90 and
// pivot 100 give 110 and 90, then 120 and 80, then 130 and 70.
PivotLevels floor_levels(const Bar& day, double pivot) {
    const double range = day.high - day.low;
    return {pivot,
            2.0 * pivot - day.low,
            2.0 * pivot - day.high,
            pivot + range,
            pivot - range,
            day.high + 2.0 * (pivot - day.low),
            day.low - 2.0 * (day.high - pivot),
            kNaN};
}

PivotLevels camarilla_levels(const Bar& day) {
    // The supports and resistances are measured from the close, not from the pivot in the first
    // slot.
    const double c = day.close;
    const double w = 1.1 * (day.high - day.low);
    return {typical_price_of(day), c + w / 12.0, c - w / 12.0, c + w / 6.0,
            c - w / 6.0,           c + w * 0.25, c - w * 0.25, c + w * 0.5};
}

PivotLevels fibonacci_levels(const Bar& day) {
    const double p = typical_price_of(day);
    const double r = day.high - day.low;
    return {p, p + 0.382 * r, p - 0.382 * r, p + 0.618 * r, p - 0.618 * r, p + r, p - r, kNaN};
}

PivotLevels demark_levels(const Bar& day) {
    // One price of the sum counts twice: the close on an unchanged day, the low after a fall, the
    // high after a rise. Open 95, high 110, low 90 and close 105 give x = 415 and a pivot of
    // 103.75.
    double x = day.high + day.low + 2.0 * day.close;
    if (day.close < day.open) {
        x = day.high + 2.0 * day.low + day.close;
    } else if (day.close > day.open) {
        x = 2.0 * day.high + day.low + day.close;
    }
    return {x * 0.25, x * 0.5 - day.low, x * 0.5 - day.high, 0.0, 0.0, 0.0, 0.0, kNaN};
}

PivotLevels levels_after(const Bar& day, PivotVariant variant) {
    switch (variant) {
        case PivotVariant::Woodie: return floor_levels(day, (2.0 * day.close + (day.high + day.low)) * 0.25);
        case PivotVariant::Camarilla: return camarilla_levels(day);
        case PivotVariant::Fibonacci: return fibonacci_levels(day);
        case PivotVariant::DeMark: return demark_levels(day);
        default: return floor_levels(day, typical_price_of(day));
    }
}

Series midprice_line(Bars bars, std::size_t n) {
    return std::move(midprice(bars, std::vector{static_cast<double>(n)}).front());
}

}  // namespace

/// Conversion line, base line, leading spans A and B, lagging span. The displaced ones stay within the bars.
IndicatorOutput ichimoku(Bars bars, Params params) {
    const std::size_t displacement = params.count(1, 26);
    Series conversion = midprice_line(bars, params.count(0, 9));
    Series base = midprice_line(bars, displacement);
    Series span_a = shift(midway(conversion, base), displacement);
    Series span_b = shift(midprice_line(bars, params.count(2, 52)), displacement);
    Series lagging = tabulate(bars.size(), [&](std::size_t i) {
        // Subtracting i from the size cannot wrap, whereas adding a huge displacement to i could.
        // With 100 bars and a displacement of 26, bar 73 shows the close of bar 99 and bar 74
        // onwards are gaps.
        return displacement < bars.size() - i ? bars[i + displacement].close : kNaN;
    });
    return output(std::move(conversion), std::move(base), std::move(span_a), std::move(span_b), std::move(lagging));
}

/// Each bar carries the levels that follow from the previous day among the bars.
IndicatorOutput pivot_points(Bars bars, Params params) {
    const PivotVariant variant{params.count(0, 0)};
    PivotLevels levels;
    // Bars of the first day have no earlier day to draw on and stay NaN.
    levels.fill(kNaN);
    IndicatorOutput lines(levels.size(), Series(bars.size()));
    Bar day = bars.empty() ? Bar{} : bars.front();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& bar = bars[i];
        if (bar.time / kNanosecondsPerDay != day.time / kNanosecondsPerDay) {
            // The finished day must become levels before the new bar replaces it. That bar's open
            // then stays as the open of the day, while high, low and close keep moving.
            levels = levels_after(day, variant);
            day = bar;
        }
        day.high = max_skip_nan(day.high, bar.high);
        day.low = min_skip_nan(day.low, bar.low);
        day.close = bar.close;
        for (std::size_t k = 0; k < levels.size(); ++k) {
            lines[k][i] = levels[k];
        }
    }
    return lines;
}

}  // namespace kestro::indicators
