// Sharing the length of a line among its items.
#pragma once

#include <map>
#include <span>
#include <string>

#include "kestro/gui/responsive/items.hpp"

namespace kestro::responsive {

/// Lengths that differ by no more pixels than this count as equal.
inline constexpr double kFitTolerance = 1e-9;

struct LineSizes {
    std::map<std::string, double> sizes;  ///< by item id
    double total = 0.0;                   ///< with the gaps
};

/// Starts from the preferred sizes, then grows the items by `flex` or shrinks them by `shrink` times their size,
/// within their bounds. The items must have passed `validate_items`.
LineSizes shrink_to_fit(std::span<const LayoutItem> items, double available, double gap, Axis axis);

}  // namespace kestro::responsive
