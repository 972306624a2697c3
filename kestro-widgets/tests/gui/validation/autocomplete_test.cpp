/*
 * Checks suggestions in three layers: how one query matches one text, how matches are ranked, and
 * how the popup turns typing and keys into highlight, acceptance and events. The popup tests run
 * as one sequence, where each expectation depends on the highlight and open state left by the
 * previous call.
 */
#include "kestro/gui/validation/autocomplete.hpp"

#include <gtest/gtest.h>

#include "kestro/gui/validation/demo.hpp"

namespace kestro::validation {
namespace {

using Texts = std::vector<std::string>;

Texts labels(const std::vector<RankedSuggestion>& results) {
    Texts found;
    found.reserve(results.size());
    for (const RankedSuggestion& result : results) {
        found.push_back(result.suggestion.label);
    }
    return found;
}

TEST(Suggestions, ClassifyMatches) {
    using enum MatchKind;
    // Case and outer blanks are ignored. "an" also occurs at 1, but the start of a word at 4 is
    // the better match. Several words match in any order provided each starts a word, so "sa ton"
    // fails: "ton" is only inside "Antonio".
    const std::pair<std::string_view, std::optional<SuggestionMatch>> cases[] = {
        {" SAN ANTONIO ", {{Exact, 0}}}, {"sa", {{Prefix, 0}}},    {"an", {{WordPrefix, 4}}}, {"ton", {{Substring, 6}}},
        {"an sa", {{AllWords, 1}}},      {" ", {{EmptyQuery, 0}}}, {"sa ton", std::nullopt},  {"sa!", std::nullopt},
    };
    for (const auto& [query, match] : cases) {
        EXPECT_EQ(match_suggestion(query, "San Antonio"), match) << query;
    }
}

TEST(Suggestions, RankByKindWeightLengthAndText) {
    std::vector<Suggestion> cities = demo_city_suggestions();
    // With equal kind and weight, shorter labels come first and then the alphabet decides: five
    // names of six letters, then two of seven.
    EXPECT_EQ(labels(rank_suggestions("", cities, 7)),
              (Texts{"Austin", "Boston", "Dallas", "Denver", "Newark", "Atlanta", "Chicago"}));
    cities[2].weight = 1;
    cities[0].weight = 9;
    cities[0].value = "Pisan";
    // Weight 1 lifts the long "San Francisco" over "San Jose". "New York" matches only inside its
    // value "Pisan", and even weight 9 cannot raise it above a better kind of match.
    EXPECT_EQ(labels(rank_suggestions("san", cities, 7)),
              (Texts{"San Francisco", "San Jose", "San Diego", "New York"}));
}

TEST(Autocomplete, IsDrivenByKeys) {
    Autocomplete popup(demo_city_suggestions(), 7, 1);
    EXPECT_EQ(popup.set_query("new"), "complete:2");
    // "Newark" is shorter and therefore first, so moving up from it wraps around to "New York" at
    // 1.
    EXPECT_EQ(popup.handle_key("Up"), "complete:highlight:1");
    EXPECT_EQ(popup.inline_suffix(), " York");
    EXPECT_EQ(popup.handle_key("PageDown"), "complete:highlight:0");
    EXPECT_EQ(popup.handle_key("Page_Up"), std::nullopt);
    EXPECT_EQ(popup.handle_key("Escape"), "complete:close");
    EXPECT_EQ(popup.handle_key("Escape"), std::nullopt);
    EXPECT_EQ(popup.handle_key("Tab"), std::nullopt);
    EXPECT_EQ(popup.handle_key("Down"), "complete:open");

    Texts events;
    popup.on_event = [&](const std::string& event) { events.push_back(event); };
    // The return value names only the choice, while the listener first hears that the popup closed
    // and then receives the prefixed acceptance.
    EXPECT_EQ(popup.handle_key("Return"), "accept:Newark");
    EXPECT_EQ(events, (Texts{"complete:close", "complete:accept:Newark"}));
    EXPECT_EQ(popup.query(), "Newark");
}

TEST(Autocomplete, OpensOnlyWithSomethingToOffer) {
    Autocomplete popup(demo_city_suggestions(), 7, 1);
    EXPECT_EQ(popup.set_query("new york"), "complete:1");
    // The single match equals the query already, so there is nothing left to complete.
    EXPECT_FALSE(popup.is_open());
    // Blanks do not count towards the minimum length of 1.
    EXPECT_EQ(popup.set_query("  "), "complete:closed");
    EXPECT_EQ(popup.move_highlight(1), std::nullopt);
    EXPECT_EQ(popup.set_query("iz"), "complete:0");
    EXPECT_EQ(popup.open(), "complete:closed");

    popup.provider = [](const std::string&) { return std::vector{Suggestion("İzmir"), Suggestion("Izola")}; };
    EXPECT_EQ(popup.open(), "complete:open");
    EXPECT_EQ(popup.inline_suffix(), "ola");
    popup.set_query("i");
    popup.move_highlight(1);
    // The dotted capital takes two bytes but the typed "i" one, so the suffix has to be cut by
    // characters; cutting by bytes would leave half a letter in front.
    EXPECT_EQ(popup.inline_suffix(), "zmir");
}

}  // namespace
}  // namespace kestro::validation
