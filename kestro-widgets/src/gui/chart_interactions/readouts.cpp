// What an interactive chart tells about its data: ranges, figures and their texts.

#include <limits>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/gui/chart_interactions/interactive_chart.hpp"

namespace kestro::chart_interactions {
namespace {

constexpr double kPadShare = 0.06;
// Keeps a flat series from giving an empty range: at a constant price of 100 the low and high
// still differ, and Plot::y_of divides by that difference.
constexpr double kLeastPad = 1e-9;

void include(ValueRange& range, double value) {
    range.low = min_skip_nan(range.low, value);
    range.high = max_skip_nan(range.high, value);
}

// A bar widens the range by its low and high, so whole wicks fit; a series without a bar at the
// index counts with its single point. Indexes that have neither are passed over.
void include(ValueRange& range, const ChartSeries& series, BarRange bars) {
    for (std::size_t index = bars.first; index < bars.end; ++index) {
        if (const CsvBar* bar = series.bar_at(index)) {
            include(range, bar->low);
            include(range, bar->high);
        } else if (const auto value = series.point_at(index)) {
            include(range, *value);
        }
    }
}

// A zero base gives 0 instead of a division by zero. A change of 5 on a base of 50 gives 10.
double percent_of(double change, double base) {
    return base == 0.0 ? 0.0 : 100.0 * change / base;
}

std::string price_text(double value) {
    return format_fixed(value, 2);
}

// Adds only the plus, since a negative number brings its own sign. Zero counts as positive, and
// NaN gets no sign.
std::string signed_text(double value) {
    return (std::signbit(value) || std::isnan(value) ? "" : "+") + price_text(value);
}

std::string change_text(double change, double percent) {
    return fmt::format("{} ({}%)", signed_text(change), signed_text(percent));
}

}  // namespace

std::string InteractiveChart::bar_label(std::size_t index) const {
    const CsvBar* found = bar(index);
    return found != nullptr ? found->date : std::to_string(index);
}

// The pointers lead into `series_`, so they must not be kept across a change to that vector.
std::vector<const ChartSeries*> InteractiveChart::visible_series() const {
    std::vector<const ChartSeries*> shown;
    for (const ChartSeries& one : series_) {
        if (one.visible) {
            shown.push_back(&one);
        }
    }
    return shown;
}

// Hidden series are listed too, with their flag, so that a legend can still offer them.
std::vector<LegendEntry> InteractiveChart::legend_entries() const {
    std::vector<LegendEntry> entries;
    entries.reserve(series_.size());
    for (const ChartSeries& one : series_) {
        entries.push_back({one.name, one.overlay, one.visible, one.colour});
    }
    return entries;
}

ValueRange InteractiveChart::value_range() const {
    const BarRange bars = visible_bar_range();
    // Starts inverted, so the first value sets both ends, and low > high afterwards means that
    // nothing was included.
    ValueRange range{kInfinity, -kInfinity};
    for (const ChartSeries* one : visible_series()) {
        include(range, *one, bars);
    }
    // The panel draws the primary candles without looking at `visible`, so their prices set the
    // range when the visible series give none.
    if (range.low > range.high && std::holds_alternative<ChartSeries::Bars>(primary_series().data)) {
        include(range, primary_series(), bars);
    }
    if (range.low > range.high) {
        return {0.0, 1.0};
    }
    // Values from 100 to 200 get a pad of 6 on both sides, giving 94 to 206.
    const double pad = (range.high - range.low) * kPadShare + kLeastPad;
    return {range.low - pad, range.high + pad};
}

// Needs a selection and a primary series made of bars; otherwise there are no figures.
std::optional<SelectionStats> InteractiveChart::selection_stats() const {
    const auto* all = std::get_if<ChartSeries::Bars>(&primary_series().data);
    if (!selection_ || all == nullptr) {
        return std::nullopt;
    }
    const auto [from, to] = *selection_;
    // Both ends are selected, so 3 to 5 takes three bars from index 3. This relies on from <= to
    // and on `to` lying within the bars, since subspan demands it.
    const CsvBars bars = CsvBars(*all).subspan(from, to - from + 1);
    // Runs from the open of the first bar to the close of the last, so the first bar's own move
    // counts: opening at 50 and closing at 55 is +5, or 10%.
    const double change = bars.back().close - bars.front().open;
    SelectionStats stats{
        .first_date = bars.front().date,
        .last_date = bars.back().date,
        .from = from,
        .to = to,
        .count = bars.size(),
        .first_open = bars.front().open,
        .last_close = bars.back().close,
        .change = change,
        .change_percent = percent_of(change, bars.front().open),
        .high = std::numeric_limits<double>::lowest(),
        .low = std::numeric_limits<double>::max(),
    };
    for (const CsvBar& one : bars) {
        stats.high = max_skip_nan(stats.high, one.high);
        stats.low = min_skip_nan(stats.low, one.low);
        stats.volume += one.volume;
    }
    return stats;
}

std::string InteractiveChart::selection_summary() const {
    const auto stats = selection_stats();
    if (!stats) {
        return {};
    }
    return fmt::format("{}..{}  {} bars  {}  H {}  L {}", stats->first_date, stats->last_date, stats->count,
                       change_text(stats->change, stats->change_percent), price_text(stats->high),
                       price_text(stats->low));
}

std::optional<ReadoutRow> InteractiveChart::readout_row(std::optional<std::size_t> bar) const {
    // Must come before the index is chosen: the fallback `end - 1` is computed even when not
    // needed, and would wrap if `end` were 0.
    if (bar_count() == 0) {
        return std::nullopt;
    }
    // An explicit bar goes first, then the crosshair, then the last visible bar.
    const std::size_t index = bar.value_or(crosshair_.value_or(visible_bar_range().end - 1));
    const CsvBar* found = primary_series().bar_at(index);
    if (found == nullptr) {
        return std::nullopt;
    }
    const double change = found->close - found->open;
    ReadoutRow row{
        .date = found->date,
        .bar = index,
        .open = found->open,
        .high = found->high,
        .low = found->low,
        .close = found->close,
        .change = change,
        .change_percent = percent_of(change, found->open),
        .volume = found->volume,
        .up = found->close >= found->open,
    };
    // Overlays are reported only while visible and only where they have a value at this bar, so
    // the number of values can differ from bar to bar.
    for (const ChartSeries* one : visible_series()) {
        if (const auto value = one->point_at(index); value && one->overlay) {
            row.overlay_values.emplace_back(one->name, *value);
        }
    }
    return row;
}

std::string InteractiveChart::readout_text(std::optional<std::size_t> bar) const {
    const auto row = readout_row(bar);
    if (!row) {
        return "no data";
    }
    std::string text =
        fmt::format("{}  O {}  H {}  L {}  C {}  {}  Vol {}", row->date, price_text(row->open), price_text(row->high),
                    price_text(row->low), price_text(row->close), change_text(row->change, row->change_percent),
                    group_digits(std::to_string(saturate_cast<std::int64_t>(row->volume))));
    for (const auto& [name, value] : row->overlay_values) {
        text += fmt::format("  {} {}", name, price_text(value));
    }
    return text;
}

}  // namespace kestro::chart_interactions
