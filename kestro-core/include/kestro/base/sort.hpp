// Sorting with comparisons that NaN or mixed kinds make inconsistent.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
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

}  // namespace kestro
