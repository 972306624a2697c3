/*
 * Matches text against the words of a query without regard to case. The yes-or-no test needs each
 * word to occur somewhere, in whatever order, while `match_ranges` collects the places where words
 * occur and joins them for display.
 */
#include "kestro/gui/search/word_filter.hpp"

#include <algorithm>

#include "kestro/base/ascii.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/unicode.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::search {
namespace {

void lower_in_place(std::string& text) {
    if (!is_ascii(text)) {
        text = to_lower(text);
        return;
    }
    for (char& c : text) {
        c = ascii_lower(c);
    }
}

/// Of each word its occurrences from the left, which do not overlap each other.
std::vector<MatchRange> occurrences(std::string_view text, std::string_view query) {
    // Decoding to characters makes the positions count characters rather than bytes; they refer to
    // the lowered text.
    const std::u32string chars = string_to_chars(to_lower(text));
    std::vector<MatchRange> found;
    for (const std::string& query_word : query_words(query)) {
        const std::u32string word = string_to_chars(query_word);
        // Continuing after the whole word keeps its matches apart: "aa" in "aaaa" gives 0-2 and
        // 2-4.
        for (auto at = chars.find(word); at != std::u32string::npos; at = chars.find(word, at + word.size())) {
            found.push_back({at, at + word.size()});
        }
    }
    return found;
}

}  // namespace

std::vector<std::string> query_words(std::string_view query) {
    const std::string lowered = to_lower(query);
    const std::vector<std::string_view> pieces = words(lowered);
    // The pieces view `lowered`, which ends with this function, so they are copied into strings.
    return {pieces.begin(), pieces.end()};
}

bool WordFilter::matches(std::string text) const {
    lower_in_place(text);
    return std::ranges::all_of(words_, [&](const std::string& word) { return text.contains(word); });
}

bool matches_query(std::string_view text, std::string_view query) {
    return WordFilter(query).matches(std::string(text));
}

std::vector<MatchRange> match_ranges(std::string_view text, std::string_view query) {
    std::vector<MatchRange> found = occurrences(text, query);
    std::ranges::sort(found, {}, &MatchRange::start);
    std::vector<MatchRange> merged;
    for (const MatchRange& range : found) {
        // Touching ranges join as well, so 0-2 and 2-4 become 0-4. Taking the larger end matters
        // when one range lies inside another: 0-5 followed by 1-3 must stay 0-5. Sorting by start
        // lets a single comparison with the last range suffice.
        if (!merged.empty() && range.start <= merged.back().end) {
            merged.back().end = std::max(merged.back().end, range.end);
        } else {
            merged.push_back(range);
        }
    }
    return merged;
}

}  // namespace kestro::search
