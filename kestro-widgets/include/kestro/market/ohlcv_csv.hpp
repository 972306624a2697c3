// Plain market data: one "date,open,high,low,close" line for each bar, with an optional volume and no quoting.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/result.hpp"
#include "kestro/market/csv_bar.hpp"

namespace kestro {

/// Skips a header, blank lines and '#' comments. The first bad line fails the whole read. A byte-order mark is
/// not removed: it is harmless before a header and makes a first data line's date fail.
[[nodiscard]] Result<std::vector<CsvBar>> parse_ohlcv_csv(std::string_view text);

/// Reads as `parse_ohlcv_csv` does, handing each bar to `take` in order, and returns their count. After a failure
/// `take` has seen the bars before the bad line.
[[nodiscard]] Result<std::size_t> scan_ohlcv_csv(std::string_view text,
                                                 const std::function<void(const CsvBarView&)>& take);

/// At least the number of bars in the text, for reserving room.
std::size_t most_ohlcv_rows(std::string_view text);

/// With a header, and numbers that read back exactly.
std::string write_ohlcv_csv(CsvBars bars);

}  // namespace kestro
