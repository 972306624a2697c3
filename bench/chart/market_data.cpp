/*
 * Times the reading of price rows and the thinning of a long series, against simple references
 * over the same data. Inputs are computed from a sine wave on first use and kept in function-local
 * statics, so both sides of a comparison share them. A body fetches its input before its timed
 * loop starts, which keeps the making of it out of the measurement. The constants at the end
 * register the comparisons during static initialisation.
 */
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

#include <fmt/core.h>

#include "kestro/base/dates.hpp"
#include "kestro/chart/decimation.hpp"
#include "kestro/market/ohlcv_csv.hpp"

#include "comparison.hpp"

namespace kestro::bench {
namespace {

// Swings between 60 and 140, so the rows vary in their digits but stay the same from run to run.
double price_at(std::size_t index) {
    return 100.0 + 40.0 * std::sin(static_cast<double>(index) * 0.37);
}

// Row 0 is the epoch. A million days reach the year 4707, so the year keeps its four digits.
std::string day_of(std::size_t row) {
    return format_unix_seconds(static_cast<std::int64_t>(row) * kSecondsPerDay).substr(0, 10);
}

/// Two decimals and a volume, as the charts write them.
const std::string& million_rows() {
    static const std::string text = [] {
        std::string made;
        for (std::size_t row = 0; row < 1'000'000; ++row) {
            const double open = price_at(row);
            made += fmt::format("{},{:.2f},{:.2f},{:.2f},{:.2f},{}\n", day_of(row), open, open + 1.5, open - 1.25,
                                open + 0.5, 500'000 + row);
        }
        return made;
    }();
    return text;
}

/// As a finance site gives them: six decimals, an adjusted close before the volume, and CRLF.
const std::string& million_site_rows() {
    static const std::string text = [] {
        std::string made = "Date,Open,High,Low,Close,Adj Close,Volume\r\n";
        for (std::size_t row = 0; row < 1'000'000; ++row) {
            const double open = price_at(row);
            made += fmt::format("{},{:.6f},{:.6f},{:.6f},{:.6f},{:.6f},{}\r\n", day_of(row), open, open + 1.5,
                                open - 1.25, open + 0.5, open + 0.4, 52'000'000 + row);
        }
        return made;
    }();
    return text;
}

void parse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse_ohlcv_csv(text).value().size());
    }
}

/// The floor: the same fields read with `from_chars`, the date as three numbers, the rest of the line skipped.
void read_bare_fields(benchmark::State& state, const std::string& text) {
    const char* end = text.data() + text.size();
    // Steps over a header line. The plain rows have none and begin with a digit, which puts the
    // start back at the first byte.
    const char* first = std::strchr(text.data(), '\n') + 1;
    if (std::isdigit(static_cast<unsigned char>(text[0])) != 0) {
        first = text.data();
    }
    for (auto _ : state) {
        for (const char* at = first; at < end;) {
            int date[3] = {};
            for (int& part : date) {
                // Adding one steps over the separator, so the dash in 1970-01-02 is not taken for
                // the minus sign of the month.
                at = std::from_chars(at, end, part).ptr + 1;
            }
            benchmark::DoNotOptimize(date);
            for (int column = 0; column < 5; ++column) {
                double value = 0.0;
                at = std::from_chars(at, end, value).ptr + 1;
                benchmark::DoNotOptimize(value);
            }
            // Searches from the byte just passed: after the fifth number of a plain row, its
            // volume, that byte is already the line end. In a site row it is the comma before the
            // volume, and the volume and the carriage return are skipped.
            at = static_cast<const char*>(std::memchr(at - 1, '\n', static_cast<std::size_t>(end - at + 1))) + 1;
        }
    }
}

const std::vector<double>& ten_million_values() {
    static const std::vector<double> values = [] {
        std::vector<double> made(10'000'000);
        for (std::size_t index = 0; index < made.size(); ++index) {
            made[index] = price_at(index);
        }
        return made;
    }();
    return values;
}

void decimate_values(benchmark::State& state) {
    const std::vector<double>& values = ten_million_values();
    for (auto _ : state) {
        benchmark::DoNotOptimize(decimate_min_max(values, 0, values.size(), 2'000, 2));
    }
}

void copy_values(benchmark::State& state) {
    const std::vector<double>& values = ten_million_values();
    std::vector<double> copy(values.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), values.data(), values.size() * sizeof(double));
        benchmark::DoNotOptimize(copy.data());
        // Makes the compiler treat the copied bytes as read, so it cannot drop the copy.
        benchmark::ClobberMemory();
    }
}

const Comparison kParsing(
    "parsing 1,000,000 OHLCV rows", 1.5, [](benchmark::State& state) { parse(state, million_rows()); },
    [](benchmark::State& state) { read_bare_fields(state, million_rows()); });
const Comparison kParsingSiteRows(
    "parsing 1,000,000 rows from a finance site", 1.5,
    [](benchmark::State& state) { parse(state, million_site_rows()); },
    [](benchmark::State& state) { read_bare_fields(state, million_site_rows()); });
// A bucket covers 5,000 values, and the target allows the pass no more time than copying the 80
// MB.
const Comparison kDecimating("decimating 10,000,000 values into 2,000 buckets", 1.0, decimate_values, copy_values);

}  // namespace
}  // namespace kestro::bench
