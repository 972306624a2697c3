// Numbers, money, dates and times as a locale writes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kestro/base/result.hpp"
#include "kestro/gui/i18n/locale.hpp"

namespace kestro::i18n {

/// In the proleptic Gregorian calendar.
class Date {
public:
    /// A month outside 1..12 or a day outside 1..31 is misuse; the day is not held against the month's length.
    Date(int year, unsigned month, unsigned day);

    int year() const { return year_; }
    unsigned month() const { return month_; }
    unsigned day() const { return day_; }

private:
    int year_;
    unsigned month_;
    unsigned day_;
};

/// Not validated: it is printed as it is.
struct TimeOfDay {
    unsigned hour = 0;
    unsigned minute = 0;
    unsigned second = 0;
};

/// ASCII digits become Arabic-Indic ones.
std::string to_native_digits(std::string_view text);

/// Rounds the number as it is written, halves away from zero: 2.675 gives 2.68. What rounds to zero has no sign.
/// Fails when `x` is not finite.
[[nodiscard]] Result<std::string> format_number(const Locale& locale, double x, std::size_t decimals, bool group);

std::string format_integer(const Locale& locale, std::int64_t n, bool group);

/// `x` is a fraction: 0.125 is 12.5 percent.
[[nodiscard]] Result<std::string> format_percent(const Locale& locale, double x, std::size_t decimals);

/// Without a code, in the locale's own currency. A debt keeps its sign even when it rounds to zero.
[[nodiscard]] Result<std::string> format_currency(const Locale& locale, double amount,
                                                  std::optional<std::string_view> code, std::size_t decimals);

/// The style is "short", "medium", "long" or "full".
[[nodiscard]] Result<std::string> format_date(const Locale& locale, const Date& date, std::string_view style);

std::string format_time(const Locale& locale, const TimeOfDay& time, bool with_seconds);

}  // namespace kestro::i18n
