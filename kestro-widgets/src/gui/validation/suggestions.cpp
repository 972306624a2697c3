#include "kestro/gui/validation/suggestions.hpp"

#include <algorithm>
#include <utility>

#include "kestro/base/ascii.hpp"
#include "kestro/base/sort.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/unicode.hpp"

namespace kestro::validation {
namespace {

std::vector<std::string_view> ascii_words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t start = 0;
    for (std::size_t end = 0; end <= text.size(); ++end) {
        if (end == text.size() || !is_ascii_alphanumeric(text[end])) {
            if (end > start) {
                found.push_back(text.substr(start, end - start));
            }
            start = end + 1;
        }
    }
    return found;
}

/// The offset of the first word that starts with `prefix`.
std::optional<std::size_t> find_word_prefix(std::string_view text, std::string_view prefix) {
    for (const std::string_view word : ascii_words(text)) {
        if (word.starts_with(prefix)) {
            return static_cast<std::size_t>(word.data() - text.data());
        }
    }
    return std::nullopt;
}

std::optional<SuggestionMatch> match_all_words(std::string_view query, std::string_view text) {
    const std::vector<std::string_view> wanted = ascii_words(query);
    const auto starts_a_word = [text](std::string_view word) { return find_word_prefix(text, word).has_value(); };
    if (wanted.size() < 2 || !std::ranges::all_of(wanted, starts_a_word)) {
        return std::nullopt;
    }
    return SuggestionMatch{MatchKind::AllWords, text.find(wanted.front())};
}

}  // namespace

Suggestion Suggestion::with_detail(std::string text) const {
    Suggestion detailed = *this;
    detailed.detail = std::move(text);
    return detailed;
}

std::optional<SuggestionMatch> match_suggestion(std::string_view query, std::string_view text) {
    const std::string needle = to_lower(trim(query));
    if (needle.empty()) {
        return SuggestionMatch{MatchKind::EmptyQuery};
    }
    const std::string haystack = to_lower(text);
    const std::size_t position = haystack.find(needle);
    if (position == std::string::npos) {
        return match_all_words(needle, haystack);
    }
    if (position == 0) {
        return SuggestionMatch{haystack == needle ? MatchKind::Exact : MatchKind::Prefix};
    }
    if (const auto word = find_word_prefix(haystack, needle)) {
        return SuggestionMatch{MatchKind::WordPrefix, *word};
    }
    return SuggestionMatch{MatchKind::Substring, position};
}

std::weak_ordering compare_suggestions(const RankedSuggestion& a, const RankedSuggestion& b) {
    const Suggestion& first = a.suggestion;
    const Suggestion& second = b.suggestion;
    if (a.kind != b.kind) {
        return a.kind <=> b.kind;
    }
    if (first.weight != second.weight) {
        return second.weight <=> first.weight;
    }
    if (first.label.size() != second.label.size()) {
        return first.label.size() <=> second.label.size();
    }
    return to_lower(first.label) <=> to_lower(second.label);
}

std::vector<RankedSuggestion> rank_suggestions(std::string_view query, const std::vector<Suggestion>& candidates,
                                               std::size_t limit) {
    std::vector<RankedSuggestion> ranked;
    for (const Suggestion& candidate : candidates) {
        std::optional<SuggestionMatch> match = match_suggestion(query, candidate.label);
        if (!match && candidate.value != candidate.label) {
            match = match_suggestion(query, candidate.value);
        }
        if (match) {
            ranked.push_back({candidate, match->position, trim(query).size(), match->kind});
        }
    }
    safe_stable_sort(ranked, [](const auto& a, const auto& b) { return std::is_lt(compare_suggestions(a, b)); });
    if (ranked.size() > limit) {
        ranked.erase(ranked.begin() + static_cast<std::ptrdiff_t>(limit), ranked.end());
    }
    return ranked;
}

}  // namespace kestro::validation
