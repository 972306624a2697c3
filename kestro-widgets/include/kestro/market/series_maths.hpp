// Element-wise arithmetic on lists of numbers. Two lists give a result as long as the shorter.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace kestro {

struct SeriesPoint {
    std::size_t index = 0;
    double value = 0.0;

    bool operator==(const SeriesPoint&) const = default;
};

/// NaN where the divisor is zero.
std::vector<double> series_ratio(std::span<const double> a, std::span<const double> b);
std::vector<double> series_difference(std::span<const double> a, std::span<const double> b);

/// `a` at 0 and `b` at 1.
std::vector<double> series_lerp(std::span<const double> a, std::span<const double> b, double t);

// `low` gives 0 and `high` 1, without clamping. Everything gives 0.5 unless `high` is above `low`.
std::vector<double> normalise_values(std::span<const double> values, double low, double high);
std::vector<double> normalise_point_values(std::span<const SeriesPoint> points, double low, double high);

std::vector<double> percent_of_base(std::span<const double> values, double base);
std::vector<double> ratio_to_base(std::span<const double> values, double base);
std::vector<double> scale_values(std::span<const double> values, double factor);

}  // namespace kestro
