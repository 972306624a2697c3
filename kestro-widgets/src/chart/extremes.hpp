// The lowest and the highest of many values.
#pragma once

#include <span>

namespace kestro {

struct Extremes {
    double min = 0.0;
    double max = 0.0;
};

/// Skips NaN; both are NaN when there is nothing else. Uses vector instructions where it may.
Extremes find_extremes(std::span<const double> values);

}  // namespace kestro
