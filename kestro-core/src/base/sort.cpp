#include "kestro/base/sort.hpp"

#include <array>
#include <numeric>

namespace kestro {
namespace {

/// Below this many texts, comparing them costs less than counting their bytes.
constexpr std::size_t kSmallRange = 32;

/// One for each byte, and one before them for the texts that end.
constexpr std::size_t kBuckets = 257;

/// Zero for a text that ends before `depth`, else one more than its byte there.
std::size_t bucket(std::string_view text, std::size_t depth) {
    return depth < text.size() ? 1 + static_cast<unsigned char>(text[depth]) : 0;
}

}  // namespace

std::vector<std::size_t> stable_text_order(std::span<const std::string_view> texts) {
    const std::size_t count = texts.size();
    // The texts travel with their positions, so that each round reads them in the order it writes them.
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<std::string_view> views(texts.begin(), texts.end());
    std::vector<std::size_t> order_moved(count);
    std::vector<std::string_view> views_moved(count);

    struct Range {
        std::size_t begin;
        std::size_t end;
        std::size_t depth;  ///< the texts of the range agree before this byte
    };
    std::vector<Range> pending{{0, count, 0}};
    std::array<std::size_t, kBuckets> sizes{};  ///< of the range at hand, and zero between ranges
    while (!pending.empty()) {
        const Range range = pending.back();
        pending.pop_back();
        if (range.end - range.begin <= kSmallRange) {
            // An insertion sort, which keeps equal texts in their order.
            for (std::size_t i = range.begin + 1; i < range.end; ++i) {
                const std::string_view view = views[i];
                const std::size_t position = order[i];
                std::size_t j = i;
                for (; j > range.begin && view.substr(range.depth) < views[j - 1].substr(range.depth); --j) {
                    views[j] = views[j - 1];
                    order[j] = order[j - 1];
                }
                views[j] = view;
                order[j] = position;
            }
            continue;
        }
        std::size_t lowest = kBuckets;
        std::size_t highest = 0;
        for (std::size_t i = range.begin; i < range.end; ++i) {
            const std::size_t each = bucket(views[i], range.depth);
            ++sizes[each];
            lowest = std::min(lowest, each);
            highest = std::max(highest, each);
        }
        if (lowest == highest) {
            // One byte for the whole range moves nothing; texts that all ended are equal.
            sizes[lowest] = 0;
            if (lowest != 0) {
                pending.push_back({range.begin, range.end, range.depth + 1});
            }
            continue;
        }
        std::array<std::size_t, kBuckets> next{};
        for (std::size_t each = lowest, start = range.begin; each <= highest; start += sizes[each++]) {
            next[each] = start;
        }
        for (std::size_t i = range.begin; i < range.end; ++i) {
            const std::size_t to = next[bucket(views[i], range.depth)]++;
            order_moved[to] = order[i];
            views_moved[to] = views[i];
        }
        std::copy(order_moved.begin() + range.begin, order_moved.begin() + range.end, order.begin() + range.begin);
        std::copy(views_moved.begin() + range.begin, views_moved.begin() + range.end, views.begin() + range.begin);
        // Each bucket now ends at its `next`. The texts that ended are equal and stay in their order; every other
        // bucket is sorted on the following byte.
        for (std::size_t each = lowest; each <= highest; ++each) {
            if (each != 0 && sizes[each] > 1) {
                pending.push_back({next[each] - sizes[each], next[each], range.depth + 1});
            }
            sizes[each] = 0;
        }
    }
    return order;
}

}  // namespace kestro
