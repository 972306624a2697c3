// The market data that indicators read.
#pragma once

#include <cstdint>
#include <span>

namespace kestro {

struct Bar {
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double close = 0.0;
    double volume = 0.0;
    std::int64_t time = 0;  ///< nanoseconds since 1970-01-01 UTC

    bool operator==(const Bar&) const = default;
};

/// In time order, the oldest first.
using Bars = std::span<const Bar>;

}  // namespace kestro
