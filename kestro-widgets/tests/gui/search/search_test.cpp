/*
 * Exercises word search from the matching rule up to the drawn page. A query is split into words
 * that must all occur; the same words then yield merged ranges for highlighting. The list and page
 * tests read back the texts given to a recording painter, so they check the order of drawing as
 * well as the content.
 */
#include <gtest/gtest.h>

#include "kestro/gui/search/demo.hpp"
#include "kestro/gui/search/panel.hpp"
#include "kestro/gui/search/word_filter.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::search {
namespace {

using Texts = std::vector<std::string>;

TEST(WordFilter, NeedsEveryWordAndMarksEachOccurrence) {
    // Overlapping or touching hits merge: "art cha" finds 2-5 and 0-3 in "chart" and reports 0-5.
    // Repeats of one word do not overlap, so "aa" in "aaa" gives 0-2 only. Offsets count
    // characters of the lowercased text, not bytes; U+0130 lowers to two characters, which puts
    // the following x at 2. Ranges are reported even when another word is missing and the match
    // fails.
    const struct {
        std::string_view text;
        std::string_view query;
        bool matches;
        std::vector<MatchRange> ranges;
    } cases[] = {
        {"StockCandlestickChart", "chart", true, {{16, 21}}},
        {"Chart Axis", "AXIS\u3000CHART", true, {{0, 5}, {6, 10}}},
        {"ChartAxis", "chart pie", false, {{0, 5}}},
        {"chart", "art cha", true, {{0, 5}}},
        {"chart", "ch ar", true, {{0, 4}}},
        {"chart", "chart ha", true, {{0, 5}}},
        {"aaaa", "aa", true, {{0, 4}}},
        {"aaa", "aa", true, {{0, 2}}},
        {"anything", " \t", true, {}},
        {"CAFÉ ÉTÉ", "été", true, {{5, 8}}},
        {"\u0130x", "x", true, {{2, 3}}},
        {"kelvin", "\u212A", true, {{0, 1}}},
        {"\xFF"
         "X",
         "x",
         true,
         {{1, 2}}},
    };
    for (const auto& [text, query, matches, ranges] : cases) {
        EXPECT_EQ(matches_query(text, query), matches) << text << " / " << query;
        EXPECT_EQ(match_ranges(text, query), ranges) << text << " / " << query;
    }
}

TEST(SearchFilter, SearchesAllThreeTextsAndKeepsTheOrder) {
    const std::vector<SearchItem> items{{"a", "push"}, {"pu", "sh"}, SearchItem{"c"}.with_keywords("Push"), {"push"}};
    // The three texts are joined by spaces, and an empty middle one leaves two. That is why "pu"
    // and "sh" do not match "push" below.
    EXPECT_EQ(items[2].haystack(), "c  Push");
    // Comparing pointers shows that the result refers to the caller's items, which must outlive
    // it.
    EXPECT_EQ(filter_items(items, "push"), (std::vector{&items[0], &items[2], &items[3]}));
    EXPECT_EQ(filter_items(items, " ").size(), 4U);
}

// Returns the texts in drawing order: query or placeholder, count, then rows.
Texts drawn(const SearchFilterList& list, int height) {
    test::RecordingPainter painter;
    draw_search_filter(painter, {}, {0, 0, 400, height}, "", "", "Type", list);
    return painter.texts();
}

TEST(SearchPanel, ShowsThePlaceholderOrThatNothingMatches) {
    EXPECT_EQ(drawn({{{"a", "b"}}}, 200), (Texts{"Type", "1 of 1", "a - b"}));
    EXPECT_EQ(drawn({{{"a", "b"}}, "b"}, 200), (Texts{"> b|", "1 of 1", "a - b"}));
    EXPECT_EQ(drawn({{{"a", "b"}}, "z"}, 200), (Texts{"> z|", "0 of 1", "(no matches)"}));
}

TEST(SearchPanel, DrawsTheRowsThatFit) {
    const SearchFilterList list{std::vector(30, SearchItem{"row"})};
    // One row is drawn even without room, and 24 is the most, although the list has 30. The second
    // row needs a height of 136.
    const std::pair<int, std::size_t> cases[] = {{0, 1}, {135, 1}, {136, 2}, {619, 23}, {9000, 24}};
    for (const auto& [height, rows] : cases) {
        // The query line and the count are not rows.
        EXPECT_EQ(drawn(list, height).size() - 2, rows) << height;
    }
}

TEST(SearchPage, ListsTheChartsWithTheirMatches) {
    test::RecordingPainter painter;
    search_filter_page(painter, {}, {0, 0, 600, 300});
    const Texts expected{
        "1 Search & filter",
        "token-AND substring, stable order",
        "> chart|",
        "3 of 5",
        "StockCandlestickChart - stock chart widget  [match 16-21]",
        "StockLineChart - stock chart widget  [match 9-14]",
        "ChartAxis - chart axis labels  [match 0-5]",
    };
    ASSERT_EQ(painter.texts(), expected);
    EXPECT_EQ(painter.find_text("3 of 5")->box, (Rect{534, 58}));
    // The last filled box leaves a margin of 10 on both sides of the 600 pixel width.
    EXPECT_EQ(painter.calls_of(test::Op::FillRect).back().box, (Rect{10, 71, 580, 20}));
    for (const int size : {0, 20, 1'000'000}) {
        search_filter_page(painter, {}, {0, 0, size, size});
    }
}

}  // namespace
}  // namespace kestro::search
