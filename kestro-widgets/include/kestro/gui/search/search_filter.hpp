// A list of items that narrows as the user types.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestro::search {

struct SearchItem {
    std::string name;
    std::string description{};
    std::string keywords{};  ///< matched, but never shown

    SearchItem with_keywords(std::string words) &&;

    /// What a query is matched against: the three texts, joined by blanks.
    std::string haystack() const;

    /// What a row shows: "name - description", or the name alone.
    std::string label() const;

    bool operator==(const SearchItem&) const = default;
};

/// Points into `items`, in their order.
std::vector<const SearchItem*> filter_items(std::span<const SearchItem> items, std::string_view query);

struct SearchFilterList {
    std::vector<SearchItem> items;
    std::string query{};
    std::size_t selected = 0;  ///< among the matches
    std::size_t scroll = 0;    ///< the first visible match, for hosts that scroll; the panel starts at the first

    std::vector<const SearchItem*> matches() const { return filter_items(items, query); }
    std::size_t match_count() const { return matches().size(); }
};

}  // namespace kestro::search
