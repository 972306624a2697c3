#include "kestro/market/ohlcv_csv.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/market/csv_text.hpp"

namespace kestro {
namespace {

constexpr std::array kNumberColumns{&CsvBar::open, &CsvBar::high, &CsvBar::low, &CsvBar::close, &CsvBar::volume};
constexpr std::size_t kRequiredColumns = 5;
constexpr std::string_view kShortestRow = "20240102,1,1,1,1";

/// The fields of a line up to the volume.
struct Row {
    std::array<std::string_view, 1 + kNumberColumns.size()> fields;
    std::size_t count = 0;
};

Row split_row(std::string_view line) {
    Row row;
    for (std::string_view& field : row.fields) {
        const std::size_t comma = line.find(',');
        field = line.substr(0, comma);
        ++row.count;
        if (comma == std::string_view::npos) {
            break;
        }
        line.remove_prefix(comma + 1);
    }
    return row;
}

bool is_header(const Row& row) {
    return !has_date_shape(row.fields[0]) && !parse_f64(row.fields[1]);
}

Result<> read_bar(const Row& row, std::size_t line, CsvBar& bar) {
    if (row.count < kRequiredColumns) {
        return failure(
            fmt::format("line {}: expected at least 5 columns (date,open,high,low,close), got {}", line, row.count));
    }
    if (!has_date_shape(row.fields[0])) {
        return failure(fmt::format("line {}: bad date {} (expected YYYY-MM-DD, YYYY/MM/DD, YYYYMMDD, or epoch seconds)",
                                   line, quote(row.fields[0])));
    }
    for (std::size_t column = 1; column < row.count; ++column) {
        const auto number = parse_number_cell(row.fields[column], line);
        if (!number) {
            return failure(number.error());
        }
        bar.*kNumberColumns[column - 1] = *number;
    }
    return {};
}

/// An upper bound, so that a long list is never held twice while it grows.
std::size_t most_rows(std::string_view text) {
    std::size_t count = 1;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', end + 1)) {
        ++count;
    }
    return std::min(count, text.size() / kShortestRow.size());
}

}  // namespace

Result<std::vector<CsvBar>> parse_ohlcv_csv(std::string_view text) {
    std::vector<CsvBar> bars;
    bars.reserve(most_rows(text));
    bool first = true;
    LineReader reader(without_byte_order_mark(text));
    while (const auto line = reader.next()) {
        const std::string_view content = trim(line->text);
        if (content.empty() || content.starts_with('#')) {
            continue;
        }
        const Row row = split_row(content);
        if (std::exchange(first, false) && is_header(row)) {
            continue;
        }
        CsvBar& bar = bars.emplace_back(CsvBar{.date = std::string(row.fields[0])});
        if (const auto read = read_bar(row, line->number, bar); !read) {
            return failure(read.error());
        }
    }
    if (bars.empty()) {
        return failure("no data rows (empty file, or header only)");
    }
    return bars;
}

std::string write_ohlcv_csv(CsvBars bars) {
    std::string text = "date,open,high,low,close,volume\n";
    for (const CsvBar& bar : bars) {
        text += bar.date;
        for (const auto column : kNumberColumns) {
            text += ',';
            text += format_shortest(bar.*column);
        }
        text += '\n';
    }
    return text;
}

}  // namespace kestro
