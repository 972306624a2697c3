/*
 * Turns CSV bars, whose dates are text, into `Bar`s timed in nanoseconds since the Unix epoch, and
 * copies single columns out of them. The list overloads pass each bar with a running index to
 * `csv_bar_to_bar`, which asks `parse_date_time` for the time and falls back on one derived from
 * the index. Date text is checked for its shape before its digits are read, and times stay in
 * whole seconds until the final multiplication.
 */
#include "kestro/market/csv_bar.hpp"

#include "kestro/base/ascii.hpp"
#include "kestro/base/dates.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"

#include "market/map_each.hpp"

namespace kestro {
namespace {

using Seconds = std::optional<std::int64_t>;

constexpr std::size_t kCompactDateSize = 8;  // YYYYMMDD
constexpr std::size_t kDateSize = 10;        // YYYY-MM-DD

constexpr std::int64_t kFallbackStart = 1'767'225'600 * kNanosPerSecond;  // 2026-01-01

// The size test must come before the lambdas run, since they index without a bounds check.
// Whatever follows a space or T is accepted here and left to `time_of_day`.
bool is_separated_date(std::string_view text) {
    const auto digit = [text](std::size_t at) { return is_ascii_digit(text[at]); };
    const auto separator = [text](std::size_t at) { return text[at] == '-' || text[at] == '/'; };
    if (text.size() < kDateSize || (text.size() > kDateSize && text[kDateSize] != ' ' && text[kDateSize] != 'T')) {
        return false;
    }
    return digit(0) && digit(1) && digit(2) && digit(3) && separator(4) && digit(5) && digit(6) && separator(7) &&
           digit(8) && digit(9);
}

/// The year is the first four digits; month and day are two digits each.
Seconds midnight_of(std::string_view date, std::size_t month_at, std::size_t day_at) {
    const int year = parse_int<int>(date.substr(0, 4)).value_or(0);
    const int month = parse_int<int>(date.substr(month_at, 2)).value_or(0);
    const int day = parse_int<int>(date.substr(day_at, 2)).value_or(0);
    if (!is_valid_date(year, month, day)) {
        return std::nullopt;
    }
    return days_from_civil(year, month, day) * kSecondsPerDay;
}

// Needs exactly three parts and folds them from the left: "09:30:15" gives (9 * 60 + 30) * 60 + 15
// = 34215.
Seconds time_of_day(std::string_view text) {
    constexpr int kHighest[] = {23, 59, 60};  // 60 is a leap second
    const auto parts = split(text, ':');
    if (parts.size() != std::size(kHighest)) {
        return std::nullopt;
    }
    std::int64_t seconds = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // -1 stands for a part that does not parse, so the range check below refuses it too.
        const int part = parse_int<int>(parts[i]).value_or(-1);
        if (part < 0 || part > kHighest[i]) {
            return std::nullopt;
        }
        seconds = seconds * 60 + part;
    }
    return seconds;
}

// Eight digits are a calendar date and longer runs are Unix seconds, so "20240102" and
// "1704153600" mean the same midnight. An impossible date such as "20241399" gives nothing and is
// not retried as seconds.
Seconds unix_seconds_of(std::string_view text) {
    if (is_separated_date(text)) {
        const Seconds midnight = midnight_of(text, 5, 8);
        const Seconds time = text.size() == kDateSize ? 0 : time_of_day(text.substr(kDateSize + 1));
        return midnight && time ? Seconds(*midnight + *time) : std::nullopt;
    }
    if (!has_date_shape(text)) {
        return std::nullopt;
    }
    return text.size() == kCompactDateSize ? midnight_of(text, 4, 6) : parse_int<std::int64_t>(text);
}

// Index 0 is the start date and index 1 the day after. Saturating arithmetic keeps a huge index
// from overflowing.
std::int64_t fallback_time(std::size_t index) {
    const auto days = saturate_cast<std::int64_t>(index);
    return saturating_add(kFallbackStart, saturating_mul(days, kSecondsPerDay * kNanosPerSecond));
}

}  // namespace

bool has_date_shape(std::string_view text) {
    return is_separated_date(text) || (text.size() >= kCompactDateSize && is_all_digits(text));
}

std::optional<std::int64_t> parse_date_time(std::string_view text) {
    const Seconds seconds = unix_seconds_of(trim(text));
    return seconds ? checked_mul(*seconds, kNanosPerSecond) : std::nullopt;
}

std::vector<Bar> csv_bars_to_bars(CsvBars bars) {
    std::vector<Bar> converted;
    converted.reserve(bars.size());
    csv_bars_to_bars(bars, 0, converted);
    return converted;
}

// Appends without clearing `converted`. A list converted in pieces should pass the position of its
// first bar, so that the fallback times carry on and do not start again.
void csv_bars_to_bars(CsvBars bars, std::size_t first_index, std::vector<Bar>& converted) {
    std::size_t index = first_index;
    for (const CsvBar& bar : bars) {
        converted.push_back(csv_bar_to_bar({bar.date, bar.open, bar.high, bar.low, bar.close, bar.volume}, index++));
    }
}

Bar csv_bar_to_bar(const CsvBarView& bar, std::size_t index) {
    // A bar whose date cannot be read is kept, with a time that depends on its place in the list.
    const std::int64_t time = parse_date_time(bar.date).value_or(fallback_time(index));
    return {bar.open, bar.high, bar.low, bar.close, bar.volume, time};
}

std::vector<double> csv_closes(CsvBars bars) {
    return map_each(bars, &CsvBar::close);
}

std::vector<double> csv_volumes(CsvBars bars) {
    return map_each(bars, &CsvBar::volume);
}

std::vector<std::string> csv_dates(CsvBars bars) {
    return map_each(bars, &CsvBar::date);
}

std::vector<Ohlc> csv_ohlc(CsvBars bars) {
    return map_each(bars, &CsvBar::ohlc);
}

}  // namespace kestro
