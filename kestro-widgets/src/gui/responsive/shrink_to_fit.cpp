/*
 * Fits item lengths along one axis into the available space. Every item starts at its preferred
 * size; spare space is then handed out by `flex`, or missing space taken back by `shrink` times
 * size. Both work in passes, because an item that hits its bound leaves a rest for the others. The
 * passes write through pointers into the map of sizes, so that map must keep its entries until
 * they finish.
 */
#include "kestro/gui/responsive/shrink_to_fit.hpp"

#include <vector>

#include "kestro/base/numbers.hpp"

namespace kestro::responsive {
namespace {

using Sizes = std::map<std::string, double>;

/// An item that takes part in growing or in shrinking.
struct Share {
    // Points at a value in the `Sizes` map, whose nodes don't move.
    double* size;
    double weight;
    SizeRange range;
};

double total_length(const Sizes& sizes, double gap) {
    double sum = 0.0;
    for (const auto& [id, size] : sizes) {
        sum += size;
    }
    // Two items of 100 and 50 with gap 10 give 160. The empty case is separate because `size() -
    // 1` would wrap around.
    return sizes.empty() ? 0.0 : static_cast<double>(sizes.size() - 1) * gap + sum;
}

std::vector<Share> shares_by(double LayoutItem::* weight, std::span<const LayoutItem> items, Axis axis, Sizes& sizes) {
    std::vector<Share> shares;
    for (const LayoutItem& item : items) {
        // Items without weight take no part and keep their preferred size.
        if (item.*weight > 0.0) {
            shares.push_back({&sizes.at(item.id), item.*weight, item.sizes(axis)});
        }
    }
    return shares;
}

// What an item at its maximum cannot take goes to the others in the next pass.
void grow(std::vector<Share> shares, const Sizes& sizes, double available, double gap) {
    // Each pass either uses up the space or brings an item to its maximum, so one pass more than
    // there are items is enough. Two items of 100 with equal flex and 300 available, the first
    // limited to 120, become 120 and 150; the next pass gives the remaining 30 to the second,
    // making 180.
    for (std::size_t passes = shares.size() + 1; passes > 0; --passes) {
        const double remaining = available - total_length(sizes, gap);
        std::erase_if(shares, [](const Share& share) {
            return *share.size >= share.range.max.value_or(kInfinity) - kFitTolerance;
        });
        if (remaining <= kFitTolerance || shares.empty()) {
            return;
        }
        double weight_sum = 0.0;
        for (const Share& share : shares) {
            weight_sum += share.weight;
        }
        for (const auto& [size, weight, range] : shares) {
            *size = range.bound(*size + weight * remaining / weight_sum);
        }
    }
}

// What an item at its minimum cannot give is asked of the others in the next pass.
void shrink(std::vector<Share> shares, double excess, std::size_t passes) {
    for (; passes > 0 && excess > kFitTolerance; --passes) {
        std::erase_if(shares, [](const Share& share) { return *share.size <= share.range.min + kFitTolerance; });
        double weight_sum = 0.0;
        for (const Share& share : shares) {
            // Larger items give more: an excess of 60 over sizes 200 and 100 with equal weights
            // takes 40 and 20. If the second may not go below 90, it gives 10, and the missing 10
            // comes from the first in the next pass.
            weight_sum += share.weight * *share.size;
        }
        // Nobody is left who can give, and the division below would be by zero.
        if (weight_sum <= 0.0) {
            return;
        }
        double reduction = 0.0;
        for (const auto& [size, weight, range] : shares) {
            const double shrunk = range.bound(*size - weight * *size * excess / weight_sum);
            reduction += *size - shrunk;
            *size = shrunk;
        }
        if (reduction <= kFitTolerance) {
            return;
        }
        excess -= reduction;
    }
}

}  // namespace

// Ids must be unique, as `emplace` would drop a repeated one. The returned total can stay above
// `available` when minimums or zero shrink weights stand in the way; `solve_stack` relies on that
// to decide whether items must be hidden.
LineSizes shrink_to_fit(std::span<const LayoutItem> items, double available, double gap, Axis axis) {
    Sizes sizes;
    for (const LayoutItem& item : items) {
        sizes.emplace(item.id, item.sizes(axis).pref);
    }
    const double preferred = total_length(sizes, gap);
    if (available > preferred) {
        grow(shares_by(&LayoutItem::flex, items, axis, sizes), sizes, available, gap);
    } else if (available < preferred) {
        shrink(shares_by(&LayoutItem::shrink, items, axis, sizes), preferred - available, items.size() + 1);
    }
    const double total = total_length(sizes, gap);
    return {std::move(sizes), total};
}

}  // namespace kestro::responsive
