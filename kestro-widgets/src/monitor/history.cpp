#include "kestro/monitor/history.hpp"

#include <array>
#include <numeric>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"

namespace kestro {

void MetricHistory::push(double value) {
    samples.push_back(value);
    while (samples.size() > kMaxSamples) {
        samples.pop_front();
    }
}

double MetricHistory::mean() const {
    return samples.empty() ? 0.0
                           : std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

double MetricHistory::min() const {
    return std::accumulate(samples.begin(), samples.end(), kInfinity, min_skip_nan<double>);
}

double MetricHistory::max() const {
    return std::accumulate(samples.begin(), samples.end(), -kInfinity, max_skip_nan<double>);
}

std::optional<MetricSummary> MetricHistory::summary() const {
    if (samples.empty()) {
        return std::nullopt;
    }
    return MetricSummary{min(), max(), mean(), last()};
}

double series_max(std::span<const MetricHistory> series, double floor) {
    for (const MetricHistory& history : series) {
        floor = max_skip_nan(floor, history.max());
    }
    return floor;
}

std::string format_elapsed(std::uint64_t seconds) {
    const std::uint64_t minutes = seconds / 60;
    const std::uint64_t hours = minutes / 60;
    if (hours < 24) {
        return fmt::format("{:02}:{:02}:{:02}", hours, minutes % 60, seconds % 60);
    }
    return fmt::format("{}d {:02}:{:02}", hours / 24, hours % 24, minutes % 60);
}

std::string format_rate(double kilobytes_per_second) {
    if (std::abs(kilobytes_per_second) < 1024) {
        return format_fixed(kilobytes_per_second, 1) + " KB/s";
    }
    return format_fixed(kilobytes_per_second / 1024, 2) + " MB/s";
}

std::string format_bytes(double bytes) {
    static constexpr std::array kUnits{" B", " KB", " MB", " GB", " TB"};
    std::size_t unit = 0;
    for (; bytes >= 1024 && unit + 1 < kUnits.size(); ++unit) {
        bytes /= 1024;
    }
    return format_fixed(bytes, unit == 0 ? 0 : 2) + kUnits[unit];
}

}  // namespace kestro
