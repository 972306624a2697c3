// The record that every market-data reader returns, its columns and its conversion for the indicators.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/indicators/bar.hpp"
#include "kestro/market/ohlc.hpp"

namespace kestro {

/// The readers check that the numbers are finite, but neither their order nor that of the dates.
struct CsvBar {
    std::string date;
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double close = 0.0;
    double volume = 0.0;

    Ohlc ohlc() const { return {open, high, low, close}; }

    bool operator==(const CsvBar&) const = default;
};

using CsvBars = std::span<const CsvBar>;

/// A bar as a reader meets it, its date still in the text it reads.
struct CsvBarView {
    std::string_view date;
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double close = 0.0;
    double volume = 0.0;

    CsvBar owned() const { return {std::string(date), open, high, low, close, volume}; }
};

/// Eight digits or more, or YYYY-MM-DD (also with '/') alone or before a space or 'T'. "2024-13-45" passes.
bool has_date_shape(std::string_view text);

/// Nanoseconds since 1970 UTC for YYYYMMDD, epoch seconds (nine digits or more) or a date with an optional
/// hh:mm:ss. Nothing for a day that does not exist, or for an instant outside the 64 bits (1677 to 2262).
std::optional<std::int64_t> parse_date_time(std::string_view text);

/// A bar whose date cannot be read gets 2026-01-01 plus its index in days.
std::vector<Bar> csv_bars_to_bars(CsvBars bars);

/// Appends to `converted`, counting the bars from `first_index`.
void csv_bars_to_bars(CsvBars bars, std::size_t first_index, std::vector<Bar>& converted);

/// The bar at `index` of those that `csv_bars_to_bars` converts.
Bar csv_bar_to_bar(const CsvBarView& bar, std::size_t index);

std::vector<double> csv_closes(CsvBars bars);
std::vector<double> csv_volumes(CsvBars bars);
std::vector<std::string> csv_dates(CsvBars bars);
std::vector<Ohlc> csv_ohlc(CsvBars bars);

}  // namespace kestro
