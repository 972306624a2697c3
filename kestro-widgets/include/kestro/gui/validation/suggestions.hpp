// Matching and ranking suggestions for what the user has typed.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestro::validation {

struct Suggestion {
    explicit Suggestion(const std::string& text) : value(text), label(text) {}

    [[nodiscard]] Suggestion with_detail(std::string text) const;

    std::string value;  ///< what accepting it puts into the input
    std::string label;  ///< what is shown
    std::string detail;
    std::int64_t weight = 0;  ///< the heavier of two matches of one kind comes first
};

/// The best comes first. Words are runs of ASCII letters and digits.
enum class MatchKind { Exact, Prefix, WordPrefix, Substring, AllWords, EmptyQuery };

struct SuggestionMatch {
    MatchKind kind = MatchKind::Exact;
    std::size_t position = 0;  ///< in bytes of the lower-cased text

    bool operator==(const SuggestionMatch&) const = default;
};

struct RankedSuggestion {
    Suggestion suggestion;
    std::size_t position = 0;  ///< in bytes of the lower-cased text that matched
    std::size_t length = 0;    ///< in bytes of the trimmed query
    MatchKind kind = MatchKind::Exact;
};

/// Ignores case, and the white space around the query.
std::optional<SuggestionMatch> match_suggestion(std::string_view query, std::string_view text);

/// By kind, then weight, then the label's length, then its lower-cased text.
std::weak_ordering compare_suggestions(const RankedSuggestion& a, const RankedSuggestion& b);

/// The best `limit` of the candidates whose label, or else value, matches. Equals keep their order.
std::vector<RankedSuggestion> rank_suggestions(std::string_view query, const std::vector<Suggestion>& candidates,
                                               std::size_t limit);

}  // namespace kestro::validation
