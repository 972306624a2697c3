/*
 * Reads and writes bars as lines of date, open, high, low, close and volume. `scan_ohlcv_csv`
 * hands bars to a callback one at a time, and `parse_ohlcv_csv` collects owned copies of them. A
 * data line first goes to `read_common_bar`, a quick single pass; what that declines is split and
 * read again by `read_bar`, which accepts it or words the error. Both fill the same view, so a
 * line may pass through either without the callback knowing.
 */
#include "kestro/market/ohlcv_csv.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/market/csv_text.hpp"

namespace kestro {
namespace {

// In file order after the date, so the number in field `i` of a row belongs to entry `i - 1`.
constexpr std::array kNumberColumns{&CsvBarView::open, &CsvBarView::high, &CsvBarView::low, &CsvBarView::close,
                                    &CsvBarView::volume};
// The date and four prices; the volume may be left out.
constexpr std::size_t kRequiredColumns = 5;
// Sixteen characters, by which `most_ohlcv_rows` limits its estimate.
constexpr std::string_view kShortestRow = "20240102,1,1,1,1";

/// The fields of a line up to the volume.
struct Row {
    std::array<std::string_view, 1 + kNumberColumns.size()> fields;
    std::size_t count = 0;
};

// Stops after six fields, so further columns are dropped unread. `count` tells how many fields
// were found: "20240102,1,2,1,2" gives 5 and leaves the volume field empty.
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

// Both tests must fail for a header. A first row with a bad date but a numeric second field
// therefore goes on to `read_bar` and is reported, not silently skipped.
bool is_header(const Row& row) {
    return !has_date_shape(row.fields[0]) && !parse_f64(row.fields[1]);
}

Result<> read_bar(const Row& row, std::size_t line, CsvBarView& bar) {
    if (row.count < kRequiredColumns) {
        return failure(
            fmt::format("line {}: expected at least 5 columns (date,open,high,low,close), got {}", line, row.count));
    }
    if (!has_date_shape(row.fields[0])) {
        return failure(fmt::format("line {}: bad date {} (expected YYYY-MM-DD, YYYY/MM/DD, YYYYMMDD, or epoch seconds)",
                                   line, quote_excerpt(row.fields[0])));
    }
    // Runs to `row.count`, so a missing volume leaves the value that `bar` already had.
    for (std::size_t column = 1; column < row.count; ++column) {
        const auto number = parse_number_cell(row.fields[column], line);
        if (!number) {
            return failure(number.error());
        }
        bar.*kNumberColumns[column - 1] = *number;
    }
    return {};
}

bool take_char(std::string_view& text, char wanted) {
    const bool found = text.starts_with(wanted);
    if (found) {
        text.remove_prefix(1);
    }
    return found;
}

/// Takes an unsigned decimal of up to 15 digits off the front of `text`. Such digits and the power of ten are
/// both exact as doubles, so their quotient is rounded just as `parse_f64` rounds.
bool take_short_decimal(std::string_view& text, double& value) {
    static constexpr std::array kPowers{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t mantissa = 0;
    const auto take_digits = [&] {
        std::size_t count = 0;
        for (; count < text.size() && is_ascii_digit(text[count]); ++count) {
            // A long run of digits may wrap round, which is well defined for unsigned numbers; the
            // digit count below then refuses the result.
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[count] - '0');
        }
        text.remove_prefix(count);
        return count;
    };
    const std::size_t whole = take_digits();
    const std::size_t decimals = take_char(text, '.') ? take_digits() : 0;
    // Refuses ".5", which has no whole digits, and anything of 16 digits or more. "1." passes with
    // no decimals.
    if (whole == 0 || whole + decimals >= kPowers.size()) {
        return false;
    }
    // "12.34" is 1234 with two decimals, so 1234 / 1e2.
    value = static_cast<double>(mantissa) / kPowers[decimals];
    return true;
}

/// Reads in one pass what nearly every line is: a date, short decimals and perhaps columns past the volume, which
/// are ignored. False leaves the line to `read_bar`.
bool read_common_bar(std::string_view line, CsvBarView& bar) {
    // Relies on the caller having set `bar.date` to the start of this same line, up to the first
    // comma.
    line.remove_prefix(bar.date.size());
    std::size_t count = 1;
    for (const auto column : kNumberColumns) {
        if (!take_char(line, ',')) {
            break;
        }
        if (!take_short_decimal(line, bar.*column)) {
            // Columns before this one have been written to `bar` by now. That does no harm, since
            // `read_bar` writes them again or fails.
            return false;
        }
        ++count;
    }
    // Catches numbers that were taken in part: "1e5" yields 1 and leaves "e5", which is neither
    // the end nor a comma, so the line goes to `read_bar`.
    const bool ended = line.empty() || (count == 1 + kNumberColumns.size() && line.starts_with(','));
    return ended && count >= kRequiredColumns && has_date_shape(bar.date);
}

}  // namespace

// An upper estimate for reserving memory: one more than the newlines, limited by how many shortest
// rows fit. A text of 160 bare newlines gives 10 and not 161.
std::size_t most_ohlcv_rows(std::string_view text) {
    std::size_t count = 1;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', end + 1)) {
        ++count;
    }
    return std::min(count, text.size() / kShortestRow.size());
}

Result<std::size_t> scan_ohlcv_csv(std::string_view text, const std::function<void(const CsvBarView&)>& take) {
    std::size_t count = 0;
    bool first = true;
    LineReader reader(text);
    while (const auto line = reader.next()) {
        const std::string_view content = trim(line->text);
        if (content.empty() || content.starts_with('#')) {
            continue;
        }
        // `exchange` clears the flag on the first line that is neither blank nor a comment,
        // whether or not it is a header, so a later header-like line is read as data and fails.
        if (std::exchange(first, false) && is_header(split_row(content))) {
            continue;
        }
        CsvBarView bar{.date = content.substr(0, content.find(','))};
        if (!read_common_bar(content, bar)) {
            if (const auto read = read_bar(split_row(content), line->number, bar); !read) {
                return failure(read.error());
            }
        }
        // Bars are handed over before later lines are checked, so the callback may already have
        // received some when a failure is returned.
        take(bar);
        ++count;
    }
    if (count == 0) {
        return failure("no data rows (empty file, or header only)");
    }
    return count;
}

Result<std::vector<CsvBar>> parse_ohlcv_csv(std::string_view text) {
    std::vector<CsvBar> bars;
    // Room for all at once, so that a long list is never held twice while it grows.
    bars.reserve(most_ohlcv_rows(text));
    // `owned` is needed because the view's date refers to characters it does not hold. On failure
    // the bars gathered so far are discarded.
    const auto count = scan_ohlcv_csv(text, [&](const CsvBarView& bar) { bars.push_back(bar.owned()); });
    if (!count) {
        return failure(count.error());
    }
    return bars;
}

std::string write_ohlcv_csv(CsvBars bars) {
    std::string text = "date,open,high,low,close,volume\n";
    for (const CsvBar& bar : bars) {
        text += bar.date;
        for (const double number : {bar.open, bar.high, bar.low, bar.close, bar.volume}) {
            text += ',';
            text += format_shortest(number);
        }
        text += '\n';
    }
    return text;
}

}  // namespace kestro
