#include "kestro/chart/value_axis.hpp"

#include <algorithm>
#include <cmath>

namespace kestro {
namespace {

/// The least width that leaves room for a grid between the doubles near `value`.
double resolvable_width(double value) {
    return std::abs(value) * 1e-12;
}

double tick_step(double span) {
    const double rough = span / 6;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    const double ratio = rough / magnitude;
    return magnitude * (ratio < 1.5 ? 1 : ratio < 3.5 ? 2 : ratio < 7.5 ? 5 : 10);
}

}  // namespace

void ValueRange::include(double value) {
    if (std::isfinite(value)) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
}

ValueRange ValueRange::padded() const {
    const double margin = std::max(span() * 0.06 + 1e-9, resolvable_width(low));
    return {low - margin, high + margin};
}

ValueRange ValueRange::opened(double least) const {
    return span() < least ? ValueRange{low, low + std::max(1.0, resolvable_width(low))} : *this;
}

std::vector<double> axis_ticks(const ValueRange& range) {
    const double step = tick_step(range.span());
    if (!(range.low + step > range.low && range.high + step > range.high) || !std::isfinite(step)) {
        return {};
    }
    std::vector<double> ticks;
    for (double tick = std::ceil(range.low / step) * step; tick <= range.high; tick += step) {
        ticks.push_back(tick);
    }
    return ticks;
}

}  // namespace kestro
