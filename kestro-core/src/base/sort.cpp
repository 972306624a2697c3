#include "kestro/base/sort.hpp"

#include <array>
#include <numeric>

namespace kestro {
namespace {

/// Below this many texts, comparing them costs less than counting their bytes.
constexpr std::size_t kSmallRange = 32;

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
    std::vector<std::pair<std::string_view, std::size_t>> small;
    while (!pending.empty()) {
        const Range range = pending.back();
        pending.pop_back();
        if (range.end - range.begin <= kSmallRange) {
            small.clear();
            for (std::size_t i = range.begin; i < range.end; ++i) {
                small.emplace_back(views[i].substr(range.depth), order[i]);
            }
            std::stable_sort(small.begin(), small.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t i = range.begin; i < range.end; ++i) {
                order[i] = small[i - range.begin].second;
                views[i] = texts[order[i]];
            }
            continue;
        }
        std::array<std::size_t, 258> starts{};
        for (std::size_t i = range.begin; i < range.end; ++i) {
            ++starts[bucket(views[i], range.depth) + 1];
        }
        for (std::size_t b = 1; b < starts.size(); ++b) {
            starts[b] += starts[b - 1];
        }
        std::array<std::size_t, 258> next = starts;
        for (std::size_t i = range.begin; i < range.end; ++i) {
            const std::size_t to = range.begin + next[bucket(views[i], range.depth)]++;
            order_moved[to] = order[i];
            views_moved[to] = views[i];
        }
        std::copy(order_moved.begin() + range.begin, order_moved.begin() + range.end, order.begin() + range.begin);
        std::copy(views_moved.begin() + range.begin, views_moved.begin() + range.end, views.begin() + range.begin);
        // The texts that ended are equal and stay in their order; each other bucket is sorted on the next byte.
        for (std::size_t b = 1; b < 257; ++b) {
            if (starts[b + 1] - starts[b] > 1) {
                pending.push_back({range.begin + starts[b], range.begin + starts[b + 1], range.depth + 1});
            }
        }
    }
    return order;
}

}  // namespace kestro
