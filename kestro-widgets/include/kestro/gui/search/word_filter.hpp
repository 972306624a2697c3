// Matching text against a query: every word must occur somewhere, in any case and any order.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestro::search {

/// The lower-cased query, split at white space.
std::vector<std::string> query_words(std::string_view query);

/// A query prepared for testing many texts.
class WordFilter {
public:
    explicit WordFilter(std::string_view query) : words_(query_words(query)) {}

    /// A filter without words matches every text.
    bool empty() const { return words_.empty(); }

    /// Takes the text over, so that ASCII is lower-cased in place.
    bool matches(std::string text) const;

private:
    std::vector<std::string> words_;
};

bool matches_query(std::string_view text, std::string_view query);

/// Character positions; `end` is exclusive.
struct MatchRange {
    std::size_t start = 0;
    std::size_t end = 0;

    bool operator==(const MatchRange&) const = default;
};

/// Where the query's words occur, in order; the ranges neither overlap nor touch. Positions count in the
/// lower-cased text, which for a few characters (U+0130) is longer than the text itself.
std::vector<MatchRange> match_ranges(std::string_view text, std::string_view query);

}  // namespace kestro::search
