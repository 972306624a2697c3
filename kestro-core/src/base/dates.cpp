#include "kestro/base/dates.hpp"

#include <algorithm>
#include <array>
#include <chrono>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"

namespace kestro {
namespace {

// The calendar repeats in eras of 400 years. Counting years from 1 March puts the leap day last.
constexpr std::int64_t kDaysPerEra = 146'097;
constexpr std::int64_t kDaysFromEraStartTo1970 = 719'468;

constexpr std::int64_t days_before_year(std::int64_t year_of_era) {
    return 365 * year_of_era + year_of_era / 4 - year_of_era / 100;
}

constexpr std::int64_t days_before_month(std::int64_t months_since_march) {
    return (153 * months_since_march + 2) / 5;
}

std::string format_date_time(std::int64_t seconds, char separator) {
    const CivilTime time = civil_from_unix_seconds(seconds);
    return fmt::format("{:04}-{:02}-{:02}{}{:02}:{:02}:{:02}", time.year, time.month, time.day, separator, time.hour,
                       time.minute, time.second);
}

}  // namespace

bool is_valid_date(std::int64_t year, std::int64_t month, std::int64_t day) {
    static constexpr std::array kMonthLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) {
        return false;
    }
    const bool has_leap_day = month == 2 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return day <= kMonthLengths[static_cast<std::size_t>(month - 1)] + (has_leap_day ? 1 : 0);
}

std::int64_t days_from_civil(std::int64_t year, std::int64_t month, std::int64_t day) {
    const std::int64_t march_year = month <= 2 ? year - 1 : year;
    const std::int64_t day_of_year = days_before_month((month + 9) % 12) + day - 1;
    const std::int64_t day_of_era = days_before_year(floor_mod(march_year, 400)) + day_of_year;
    return floor_div(march_year, 400) * kDaysPerEra + day_of_era - kDaysFromEraStartTo1970;
}

CivilTime civil_from_unix_seconds(std::int64_t seconds) {
    const std::int64_t days = floor_div(seconds, kSecondsPerDay) + kDaysFromEraStartTo1970;
    const std::int64_t day_of_era = floor_mod(days, kDaysPerEra);
    const std::int64_t year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36'524 - day_of_era / 146'096) / 365;
    const std::int64_t day_of_year = day_of_era - days_before_year(year_of_era);
    const std::int64_t months_since_march = (5 * day_of_year + 2) / 153;
    const auto month = static_cast<int>((months_since_march + 2) % 12 + 1);
    const auto second_of_day = static_cast<int>(floor_mod(seconds, kSecondsPerDay));
    return {
        .year = floor_div(days, kDaysPerEra) * 400 + year_of_era + (month <= 2 ? 1 : 0),
        .month = month,
        .day = static_cast<int>(day_of_year - days_before_month(months_since_march) + 1),
        .hour = second_of_day / 3600,
        .minute = second_of_day / 60 % 60,
        .second = second_of_day % 60,
    };
}

std::string format_unix_seconds(std::int64_t seconds) {
    return format_date_time(seconds, ' ');
}

std::string format_utc_timestamp(std::int64_t seconds) {
    return format_date_time(seconds, 'T') + 'Z';
}

std::int64_t unix_nanos_now() {
    const std::chrono::nanoseconds since_1970 = std::chrono::system_clock::now().time_since_epoch();
    return std::max<std::int64_t>(since_1970.count(), 0);
}

std::int64_t unix_seconds_now() {
    return unix_nanos_now() / kNanosPerSecond;
}

}  // namespace kestro
