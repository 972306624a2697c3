// The four-stage Laguerre filter.
#pragma once

#include <array>

namespace kestro::indicators {

/// The stages after one more value; `gamma` is the damping.
inline std::array<double, 4> laguerre_step(const std::array<double, 4>& stages, double value, double gamma) {
    std::array<double, 4> next{gamma * stages[0] + value * (1.0 - gamma)};
    for (std::size_t k = 1; k < next.size(); ++k) {
        next[k] = gamma * stages[k] + (stages[k - 1] - gamma * next[k - 1]);
    }
    return next;
}

}  // namespace kestro::indicators
