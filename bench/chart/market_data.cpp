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

double price_at(std::size_t index) {
    return 100.0 + 40.0 * std::sin(static_cast<double>(index) * 0.37);
}

const std::string& million_rows() {
    static const std::string text = [] {
        std::string made;
        for (std::size_t row = 0; row < 1'000'000; ++row) {
            const std::string day = format_unix_seconds(static_cast<std::int64_t>(row) * kSecondsPerDay).substr(0, 10);
            const double open = price_at(row);
            made += fmt::format("{},{:.2f},{:.2f},{:.2f},{:.2f},{}\n", day, open, open + 1.5, open - 1.25, open + 0.5,
                                500'000 + row);
        }
        return made;
    }();
    return text;
}

void parse_rows(benchmark::State& state) {
    const std::string& text = million_rows();
    for (auto _ : state) {
        benchmark::DoNotOptimize(parse_ohlcv_csv(text).value().size());
    }
}

void read_bare_numbers(benchmark::State& state) {
    const std::string& text = million_rows();
    const char* end = text.data() + text.size();
    for (auto _ : state) {
        for (const char* at = text.data(); at < end;) {
            at += std::strlen("2024-01-02,");
            for (int column = 0; column < 5; ++column) {
                double value = 0.0;
                at = std::from_chars(at, end, value).ptr + 1;
                benchmark::DoNotOptimize(value);
            }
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
        benchmark::ClobberMemory();
    }
}

const Comparison kParsing("parsing 1,000,000 OHLCV rows", 2.0, parse_rows, read_bare_numbers);
const Comparison kDecimating("decimating 10,000,000 values into 2,000 buckets", 1.0, decimate_values, copy_values);

}  // namespace
}  // namespace kestro::bench
