// How well a command fits the text typed into the palette.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/gui/commands/command_entry.hpp"
#include "kestro/gui/search/word_filter.hpp"

namespace kestro::commands {

struct PaletteMatch {
    std::string id;
    std::string title;
    std::vector<search::MatchRange> highlights{};  ///< in the lower-cased title
    int score = 0;
    bool recent = false;
    bool operator==(const PaletteMatch&) const = default;
};

/// A query prepared for scoring many commands. A command whose search text holds every word scores by where the
/// first word hit; any other may still match as an abbreviation of its title and category, and scores less.
class CommandRanker {
public:
    explicit CommandRanker(std::string_view query);

    bool is_blank() const { return words_.empty(); }
    /// Nothing when the command does not match; 0 for a blank query.
    std::optional<int> score(const CommandEntry& entry) const;
    /// The search result, whose score keeps word matches above abbreviations and favours recent commands.
    std::optional<PaletteMatch> match(const CommandEntry& entry, bool recent) const;

private:
    std::optional<int> score(const CommandEntry& entry, bool has_all_words) const;
    int word_score(const CommandEntry& entry) const;
    int tier(const CommandEntry& entry, std::string_view title) const;
    std::optional<int> fuzzy_score(const CommandEntry& entry) const;

    std::vector<std::string> words_;
    std::string phrase_;  ///< the words joined with single spaces
    search::WordFilter filter_;
};

std::optional<int> palette_score(const CommandEntry& entry, std::string_view query);

}  // namespace kestro::commands
