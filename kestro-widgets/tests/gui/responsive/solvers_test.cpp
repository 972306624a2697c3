/*
 * Checks the solvers that turn items with minimum, preferred and maximum sizes into rectangles.
 * Items are validated first, then a line is grown or shrunk to its room, and stack, flow and grid
 * place the results. What still does not fit is hidden, clipped or reported by the overflow
 * policy. Fixed tables pin exact positions, and a random run at the end checks the rules that hold
 * for every layout.
 */
#include "kestro/gui/responsive/solvers.hpp"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/gui/responsive/shrink_to_fit.hpp"
#include "kestro/testing/misuse_message.hpp"

#include "support.hpp"

namespace kestro::responsive {
namespace {

using enum OverflowPolicy;

// The order of the checks decides which message appears. Widths come before heights, so a
// preferred width below its minimum is named before a negative height, and priority comes before
// span. Negative zero is accepted.
TEST(LayoutItem, ReportsItsFirstFault) {
    const std::pair<LayoutItem, std::string_view> cases[] = {
        {item("card", {5, 5, 5}, {-0.0, 0}), "ok"},
        {item("card", {}, {-1, 0}), "min must be a non-negative finite number, got -1"},
        {item("card", {0, kNaN}), "pref must be a non-negative finite number, got NaN"},
        {item("card", {0, 0, kInfinity}), "max must be a non-negative finite number, got inf"},
        {item("card", {5, 6, 4}), "card: max_w < min_w"},
        {item("card", {}, {0, 6, 4}), "card: pref_h > max_h"},
        {item("card", {10, 5}, {-1, 0}), "card: pref_w < min_w"},
        {item("card", {}, {}, {.flex = -0.5}), "flex must be a non-negative finite number, got -0.5"},
        {item("card", {}, {}, {.shrink = -1}), "shrink must be a non-negative finite number, got -1"},
        {item("card", {}, {}, {.priority = kNaN, .span = 0}), "priority must be finite"},
        {item("card", {}, {}, {.span = 0}), "span must be a positive integer"},
    };
    for (const auto& [candidate, expected] : cases) {
        EXPECT_EQ(verdict(candidate.validate()), expected);
    }
    EXPECT_EQ(verdict(validate_items(Items{item("a"), item("a")})), "duplicate item ids");
    // Each item is checked on its own before ids are compared, so the fault in b is named although
    // the duplicates come earlier in the list.
    EXPECT_EQ(verdict(validate_items(Items{item("a"), item("a"), item("b", {2, 1})})), "b: pref_w < min_w");
    // An empty id is a misuse that the constructor itself reports, not a result of validation.
    EXPECT_EQ(test::misuse_message([] { return LayoutItem(""); }), "item id must be a non-empty string");
}

// Spare room is shared by flex: 410 - 10 - 200 leaves 200, split 1 to 3 as 50 and 150. When an
// item reaches its maximum, the rest goes to the others, so a stops at 120 and b grows to 180.
// Without flex the room stays empty.
TEST(ShrinkToFit, SharesRoomAndShortageWithinBounds) {
    const struct {
        LayoutItem a, b;
        double available, gap, size_a, size_b;
    } cases[] = {
        {item("a", {0, 100}, {}, {.flex = 1}), item("b", {0, 100}, {}, {.flex = 3}), 410, 10, 150, 250},
        {item("a", {0, 100, 120}, {}, {.flex = 1}), item("b", {0, 100}, {}, {.flex = 1}), 300, 0, 120, 180},
        {item("a", {0, 100}), item("b", {0, 100}), 300, 0, 100, 100},
        {item("a", {0, 300}), item("b", {0, 100}), 200, 0, 150, 50},
        {item("a", {180, 300}), item("b", {0, 100}), 200, 0, 180, 20},
        {item("a", {0, 150}, {}, {.shrink = 0}), item("b", {0, 100}), 200, 0, 150, 50},
        {item("a", {180, 300}), item("b", {90, 100}), 200, 5, 180, 90},
    };
    // Shortage is shared by preferred size, so 300 and 100 in a room of 200 become 150 and 50. An
    // item held at its minimum passes its part on: a stops at 180 and b drops to 20. In the last
    // case both are at their minimum and the line is simply longer than the room.
    for (const auto& [a, b, available, gap, size_a, size_b] : cases) {
        const LineSizes line = shrink_to_fit(Items{a, b}, available, gap, Axis::Horizontal);
        EXPECT_DOUBLE_EQ(line.sizes.at("a"), size_a);
        EXPECT_DOUBLE_EQ(line.sizes.at("b"), size_b);
        EXPECT_DOUBLE_EQ(line.total, size_a + gap + size_b);
    }
    // An empty line has no gaps, so its total must not go below zero.
    EXPECT_EQ(shrink_to_fit({}, 100, 8, Axis::Vertical).total, 0);
}

// Padding leaves 200 by 100. The items and the gap use 90 of the width, so 110 is spare: centring
// starts at 5 + 55 = 60 and the end at 5 + 110 = 115. The taller item is held to 100 under each
// alignment, though it prefers 200.
TEST(Stack, JustifiesAndAligns) {
    const Items items{item("b", {0, 50}, {0, 20}), item("a", {0, 30}, {0, 200, 200})};
    const struct {
        StackAlign align;
        StackJustify justify;
        LayoutRect first, second;
    } cases[] = {
        {StackAlign::Stretch, StackJustify::Start, {5, 5, 50, 100}, {65, 5, 30, 100}},
        {StackAlign::Start, StackJustify::Center, {60, 5, 50, 20}, {120, 5, 30, 100}},
        {StackAlign::Center, StackJustify::End, {115, 45, 50, 20}, {175, 5, 30, 100}},
        {StackAlign::End, StackJustify::SpaceBetween, {5, 85, 50, 20}, {175, 5, 30, 100}},
    };
    for (const auto& [align, justify, first, second] : cases) {
        EXPECT_EQ(solve_stack(items, 210, 110, {10, 5, align, justify}).value().rects,
                  (LayoutRects{{"b", first}, {"a", second}}));
    }
    // A single item has no gap to spread the spare room over, so it stays at the start. Stretching
    // stops at its maximum width of 260, short of the full 300.
    const StackParams column{.justify = StackJustify::SpaceBetween, .direction = StackDirection::Column};
    EXPECT_EQ(solve_stack({item("a", {0, 0, 260}, {0, 9})}, 300, 99, column).value().rects.at("a"),
              (LayoutRect{0, 0, 260, 9}));
}

// The inner width is 100. The first item cannot go below 150, so it overflows in a row of its own.
// Then 40 + 10 + 50 fits exactly and shares a row, whose height is that of its tallest item,
// putting the next row at 25 + 30 + 10 = 65. The last item shrinks from 500 to 100.
TEST(Flow, WrapsOnlyWhatDoesNotFitItsRow) {
    const Items items{item("a", {150, 150}, {0, 10}), item("b", {0, 40}, {0, 30}), item("c", {0, 50}, {0, 20}),
                      item("d", {0, 500}, {0, 10})};
    const LayoutRects expected{
        {"a", {5, 5, 150, 10}}, {"b", {5, 25, 40, 30}}, {"c", {55, 25, 50, 20}}, {"d", {5, 65, 100, 10}}};
    EXPECT_EQ(solve_flow(items, 110, 100, 10, 5, Report).value().rects, expected);
}

// The tracks share 140 - 10 - 10 = 120 as 30 and 90. A span of 3 is held to the two columns and
// needs a new row. The minimum height of c exceeds the row height of 20, so c gets 30, while d
// keeps 20 and stops at its maximum width of 70.
TEST(Grid, SpansWeightedColumns) {
    const Items items{item("a"), item("b", {}, {}, {.span = 3}), item("c", {}, {30, 30}), item("d", {0, 0, 70})};
    const auto layout = solve_grid(items, 140, 200, {.row_height = 20, .tracks = {{1, 3}}, .gap = 10, .padding = 5});
    const LayoutRects expected{
        {"a", {5, 5, 30, 20}}, {"b", {5, 35, 130, 20}}, {"c", {5, 65, 30, 30}}, {"d", {45, 65, 70, 20}}};
    EXPECT_EQ(layout.value().rects, expected);
    EXPECT_EQ(layout->columns, 2U);
}

// Three columns of 100 just fit in 316 with the default spacing, and one more unit each leaves
// two. At least one column remains, however wide the minimum. A given column count makes the
// minimum width irrelevant, even a negative one.
TEST(Grid, SettlesOrRefusesItsColumnCount) {
    const std::pair<GridParams, std::string_view> cases[] = {
        {{}, "grid-1col"},
        {{.min_column_width = 100}, "grid-3col"},
        {{.min_column_width = 101}, "grid-2col"},
        {{.min_column_width = 999}, "grid-1col"},
        {{.columns = 4, .min_column_width = -1}, "grid-4col"},
        {{.columns = 0}, "columns must be a positive integer"},
        {{.min_column_width = 0}, "min_column_width must be a positive finite number, got 0"},
        {{.columns = 0, .tracks = std::vector<double>()}, "tracks must not be empty"},
        {{.tracks = {{1.0, 0.0}}}, "track must be a positive finite number, got 0"},
        {{.columns = 2, .tracks = {{1, 1, 1}}}, "tracks length 3 != columns 2"},
        {{.columns = 1'000'001}, "columns must be at most 1000000, got 1000001"},
        {{.min_column_width = 1e-300, .gap = 0}, "columns must be at most 1000000, got 18446744073709551615"},
        {{.gap = -1, .padding = -1}, "gap must be a non-negative finite number, got -1"},
    };
    for (const auto& [params, expected] : cases) {
        const auto layout = solve_grid({}, 316, 100, params);
        EXPECT_EQ(layout ? layout->mode : layout.error(), expected);
    }
}

// c goes first with the lowest priority, then b before a, because among equals the later item goes
// first. Stack and flow have 95 inside the padding, enough for one item of 50. The grid keeps two,
// as its rows end at 5 + 50 + 50 = 105, the container's own edge.
TEST(Overflow, HidesTheLastOfTheLowestPriorityFirst) {
    Items items;
    for (const auto& [id, priority] : {std::pair{"a", 1.0}, {"b", 1.0}, {"c", 0.0}, {"d", 5.0}}) {
        items.push_back(item(id, {50, 50}, {50, 50}, {.priority = priority}));
    }
    const StackParams stack{.gap = 0, .padding = 5, .overflow = Hide, .direction = StackDirection::Column};
    EXPECT_EQ(solve_stack(items, 60, 105, stack).value().hidden, (Texts{"c", "b", "a"}));
    EXPECT_EQ(solve_flow(items, 60, 105, 0, 5, Hide).value().hidden, (Texts{"c", "b", "a"}));
    EXPECT_EQ(solve_grid(items, 60, 105, {.gap = 0, .padding = 5, .overflow = Hide}).value().hidden, (Texts{"c", "b"}));
    // No item can be narrower than 50, so a width of 40 hides them all and the layout ends up
    // empty.
    EXPECT_TRUE(solve_flow(items, 40, 999, 0, 0, Hide).value().rects.empty());
}

TEST(Overflow, ClipsOrReports) {
    const LayoutRects rects{{"a", {350, 0, 100, 50}}, {"b", {500, 0, 80, 20}}, {"c", {0, 0, 400, 300}}};
    const ResolvedLayout clipped = apply_overflow(rects, 400, 300, "flow", Clip, {});
    // b starts beyond the edge, so it keeps its x of 500 with no width. That is why the summary
    // still measures the content as 500 wide and 100 over.
    EXPECT_EQ(clipped.rects, (LayoutRects{{"a", {350, 0, 50, 50}}, {"b", {500, 0, 0, 20}}, {"c", {0, 0, 400, 300}}}));
    EXPECT_EQ(clipped.notes, Texts{"clipped to container: a, b"});
    EXPECT_EQ(layout_summary(clipped),
              "flow bp=- variant=- 400x300 content=500x300 overflow=100,0 hidden=- clipped=a,b");

    // Here even Hide leaves the rectangles alone, as hiding is done before this step and the ids
    // come in as an argument, kept in their order. The content reaches 580, which is 2.5 too far
    // and prints as 2. Only b crosses the edge, so it alone is named.
    for (const auto& [policy, name] : {std::pair{Report, "report"}, {Scroll, "scroll"}, {Hide, "hide"}}) {
        const ResolvedLayout reported = apply_overflow(rects, 577.5, 300, "flow", policy, {"y", "x"});
        EXPECT_EQ(reported.rects, rects);
        EXPECT_EQ(reported.notes, (Texts{std::string("overflow x=2 y=0 (") + name + "); items at min size: b",
                                         "hidden by overflow policy: y, x"}));
    }
    EXPECT_EQ(apply_overflow(rects, 580, 300, "flow", Report, {}).notes, Texts{});
}

TEST(Overlaps, TouchingIsNotOverlapping) {
    const ResolvedLayout layout{.rects = {{"a", {0, 0, 100, 50}}, {"b", {100, 0, 50, 50}}, {"c", {99, 49, 9, 9}}}};
    using Pair = std::pair<std::string, std::string>;
    // a ends at 100 where b begins, which is no overlap. c starts at 99, 49 and so covers a strip
    // of both.
    EXPECT_EQ(find_overlaps(layout), (std::vector{Pair{"a", "c"}, Pair{"b", "c"}}));
}

TEST(Solvers, RandomLayoutsAreFiniteAndKeepEveryItemWithinItsBounds) {
    // A fixed seed makes a failing round come back on the next run.
    std::mt19937 random(7);
    const auto pick = [&](unsigned count) { return random() % count; };
    // About one length in five is exactly zero, so empty containers, items and gaps turn up often.
    const auto length = [&](double limit) { return pick(5) == 0 ? 0.0 : limit * static_cast<double>(pick(999)) / 999; };
    // Adding up from the minimum keeps min <= pref <= max, so each item is valid and a solver has
    // no reason to refuse it.
    const auto range = [&] {
        const double min = length(80);
        const double pref = min + length(120);
        return SizeRange{min, pref, pick(2) == 0 ? std::optional(pref + length(60)) : std::nullopt};
    };
    const auto within = [](double size, const SizeRange& bounds) {
        return std::isfinite(size) && bounds.min <= size && size <= bounds.max.value_or(kInfinity);
    };
    for (int round = 0; round < 300; ++round) {
        Items items;
        for (auto count = pick(9); count > 0; --count) {
            items.push_back(
                item(std::to_string(count), range(), range(), {length(3), length(3), length(3), 1 + pick(3)}));
        }
        const double width = length(900);
        const double height = length(600);
        // The casts rely on the enumerators being numbered from 0 without holes: four alignments,
        // four justifications and two directions.
        const StackParams stack{length(20),
                                length(30),
                                StackAlign(pick(4)),
                                StackJustify(pick(4)),
                                pick(2) == 0 ? Hide : Report,
                                StackDirection(pick(2))};
        // The minimum column width starts at 1 because zero is refused as an error.
        const GridParams grid{{}, 1 + length(200), length(99), {}, stack.gap, stack.padding, stack.overflow};
        for (const auto& layout : {solve_stack(items, width, height, stack), solve_grid(items, width, height, grid),
                                   solve_flow(items, width, height, stack.gap, stack.padding, stack.overflow)}) {
            // Each item is either placed or hidden, so none may vanish or be counted twice.
            ASSERT_EQ(layout.value().rects.size() + layout->hidden.size(), items.size());
            for (const auto& [id, rect] : layout->rects) {
                const LayoutItem& placed = *std::ranges::find(items, id, &LayoutItem::id);
                // Positions are checked against the padding alone, with no upper bound, since
                // reported overflow may run past the container. Sizes must stay within the item's
                // own range.
                ASSERT_TRUE(within(rect.x, {stack.padding}) && within(rect.y, {stack.padding}) &&
                            within(rect.width, placed.sizes(Axis::Horizontal)) &&
                            within(rect.height, placed.sizes(Axis::Vertical)))
                    << layout->mode << " round " << round;
            }
        }
    }
}

}  // namespace
}  // namespace kestro::responsive
