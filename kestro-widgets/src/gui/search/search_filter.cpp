/*
 * Joins an item's texts into one searchable string and keeps the items whose string satisfies a
 * word filter.
 */
#include "kestro/gui/search/search_filter.hpp"

#include <utility>

#include "kestro/gui/search/word_filter.hpp"

namespace kestro::search {

SearchItem SearchItem::with_keywords(std::string words) && {
    keywords = std::move(words);
    return std::move(*this);
}

std::string SearchItem::haystack() const {
    std::string text;
    // The extra 2 is for the two separating spaces, which also keep a word from matching across
    // two fields.
    text.reserve(name.size() + description.size() + keywords.size() + 2);
    text.append(name).append(1, ' ').append(description).append(1, ' ').append(keywords);
    return text;
}

std::string SearchItem::label() const {
    return description.empty() ? name : name + " - " + description;
}

// The results keep the input order and point into `items`, which must outlive them. An empty
// filter keeps everything without building the joined texts.
std::vector<const SearchItem*> filter_items(std::span<const SearchItem> items, std::string_view query) {
    const WordFilter filter(query);
    std::vector<const SearchItem*> kept;
    for (const SearchItem& item : items) {
        if (filter.empty() || filter.matches(item.haystack())) {
            kept.push_back(&item);
        }
    }
    return kept;
}

}  // namespace kestro::search
