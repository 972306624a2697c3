#include "kestro/gui/virtual_list/virtual_list.hpp"

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/gui/virtual_list/demo.hpp"
#include "kestro/gui/virtual_list/panel.hpp"
#include "kestro/testing/misuse_message.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::virtual_list {
namespace {

TEST(VirtualList, FiltersOncePerQueryWithoutMaterializing) {
    VirtualList list = numbered_virtual_list(100);
    EXPECT_EQ(list.set_query("ROW 10"), 2U);
    EXPECT_EQ(list.set_query("ROW 10"), 2U);
    EXPECT_EQ(list.visible_row_at(1).name, "Row 100");
    EXPECT_EQ(list.set_query(" "), 100U);
    EXPECT_EQ(list.filter_runs, 1U);
    EXPECT_EQ(list.materialized, 1U);
}

TEST(VirtualList, TheTextCallableSparesTheProvider) {
    VirtualList list(Lazy{10, nullptr, [](std::size_t index) { return index % 4 == 1 ? "Hit" : "miss"; }});
    list.set_query("hit");
    EXPECT_EQ(list.filtered(), (std::vector<std::size_t>{1, 5, 9}));
}

TEST(VirtualList, TheSelectionSurvivesOnlyAQueryThatItMatches) {
    Rows rows(10, {"a"});
    rows[2].keywords = rows[7].description = rows[9].name = "x";
    VirtualList list(rows);
    list.viewport = 24;
    list.selected = 7;
    list.selection = {2, 3, 7};
    list.set_query("x");
    EXPECT_EQ(list.selected, 1U);
    EXPECT_EQ(list.anchor, 1U);
    EXPECT_EQ(list.scroll, 24);
    EXPECT_EQ(list.selection, (std::set<std::size_t>{2, 7}));
    list.set_query("a");
    EXPECT_EQ(list.selected, 7U);
    list.set_query("");
    EXPECT_EQ(list.selected, 0U);
    EXPECT_EQ(list.scroll, 0);
    list.selected = 8;
    list.set_query("x");
    EXPECT_EQ(list.selected, 0U);
}

TEST(VirtualList, OnSelectIsNeverReentered) {
    VirtualList list = numbered_virtual_list(3);
    std::vector<std::string> heard;
    list.on_select = [&](const VirtualList& changed) {
        heard.push_back(changed.query());
        list.set_query("inner");
    };
    list.set_query("1");
    list.set_query("2");
    EXPECT_EQ(heard, (std::vector<std::string>{"1", "2"}));
}

TEST(VirtualList, ClampsTheViewAndFindsTheRowsInIt) {
    const struct {
        std::size_t rows;
        double viewport;
        double scroll;
        double clamped;
        RowRange range;
    } cases[] = {
        {3, 100, 50, 0, {0, 3}},    {100, 48, 24, 24, {1, 3}},
        {100, 48, 25, 25, {1, 4}},  {100, 48, 1e9, 2352, {98, 100}},
        {100, 48, kNaN, 0, {0, 2}}, {100, 0, 30, 30, {}},
        {0, 48, 30, 0, {}},
    };
    for (const auto& [rows, viewport, scroll, clamped, range] : cases) {
        VirtualList list = numbered_virtual_list(rows);
        list.viewport = viewport;
        list.scroll = scroll;
        list.selected = 500;
        list.clamp_view();
        EXPECT_EQ(list.scroll, clamped) << scroll;
        EXPECT_EQ(list.visible_range(), range) << scroll;
        EXPECT_EQ(list.selected + 1, std::max<std::size_t>(rows, 1));
    }
}

TEST(VirtualList, RowsThatDoNotExistAreMisuse) {
    EXPECT_EQ(test::misuse_message([] { return VirtualList().row_at(0); }), "row_at on empty virtual list");
    VirtualList list(Rows{{"a"}});
    EXPECT_THROW(list.row_at(1), Misuse);
    list.set_query("z");
    EXPECT_THROW(list.visible_row_at(0), Misuse);
}

TEST(VirtualListPanel, SaysWhenNoRowIsLeft) {
    VirtualList list = numbered_virtual_list(5);
    list.set_query("chart");
    test::RecordingPainter painter;
    draw_virtual_list(painter, {}, {0, 0, 600, 300}, "List", list, 22);
    const std::vector<std::string> expected{
        "List",
        R"(lazy provider; visible 0..0 (0 materialized); query "chart")",
        "0 rows",
        "(no rows)",
        "0 rows; filter scan O(total), draw O(visible)",
    };
    EXPECT_EQ(painter.texts(), expected);
    EXPECT_EQ(painter.calls_of(test::Op::FillRect).back().box, (Rect{582, 58, 6, 88}));
}

TEST(VirtualListPanel, MakesTheRowsInViewAndDrawsThoseThatFit) {
    VirtualList list = numbered_virtual_list(1'000'000);
    test::RecordingPainter painter;
    // Rows count as 13 px in a viewport of 520, but are drawn 16 apart from y = 58 down to 610.
    draw_virtual_list(painter, {}, {0, 0, 600, 638}, "List", list, 5);
    EXPECT_EQ(list.materialized, 40U);
    EXPECT_EQ(list.last_drawn, 40U);
    EXPECT_TRUE(painter.find_text("Row 35"));
    EXPECT_FALSE(painter.find_text("Row 36"));
    EXPECT_TRUE(painter.find_text("1,000,000 rows"));
    EXPECT_EQ(painter.calls_of(test::Op::FillRect).at(2).box.right(), 592) << "the tag stays on the card";

    draw_virtual_list(painter, {}, {0, 0, 600, 100}, "List", list, 200);
    EXPECT_EQ(list.viewport, 96);
    EXPECT_EQ(list.last_drawn, 1U);
    EXPECT_EQ(list.draws, 2U);
}

TEST(VirtualListPage, EndsAtTheSelectedRow) {
    test::RecordingPainter painter;
    virtual_list_page(painter, {}, {0, 0, 640, 360});
    const std::vector<std::string> texts = painter.texts();
    ASSERT_EQ(texts.size(), 15U);
    EXPECT_EQ(texts[1], "lazy provider; visible 49990..50001 (11 materialized)");
    EXPECT_EQ(texts[13], "row 050000 - process 45");
    EXPECT_EQ(texts[14], "selected row 50001 of 100000; filter scan O(total), draw O(visible)");
    const auto fills = painter.calls_of(test::Op::FillRect);
    EXPECT_EQ(fills[3].box, (Rect{10, 265, 620, 20}));
    EXPECT_EQ(fills.back().box, (Rect{622, 98, 6, 6}));
    for (const int size : {0, 20, 1'000'000}) {
        virtual_list_page(painter, {}, {0, 0, size, size});
    }
}

}  // namespace
}  // namespace kestro::virtual_list
