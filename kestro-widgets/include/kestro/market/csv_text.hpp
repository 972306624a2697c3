// The steps that the market-data readers share: files, lines, fields and cells.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/result.hpp"
#include "kestro/base/text.hpp"

namespace kestro {

/// Whether the path ends in ".gz" or ".gzip", in lower case.
bool is_gzip_path(std::string_view path);

/// The most text that a CSV file may hold, packed or not: a pipe or a device can give bytes without end.
inline constexpr std::size_t kMaxCsvTextBytes = std::size_t{1} << 30;

/// Reads a regular file only. A longer text is refused with a message that names the limit.
[[nodiscard]] Result<std::string> read_csv_text(const std::string& path, std::size_t max_bytes = kMaxCsvTextBytes);

/// The file's UTF-8 text. A gzip path goes through the program `gzip`, which may give `max_inflated_bytes`.
[[nodiscard]] Result<std::string> read_csv_file(const std::string& path,
                                                std::size_t max_inflated_bytes = kMaxCsvTextBytes);

/// Drops one leading mark.
std::string_view without_byte_order_mark(std::string_view text);

/// Walks the lines that are not blank. They come untrimmed, and the blank ones count in their numbers.
class DataLines {
public:
    explicit DataLines(std::string_view text) : lines_(text) {}

    std::optional<Line> next();

private:
    LineReader lines_;
};

inline DataLines numbered_data_lines(std::string_view text) {
    return DataLines(text);
}

// Each gives the next line of its kind, trimmed.
std::optional<std::string_view> next_nonblank_line(LineReader& reader);
std::optional<std::string_view> next_uncommented_line(LineReader& reader);
std::optional<std::string_view> next_slash_line(LineReader& reader);

/// Splits line after line in the same buffers.
class CsvSplitter {
public:
    /// The fields of `split_csv_line`, valid until the next call.
    const std::vector<std::string_view>& split(std::string_view line);

private:
    std::string unquoted_;
    std::vector<std::string_view> fields_;
};

/// Splits at the commas outside double quotes, then unquotes and trims each field. Gives at least one.
std::vector<std::string> split_csv_line(std::string_view line);

/// A finite number; the error names the line.
[[nodiscard]] Result<double> parse_number_cell(std::string_view cell, std::size_t line);

}  // namespace kestro
