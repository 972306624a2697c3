// Plain market data: one "date,open,high,low,close" line for each bar, with an optional volume and no quoting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/result.hpp"
#include "kestro/market/csv_bar.hpp"

namespace kestro {

/// Skips a header, blank lines and '#' comments. The first bad line fails the whole read. A byte-order mark is
/// not removed: it is harmless before a header and makes a first data line's date fail.
[[nodiscard]] Result<std::vector<CsvBar>> parse_ohlcv_csv(std::string_view text);

/// With a header, and numbers that read back exactly.
std::string write_ohlcv_csv(CsvBars bars);

}  // namespace kestro
