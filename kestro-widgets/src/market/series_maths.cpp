/*
 * Does element-wise arithmetic on number series and returns a new vector each time. The functions
 * that take two series go through `map_pairs`, which stops at the shorter one, while those that
 * take one series hand a small formula to `map_each`. No state is kept between calls.
 */
#include "kestro/market/series_maths.hpp"

#include <algorithm>

#include "kestro/base/numbers.hpp"

#include "market/map_each.hpp"

namespace kestro {
namespace {

std::vector<double> map_pairs(std::span<const double> a, std::span<const double> b, auto combine) {
    std::vector<double> results(std::min(a.size(), b.size()));
    for (std::size_t i = 0; i < results.size(); ++i) {
        results[i] = combine(a[i], b[i]);
    }
    return results;
}

// A range that is flat, reversed or has a NaN bound fails the comparison and gives 0.5, so there
// is no division by zero. Values outside the range are not clamped: 25 in 10 to 20 gives 1.5.
double normalise(double value, double low, double high) {
    return high > low ? (value - low) / (high - low) : 0.5;
}

}  // namespace

std::vector<double> series_ratio(std::span<const double> a, std::span<const double> b) {
    // A zero divisor gives NaN instead of an infinity.
    return map_pairs(a, b, [](double x, double y) { return y == 0.0 ? kNaN : x / y; });
}

std::vector<double> series_difference(std::span<const double> a, std::span<const double> b) {
    return map_pairs(a, b, std::minus<>());
}

std::vector<double> series_lerp(std::span<const double> a, std::span<const double> b, double t) {
    // `t` is not clamped, so it can extrapolate: from 10 to 20, 0.5 gives 15 and 1.5 gives 25.
    return map_pairs(a, b, [t](double x, double y) { return x + (y - x) * t; });
}

std::vector<double> normalise_values(std::span<const double> values, double low, double high) {
    return map_each(values, [=](double value) { return normalise(value, low, high); });
}

std::vector<double> normalise_point_values(std::span<const SeriesPoint> points, double low, double high) {
    return map_each(points, [=](const SeriesPoint& point) { return normalise(point.value, low, high); });
}

std::vector<double> percent_of_base(std::span<const double> values, double base) {
    return map_each(values, [base](double value) { return value / base * 100.0; });
}

std::vector<double> ratio_to_base(std::span<const double> values, double base) {
    return map_each(values, [base](double value) { return value / base; });
}

std::vector<double> scale_values(std::span<const double> values, double factor) {
    return map_each(values, [factor](double value) { return value * factor; });
}

}  // namespace kestro
