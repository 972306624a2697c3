// The range of values that a chart shows, and its grid.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/numbers.hpp"

namespace kestro {

struct ValueRange {
    double low = kInfinity;
    double high = -kInfinity;

    bool is_empty() const { return high < low; }
    double span() const { return high - low; }

    /// Values that are not finite are left out.
    void include(double value) {
        if (std::isfinite(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }

    /// With 6 % to spare at each end, and never without width.
    ValueRange padded() const;

    /// A range narrower than `least` grows upward to 1, or to more where 1 would be lost in rounding.
    ValueRange opened(double least) const;

    bool operator==(const ValueRange&) const = default;
};

/// About six multiples of 1, 2 or 5 times a power of ten. None when no such step can cross the range.
std::vector<double> axis_ticks(const ValueRange& range);

/// The labels of the ticks of `range`: with two decimals, or more where the step is finer, so that no two read
/// alike. Labels that `fits` refuses are written in thousands (K, M, B, T), then with a power of ten. Where no
/// form tells the ticks apart and fits, a run of equal labels keeps only its first, and the others are empty.
/// None when nothing fits.
std::vector<std::string> axis_labels(const ValueRange& range, std::span<const double> ticks,
                                     const std::function<bool(std::string_view)>& fits);

}  // namespace kestro
