/*
 * Pins down how a container size picks a breakpoint, how that breakpoint picks a variant, and how
 * the variant turns items into rectangles. The stateful path goes through ResponsiveSpec::create
 * and resolve, which remembers the last breakpoint and size; layout_at runs the same choice
 * without memory. Most checks compare exact error texts through verdict, so the wording and the
 * order of the validation steps are part of what is tested. The last tests draw the demo scenarios
 * into a recording painter and inspect the recorded calls.
 */
#include "kestro/gui/responsive/spec.hpp"

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/gui/responsive/demo.hpp"
#include "kestro/gui/responsive/panel.hpp"
#include "kestro/testing/misuse_message.hpp"
#include "kestro/testing/recording_painter.hpp"

#include "support.hpp"

namespace kestro::responsive {
namespace {

using enum OverflowPolicy;

const Items kItems{item("a", {0, 10}), item("b", {0, 10}), item("c", {0, 10})};
const LayoutVariant kFlow{"flow"};

// Several inputs carry two faults, which fixes the order of the checks: the empty name is reported
// before the minimum of -1, and the duplicate name before the overlap of the same two entries.
TEST(Breakpoints, AreCheckedAndSorted) {
    EXPECT_EQ(verdict(Breakpoint::create("", -1, {})), "breakpoint name must be a string");
    EXPECT_EQ(verdict(Breakpoint::create("a", 0, -1)), "max_width must be a non-negative finite number, got -1");
    EXPECT_EQ(verdict(Breakpoint::create("a", 10, 5)), "breakpoint a: max < min");
    // Both ends belong to the breakpoint, so 5 to 5 is valid and covers one width.
    EXPECT_EQ(verdict(Breakpoint::create("a", 5, 5)), "ok");

    EXPECT_EQ(verdict(validate_breakpoints({})), "need at least one breakpoint");
    EXPECT_EQ(verdict(validate_breakpoints({{"a", 0}, {"a", 5}})), "duplicate breakpoint names");
    // With inclusive ends, width 500 would belong to both. Ending a at 499, as below, resolves it.
    EXPECT_EQ(verdict(validate_breakpoints({{"a", 0, 500}, {"b", 500}})), "breakpoints a and b overlap");
    // The entries are sorted by minimum before neighbours are compared, so the message names a
    // first although b was given first. A breakpoint without a maximum has no upper end and
    // reaches into its successor.
    EXPECT_EQ(verdict(validate_breakpoints({{"b", 600}, {"a", 0}})), "breakpoints a and b overlap");
    EXPECT_EQ(breakpoint_names(validate_breakpoints({{"b", 500}, {"a", 0, 499}}).value()), (Texts{"a", "b"}));

    EXPECT_EQ(verdict(ContainerQuery{500, 400, 300, 200}.validate()), "query width: max < min");
    EXPECT_EQ(verdict(ContainerQuery{5, 5, 300, {}, 2, 1}.validate()), "query aspect: max < min");
}

TEST(Spec, HoldsABreakpointWithinTheBandOfItsNeighbours) {
    // Hysteresis widens the current breakpoint at both ends, inclusively. With 16, md starting at
    // 768 holds down to 752 and lets go at 751.9, while sm ending at 767 holds up to 783. Only a
    // move to a direct neighbour is held back: with 999, going from xs to 768 still gives md at
    // once. Without hysteresis, 479.5 falls between two breakpoints and has none.
    const struct {
        double hysteresis, from, to;
        std::string_view expected;
    } cases[] = {
        {0, 768, 767, "sm"},    {0, 767, 768, "md"},   {0, 100, 479.5, "-"},   {16, 800, 752, "md"},
        {16, 800, 751.9, "sm"}, {16, 700, 783, "sm"},  {16, 700, 783.5, "md"}, {16, 100, 479.5, "xs"},
        {16, 1400, 1270, "xl"}, {999, 100, 768, "md"}, {999, 800, 100, "xs"},
    };
    for (const auto& [hysteresis, from, to, expected] : cases) {
        // A new spec for each case keeps the breakpoint remembered by one case out of the next.
        auto spec = ResponsiveSpec::create(kItems, {}, {}, Report, hysteresis).value();
        // This first call sets the breakpoint that the second one may hold on to.
        ASSERT_TRUE(spec.resolve(from, 100));
        EXPECT_EQ(spec.resolve(to, 100).value().value().breakpoint.value_or("-"), expected) << from << " to " << to;
    }
    EXPECT_EQ(verdict(ResponsiveSpec::create({}, {}, {}, Report, -1)),
              "hysteresis must be a non-negative finite number, got -1");
}

TEST(Spec, CachesOnlyTheSizeOfASuccessfulLayout) {
    // The md variant has a mode that does not exist, but create accepts it; the error appears once
    // a width selects md.
    auto spec = ResponsiveSpec::create(kItems, {{"xs", kFlow}, {"md", {"column"}}}).value();
    EXPECT_TRUE(spec.resolve(300, 100).value());
    EXPECT_EQ(verdict(spec.resolve(kNaN, 100)), "width must be a non-negative finite number, got NaN");
    // An empty optional means that the size is unchanged and the caller can keep its layout. The
    // NaN call in between was refused without disturbing the remembered size.
    EXPECT_FALSE(spec.resolve(300, 100).value());
    EXPECT_TRUE(spec.resolve(300, 101).value());
    EXPECT_EQ(verdict(spec.resolve(800, 101)), "mode must be one of stack|flow|grid");
    EXPECT_EQ(verdict(spec.resolve(800, 101)), "mode must be one of stack|flow|grid");
    // The same size was laid out before the failures at 800, yet it is computed again, because a
    // failed layout leaves no size to reuse.
    EXPECT_TRUE(spec.resolve(300, 101).value());
    EXPECT_EQ(spec.current_breakpoint(), "xs");
    // The three successful layouts count: 300x100, 300x101 and 300x101 again. Neither refused
    // sizes nor failed layouts do.
    EXPECT_EQ(spec.resolve_count(), 3U);
    EXPECT_EQ(spec.cache_hits(), 1U);
}

TEST(Variants, FallBackToTheNarrowerSideFirst) {
    // At 800 the breakpoint is md, and xs wins over lg because narrower variants are tried first;
    // only when there is none, as at 300, is a wider one taken. Width 1279.5 lies between two
    // breakpoints, so the narrower variant is used and no note is written.
    const struct {
        LayoutVariants variants;
        double width;
        std::string_view used;
        Texts notes;
    } cases[] = {
        {{{"xs", kFlow}, {"lg", kFlow}}, 800, "xs", {"no md variant; using xs"}},
        {{{"xs", kFlow}, {"lg", kFlow}}, 1400, "lg", {"no xl variant; using lg"}},
        {{{"xl", kFlow}, {"lg", kFlow}}, 300, "lg", {"no xs variant; using lg"}},
        {{{"sm", kFlow}, {"md", kFlow}}, 1279.5, "sm", {}},
        {{}, 800, "-", {"no variant defined; plain column stack"}},
    };
    for (const auto& [variants, width, used, notes] : cases) {
        const ResolvedLayout layout = ResponsiveSpec::layout_at(kItems, width, 100, variants).value();
        EXPECT_EQ(layout.variant.value_or("-"), used) << width;
        EXPECT_EQ(layout.mode, variants.empty() ? "stack-column" : "flow");
        EXPECT_EQ(layout.notes, notes);
    }
}

TEST(Variants, OrderAndHideItems) {
    const Items items{item("a", {60, 60}), item("b", {60, 60}), item("c", {60, 60}), item("d", {20, 20})};
    const LayoutVariant variant{.mode = "stack", .order = Texts{"d", "c", "b", "a"}, .hidden = {"c"}};
    // The explicit xl overrides what width 100 would select, and lg then stands in for it.
    const auto layout = ResponsiveSpec::layout_at(items, 100, 9, {{"lg", variant}}, default_breakpoints(), Hide, "xl");
    // After c is removed, d takes 0 to 20 and b, after a gap of 8, 28 to 88. Item a would end at
    // 88 + 8 + 60 = 156, beyond the width of 100, so the Hide policy drops it.
    EXPECT_EQ(layout.value().rects, (LayoutRects{{"d", {0, 0, 20, 9}}, {"b", {28, 0, 60, 9}}}));
    // The variant's own hidden ids come first, then those dropped for lack of room.
    EXPECT_EQ(layout->hidden, (Texts{"c", "a"}));
    EXPECT_EQ(layout->notes,
              (Texts{"hidden by overflow policy: a", "hidden by variant: c", "no xl variant; using lg"}));
}

TEST(Variants, RefuseWhatNamesNothing) {
    // The mode is checked first, then hidden ids, the order and the spans. An order must name
    // hidden items too, and a hidden item may keep its span. Spans are judged one at a time, id
    // before value, so a zero span on a known id is reported before a later unknown id.
    const std::pair<LayoutVariant, std::string_view> cases[] = {
        {{.mode = "Grid", .hidden = {"zz"}}, "mode must be one of stack|flow|grid"},
        {{.mode = "grid", .order = Texts{}, .hidden = {"zz"}}, "variant hides unknown id zz"},
        {{.mode = "grid", .order = Texts{"b", "a"}, .hidden = {"c"}}, "order must list every item id once"},
        {{.mode = "grid", .order = Texts{"a", "a", "b", "c"}}, "order must list every item id once"},
        {{.mode = "grid", .spans = {{"zz", 0}}}, "variant spans unknown id zz"},
        {{.mode = "grid", .spans = {{"a", 0}, {"zz", 2}}}, "span must be a positive integer"},
        {{.mode = "grid", .hidden = {"c"}, .spans = {{"c", 2}}}, "ok"},
    };
    for (const auto& [variant, expected] : cases) {
        EXPECT_EQ(verdict(ResponsiveSpec::layout_at(kItems, 100, 100, {{"xs", variant}})), expected);
    }
    // Width 9 needs only xs, but variant names are checked even when they are not selected.
    EXPECT_EQ(verdict(ResponsiveSpec::layout_at(kItems, 9, 9, {{"xs", kFlow}, {"tablet", kFlow}})),
              "unknown breakpoint tablet");
    EXPECT_EQ(verdict(ResponsiveSpec::layout_at(kItems, 9, 9, {}, default_breakpoints(), Report, "tv")),
              "unknown breakpoint tv");
}

TEST(ResponsiveDemo, LaysOutItsScenarios) {
    EXPECT_EQ(layout_summary(layout_scenario("wide").value()),
              "grid-3col bp=lg variant=lg 1080x360 content=1070x304 overflow=0,0 hidden=- clipped=-");
    // Two columns share 800 pixels with a gap of 10: (800 - 10) / 2 = 395, so the second starts at
    // 10 + 395 + 10 = 415. The sidebar stays at 260 inside its wider column.
    const LayoutRects medium{{"header", {10, 10, 800, 44}},   {"sidebar", {10, 64, 260, 120}},
                             {"main", {415, 64, 395, 120}},   {"card-a", {10, 194, 395, 64}},
                             {"card-b", {415, 194, 395, 64}}, {"footer", {10, 268, 800, 36}}};
    EXPECT_EQ(layout_scenario("medium").value().rects, medium);
    const LayoutRect footer = layout_scenario("narrow").value().rects.at("footer");
    // Position and height add up to 350, so the footer shrinks to end exactly there.
    EXPECT_NEAR(footer.y, 316.195, 0.001);
    EXPECT_NEAR(footer.height, 33.805, 0.001);
    // Scenario names are case-sensitive.
    EXPECT_FALSE(layout_scenario("Wide"));
}

TEST(ResponsiveDemo, PanelScalesTheWireframeToFit) {
    test::RecordingPainter painter;
    const PanelPalette palette;
    paint_responsive_panel(painter, palette, {0, 0, 430, 400}, "medium");
    EXPECT_TRUE(painter.find_text("hidden=card-c scale=0.50"));
    // At scale 0.50 with the wireframe starting at (10, 58), main at 415, 64 lands on 217.5 and
    // 90, and its size becomes 197.5 by 60. Fractions are cut off.
    const test::DrawCall main_area{test::Op::FillRect, {217, 90, 197, 60}, palette.selection.to_u32()};
    EXPECT_EQ(painter.calls_of(test::Op::FillRect).at(6), main_area);
    EXPECT_EQ(test::misuse_message([&] { paint_responsive_panel(painter, palette, {}, "Wide"); }),
              "scenario must be one of wide|medium|narrow");
    // Empty, tiny and huge areas have no expected drawing; the calls only have to return.
    for (const int size : {0, 20, 1'000'000}) {
        paint_responsive_panel(painter, palette, {0, 0, size, size}, "narrow");
        responsive_page(painter, palette, {0, 0, size, size});
    }
}

TEST(ResponsiveDemo, PageReportsTheOverflowBelowItsWireframes) {
    test::RecordingPainter painter;
    responsive_page(painter, {}, {0, 0, 1200, 260});
    // The report is the last thing drawn. The reference stays valid because nothing is painted
    // after it.
    const test::DrawCall& report = painter.calls.back();
    EXPECT_EQ(report.text,
              "260px overflow: stack-column bp=xs variant=xs 260x300 content=270x310 overflow=10,10 "
              "hidden=sidebar,card-c clipped=footer,main");
    for (const test::DrawCall& fill : painter.calls_of(test::Op::FillRect)) {
        // The text's y is its baseline, so subtracting the ascent gives its top edge, which the
        // wireframe fills must not cross. Fills starting at x 0 are exempt.
        EXPECT_TRUE(fill.box.x == 0 || fill.box.bottom() <= report.box.y - test::kFixedMetrics.ascent) << fill;
    }
}

}  // namespace
}  // namespace kestro::responsive
