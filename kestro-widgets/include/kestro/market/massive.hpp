// The flat files of the vendor Massive: aggregates, quotes and trades in named columns of any order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kestro/base/result.hpp"
#include "kestro/market/csv_bar.hpp"
#include "kestro/market/ticks.hpp"

namespace kestro {

enum class MassiveSchema { None, Aggs, Quotes, Trades };

/// From a column's name, trimmed and in lower case, to its index.
using ColumnMap = std::map<std::string, std::size_t, std::less<>>;

/// With a value, the rows of other tickers are skipped unchecked.
using TickerFilter = std::optional<std::string_view>;

std::vector<std::pair<std::string, std::size_t>> header_column_names(std::span<const std::string> fields,
                                                                     std::size_t first_index = 0);

/// Of columns with one name, the last counts.
ColumnMap column_map(std::span<const std::string> header);

/// The first schema whose columns are all there.
MassiveSchema classify_massive_header(std::span<const std::string> header);

/// Classifies the first line that is not blank, past a byte-order mark.
MassiveSchema sniff_massive_schema(std::string_view text);

[[nodiscard]] Result<std::vector<CsvBar>> parse_massive_aggs(std::string_view text, TickerFilter ticker = {});
[[nodiscard]] Result<std::vector<MassiveQuote>> parse_massive_quotes(std::string_view text, TickerFilter ticker = {});
[[nodiscard]] Result<std::vector<MassiveTrade>> parse_massive_trades(std::string_view text, TickerFilter ticker = {});

/// Any of the three schemas; quotes and trades become bars of one minute.
[[nodiscard]] Result<std::vector<CsvBar>> parse_massive_csv(std::string_view text, TickerFilter ticker = {});
[[nodiscard]] Result<std::vector<CsvBar>> load_massive_file(const std::string& path, TickerFilter ticker = {});

/// Reads the text as a vendor file when it has a vendor's header, and else as plain OHLCV lines.
[[nodiscard]] Result<std::vector<CsvBar>> parse_market_csv(std::string_view text);

/// A column that the map or the row lacks reads as an empty cell, which is an error.
[[nodiscard]] Result<std::int64_t> parse_int_field(std::span<const std::string> row, const ColumnMap& columns,
                                                   std::string_view name, std::size_t line);

/// Integers between commas; empty pieces are skipped.
[[nodiscard]] Result<std::vector<std::int64_t>> parse_int_list_field(std::string_view cell, std::size_t line);

}  // namespace kestro
