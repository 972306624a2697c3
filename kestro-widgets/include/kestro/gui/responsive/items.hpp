// The items that a responsive layout places.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kestro/base/result.hpp"

namespace kestro::responsive {

enum class Axis { Horizontal, Vertical };

/// An item's sizes along one axis.
struct SizeRange {
    double min = 0.0;
    double pref = 0.0;
    std::optional<double> max;

    /// Raised to the minimum, then lowered to the maximum. NaN gives the minimum.
    double bound(double size) const;
};

/// Sizes are in pixels; an absent maximum is no bound.
struct LayoutItem {
    /// An empty id is misuse.
    explicit LayoutItem(std::string item_id);

    std::string id;
    double min_width = 0.0;
    double pref_width = 0.0;
    std::optional<double> max_width;
    double min_height = 0.0;
    double pref_height = 0.0;
    std::optional<double> max_height;
    double flex = 0.0;      ///< weight for growing into free space
    double shrink = 1.0;    ///< weight for shrinking when space is short
    double priority = 0.0;  ///< the lowest is hidden first
    std::size_t span = 1;   ///< grid columns covered

    SizeRange sizes(Axis axis) const;
    [[nodiscard]] Result<> validate() const;
};

/// Every item is valid and no two share an id.
[[nodiscard]] Result<> validate_items(std::span<const LayoutItem> items);

/// The value, when it is finite and positive, or zero where that is allowed.
[[nodiscard]] Result<double> check_number(double value, std::string_view name, bool allow_zero);

}  // namespace kestro::responsive
