#include "kestro/gui/commands/ranking.hpp"

#include <algorithm>

#include "kestro/base/text.hpp"
#include "kestro/base/unicode.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::commands {
namespace {

constexpr int kWholeTitle = 1000;
constexpr int kTitleStart = 900;
constexpr int kTitleWordStart = 800;
constexpr int kInTitle = 700;
constexpr int kInCategory = 500;
constexpr int kInShortcut = 450;
constexpr int kElsewhere = 400;
constexpr int kAbbreviation = 300;

constexpr int kFurtherWordBonus = 10;
constexpr int kRecentBonus = 15;
constexpr int kBoundaryBonus = 6;
constexpr int kSkipPenalty = 4;
constexpr int kDisabledPenalty = 25;

/// What finding the word's characters in order, each as early as possible, adds to a score.
std::optional<int> subsequence_score(std::u32string_view text, std::u32string_view word) {
    constexpr std::u32string_view kSeparators = U" -/_";
    int score = 0;
    std::size_t next = 0;
    for (const char32_t c : word) {
        const std::size_t at = text.find(c, next);
        if (at == std::u32string_view::npos) {
            return std::nullopt;
        }
        if (next > 0) {
            score -= kSkipPenalty * static_cast<int>(at - next);
        }
        if (at == 0 || kSeparators.contains(text[at - 1])) {
            score += kBoundaryBonus;
        }
        next = at + 1;
    }
    return score;
}

}  // namespace

CommandRanker::CommandRanker(std::string_view query)
    : words_(search::query_words(query)), phrase_(join(words_, " ")), filter_(query) {}

std::optional<int> CommandRanker::score(const CommandEntry& entry) const {
    return score(entry, filter_.matches(entry.search_text()));
}

std::optional<PaletteMatch> CommandRanker::match(const CommandEntry& entry, bool recent) const {
    const bool has_all_words = filter_.matches(entry.search_text());
    const std::optional<int> base = score(entry, has_all_words);
    if (!base) {
        return std::nullopt;
    }
    const int lifted = has_all_words ? std::max(*base, kElsewhere) : *base;
    return PaletteMatch{entry.id, entry.title, search::match_ranges(entry.title, phrase_),
                        lifted + (recent ? kRecentBonus : 0), recent};
}

std::optional<int> CommandRanker::score(const CommandEntry& entry, bool has_all_words) const {
    if (is_blank()) {
        return 0;
    }
    const std::optional<int> base = has_all_words ? word_score(entry) : fuzzy_score(entry);
    return base && !entry.is_enabled() ? *base - kDisabledPenalty : base;
}

int CommandRanker::word_score(const CommandEntry& entry) const {
    const std::string title = to_lower(entry.title);
    const auto further_words =
        std::count_if(words_.begin() + 1, words_.end(), [&](const std::string& word) { return title.contains(word); });
    return tier(entry, title) + kFurtherWordBonus * static_cast<int>(further_words);
}

int CommandRanker::tier(const CommandEntry& entry, std::string_view title) const {
    if (title.starts_with(phrase_)) {
        return title == phrase_ ? kWholeTitle : kTitleStart;
    }
    const std::string& first = words_.front();
    if (const std::size_t offset = title.find(first); offset != std::string_view::npos) {
        const bool starts_word =
            std::ranges::any_of(words(title), [&](std::string_view word) { return word.starts_with(first); });
        return (starts_word ? kTitleWordStart : kInTitle) - static_cast<int>(offset);
    }
    if (to_lower(entry.category).contains(first)) {
        return kInCategory;
    }
    const std::string shortcut = to_lower(entry.shortcut);
    return shortcut.contains(first) || replace_all(shortcut, "+", "").contains(first) ? kInShortcut : kElsewhere;
}

std::optional<int> CommandRanker::fuzzy_score(const CommandEntry& entry) const {
    const std::u32string text = string_to_chars(to_lower(entry.title + ' ' + entry.category));
    int total = kAbbreviation;
    for (const std::string& word : words_) {
        const std::optional<int> gain = subsequence_score(text, string_to_chars(word));
        if (!gain) {
            return std::nullopt;
        }
        total += *gain;
    }
    return total > 0 ? std::optional(total) : std::nullopt;
}

std::optional<int> palette_score(const CommandEntry& entry, std::string_view query) {
    return CommandRanker(query).score(entry);
}

}  // namespace kestro::commands
