// A list with one result for each item.
#pragma once

#include <functional>
#include <span>
#include <type_traits>
#include <vector>

namespace kestro {

/// Visits the items in order, so `function`, which may be a member pointer, can keep running totals.
template <typename Item, typename Function>
auto map_each(std::span<const Item> items, Function function) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Function&, const Item&>>> results;
    results.reserve(items.size());
    for (const Item& item : items) {
        results.push_back(std::invoke(function, item));
    }
    return results;
}

}  // namespace kestro
