// The proleptic Gregorian calendar in UTC, without leap seconds. Day 0 is 1970-01-01.
#pragma once

#include <cstdint>
#include <string>

namespace kestro {

inline constexpr std::int64_t kSecondsPerDay = 86'400;
inline constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

struct CivilTime {
    std::int64_t year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

bool is_valid_date(std::int64_t year, std::int64_t month, std::int64_t day);
std::int64_t days_from_civil(std::int64_t year, std::int64_t month, std::int64_t day);
CivilTime civil_from_unix_seconds(std::int64_t seconds);

/// "2026-01-31 23:05:09"
std::string format_unix_seconds(std::int64_t seconds);

/// "2026-01-31T23:05:09Z"
std::string format_utc_timestamp(std::int64_t seconds);

/// The wall clock; 0 when it stands before 1970.
std::int64_t unix_nanos_now();
std::int64_t unix_seconds_now();

}  // namespace kestro
