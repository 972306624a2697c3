// Sorting with comparisons that NaN or mixed kinds make inconsistent, and filling ordered maps from sorted entries.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestro {

/// A stable merge sort. Unlike the standard sorts it needs no strict weak order: whatever `less` answers, it
/// ends in O(n log n) with a permutation of the items.
template <typename T, typename Less = std::less<>>
void safe_stable_sort(std::vector<T>& items, Less less = {}) {
    const std::size_t count = items.size();
    std::vector<T> merged;
    merged.reserve(count);
    for (std::size_t run = 1; run < count; run *= 2) {
        for (std::size_t start = 0; start < count; start += 2 * run) {
            const std::size_t middle = std::min(start + run, count);
            const std::size_t end = std::min(middle + run, count);
            for (std::size_t left = start, right = middle; left < middle || right < end;) {
                const bool take_right = left == middle || (right < end && less(items[right], items[left]));
                merged.push_back(std::move(items[take_right ? right++ : left++]));
            }
        }
        items.swap(merged);
        merged.clear();
    }
}

/// The positions of the texts in the order of a stable sort by bytes, found by counting their bytes one place after
/// another: the time grows with the bytes that tell the texts apart, not with a logarithm of their number.
std::vector<std::size_t> stable_text_order(std::span<const std::string_view> texts);

/// The map of texts that inserting the entries in turn with `insert_or_assign` would give: of equal keys, the last
/// entry's value stays. Put in order first, each entry goes in at the end of the tree without a search.
template <typename Map>
    requires std::same_as<typename Map::key_type, std::string> &&
             (std::same_as<typename Map::key_compare, std::less<std::string>> ||
              std::same_as<typename Map::key_compare, std::less<>>)
Map map_of_entries(std::vector<std::pair<std::string, typename Map::mapped_type>> entries) {
    std::vector<std::string_view> keys;
    keys.reserve(entries.size());
    for (const auto& entry : entries) {
        keys.push_back(entry.first);
    }
    const std::vector<std::size_t> order = stable_text_order(keys);
    Map map;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i + 1 == order.size() || keys[order[i]] != keys[order[i + 1]]) {
            auto& [key, value] = entries[order[i]];
            map.emplace_hint(map.end(), std::move(key), std::move(value));
        }
    }
    return map;
}

}  // namespace kestro
