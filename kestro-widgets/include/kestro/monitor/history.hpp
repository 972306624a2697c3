// The recent samples of one metric, and the texts for what monitors measure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "kestro/style/rgb.hpp"

namespace kestro {

struct MetricSummary {
    double min = 0.0;
    double max = 0.0;
    double mean = 0.0;
    double last = 0.0;
};

struct MetricHistory {
    static constexpr std::size_t kMaxSamples = 240;

    MetricHistory(std::string series_name, Rgb series_color) : name(std::move(series_name)), color(series_color) {}

    /// Drops the oldest samples beyond `kMaxSamples`.
    void push(double value);

    // Without samples these two give 0.
    double last() const { return samples.empty() ? 0.0 : samples.back(); }
    double mean() const;

    // These two skip NaN, and give the opposite infinity when nothing is left.
    double min() const;
    double max() const;

    /// Nothing without samples.
    std::optional<MetricSummary> summary() const;

    std::string name;
    std::deque<double> samples;  ///< the oldest first
    Rgb color;
};

/// The largest sample of all, but at least `floor`.
double series_max(std::span<const MetricHistory> series, double floor);

/// "05:07:09", and from one day on "1d 01:01".
std::string format_elapsed(std::uint64_t seconds);

/// "12.5 KB/s" or "1.50 MB/s".
std::string format_rate(double kilobytes_per_second);

/// "512 B", "1.50 KB" and so on up to TB.
std::string format_bytes(double bytes);

}  // namespace kestro
