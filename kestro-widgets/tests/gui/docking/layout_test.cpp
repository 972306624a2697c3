/*
 * Exercises the docking model without a window: trees of splits and tab groups, plus floating
 * groups, are built, changed and turned into rectangles. Operations that can fail at run time
 * return a Result whose error text is compared through error_of, while a broken precondition is
 * caught by misuse_message. The shape helper writes the tree as a short string, so one comparison
 * checks order and nesting. Ratios and geometry are linked: a divider drag in pixels needs an
 * earlier layout call to supply the size it is measured against.
 */
#include "kestro/gui/docking/layout.hpp"

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/gui/docking/demo.hpp"
#include "kestro/gui/docking/panel.hpp"
#include "kestro/testing/misuse_message.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::docking {
namespace {

using enum DockPlacement;
using enum SplitOrientation;
using test::misuse_message;

TabGroup group(const std::string& id, double min_width = 140, double min_height = 90) {
    return TabGroup({PanelSpec(id, id).min_size(min_width, min_height)});
}

DockLayout side_by_side(double first_min = 140, double second_min = 140) {
    return DockLayout(DockSplit(H, group("a", first_min), group("b", second_min), 0.5));
}

/// "H(a+b V(c d))"
std::string shape(const DockNode& node) {
    if (const DockSplit* split = node.as_split()) {
        return (split->orientation == H ? "H(" : "V(") + shape(split->first) + " " + shape(split->second) + ")";
    }
    return join(node.as_group()->panel_ids(), "+");
}

template <typename T>
std::string error_of(const Result<T>& result) {
    // Success gives a fixed text, so an operation that wrongly succeeds shows up as a readable
    // mismatch.
    return result ? "no error" : result.error();
}

void expect_near(const RectF& actual, const RectF& expected) {
    // Walks the four members through member pointers; the tolerance absorbs rounding from
    // multiplying lengths by ratios.
    for (const auto field : {&RectF::x, &RectF::y, &RectF::width, &RectF::height}) {
        EXPECT_NEAR(actual.*field, expected.*field, 1e-9);
    }
}

TEST(DockModel, RefusesUnsoundParts) {
    EXPECT_EQ(misuse_message([] { return PanelSpec("", "t"); }), "panel_id must be a non-empty str");
    EXPECT_EQ(misuse_message([] { return group("a", kNaN); }), "panel minimum sizes must be > 0");
    EXPECT_EQ(misuse_message([] { return TabGroup(std::vector<PanelSpec>()); }), "a tab group needs >= 1 panel");
    EXPECT_EQ(misuse_message([] { return DockSplit(H, group("a"), group("b"), 1); }), "ratio must be in (0, 1)");
    EXPECT_EQ(misuse_message([] { return FloatingGroup(group("a"), 0, 0, 1, 0); }), "float size must be > 0");
    EXPECT_EQ(misuse_message([] { return DockLayout(DockSplit(H, group("a"), group("a"), 0.5)); }),
              R"(invalid dock layout: "duplicate panel ids [\"a\", \"a\"]")");

    DockLayout layout = side_by_side();
    // Writing through the returned pointer bypasses the checks, so the next operation, on a
    // different group, has to notice the broken active panel and report it.
    layout.group_of("b")->active = "z";
    EXPECT_EQ(error_of(layout.close_panel("a")), "group " + layout.group_of("b")->id + " active \"z\" missing");
}

TEST(DockModel, MinimumSizesAddUpThroughTheTree) {
    TabGroup tabs({PanelSpec("a", ""), PanelSpec("b", "").min_size(260, 160)});
    EXPECT_EQ(tabs.min_size(), (DockSize{260, 190}));
    // Along the split axis the minimums add up with the 6 wide divider, 190 + 6 + 190 = 386;
    // across it the larger one counts.
    EXPECT_EQ(DockNode(DockSplit(V, tabs, tabs, 0.5)).min_size(), (DockSize{260, 386}));
    tabs.collapsed = true;
    tabs.collapsed_axis = H;
    // Collapsing replaces the minimum along the collapsed axis by 34 and also lowers the other
    // one, from 190 to 120 here and from 260 to 200 below.
    EXPECT_EQ(tabs.min_size(), (DockSize{34, 120}));
    tabs.collapsed_axis = V;
    EXPECT_EQ(tabs.min_size(), (DockSize{200, 34}));
    EXPECT_EQ(demo_dock_layout().min_size(), (DockSize{592, 306}));
}

TEST(DockOperations, ANewGroupGetsItsShareOnTheSideAskedFor) {
    const struct {
        DockPlacement placement;
        std::string_view tree;
        double ratio;
    } cases[] = {
        {Left, "H(a H(x b))", 0.25},
        {Right, "H(a H(b x))", 0.75},
        {Top, "H(a V(x b))", 0.25},
        {Bottom, "H(a V(b x))", 0.75},
    };
    for (const auto& [placement, tree, ratio] : cases) {
        DockLayout layout = side_by_side();
        const std::string target_group = layout.group_of("b")->id;
        EXPECT_EQ(layout.add_panel({"x", "X"}, "b", placement, 0.25), "x");
        EXPECT_EQ(shape(*layout.root), tree);
        // The argument is the new panel's share, but a split stores the share of its first child.
        // Right and Bottom put the new panel second, so 0.25 is stored as 1 - 0.25 = 0.75.
        EXPECT_EQ(layout.root->as_split()->second.as_split()->ratio, ratio);
        // Splitting must keep the target group's id, since callers hold on to it.
        EXPECT_EQ(layout.group(target_group), layout.group_of("b"));
    }
}

TEST(DockOperations, PanelsMoveFloatAndComeBack) {
    DockLayout layout;
    // The first panel becomes the root, so neither the unknown target nor the ratio of 1.5 is
    // looked at.
    ASSERT_TRUE(layout.add_panel({"a", ""}, "ghost", Right, 1.5));
    ASSERT_TRUE(layout.add_panel({"b", ""}, "ghost", Center));
    ASSERT_TRUE(layout.add_panel({"c", ""}, "a", Center));
    ASSERT_TRUE(layout.activate_panel("b"));
    ASSERT_TRUE(layout.move_panel("b", "c", Top));
    EXPECT_EQ(shape(*layout.root), "V(b a+c)");
    // The active panel b has left this group, so another member had to take over.
    EXPECT_EQ(layout.group_of("c")->active, "a");

    const auto float_id = layout.float_panel("b", 1, 2, 300, 200);
    EXPECT_EQ(shape(*layout.root), "a+c");
    // A panel that already floats keeps its group, and the new position and zero size are ignored
    // instead of being rejected.
    EXPECT_EQ(layout.float_panel("b", 9, 9, 0, 0), float_id);
    ASSERT_TRUE(layout.move_panel("a", "b", Center));
    EXPECT_EQ(layout.panel_ids(), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(layout.floating_of("b")->group.active, "a");

    ASSERT_TRUE(layout.close_panel("c"));
    // Closing c emptied the docked tree while a and b still float, so Center has no docked group
    // to join.
    EXPECT_EQ(error_of(layout.add_panel({"x", ""}, std::nullopt, Center)), "no dock target None");
    EXPECT_EQ(error_of(layout.add_panel({"x", ""}, "c", Center)), "no dock target Some(\"c\")");
    // With no docked tree, a becomes the root; the floating target b and the ratio of 7 play no
    // part.
    ASSERT_TRUE(layout.dock_back("a", "b", Left, 7));
    // The target is the panel being docked itself, so it lands beside the existing root instead.
    ASSERT_TRUE(layout.dock_back("b", "b", Right));
    EXPECT_EQ(shape(*layout.root), "H(a b)");
    EXPECT_TRUE(layout.floating.empty());
}

TEST(DockOperations, AFailureChangesNothing) {
    DockLayout layout = demo_dock_layout();
    ASSERT_TRUE(layout.float_panel("search", 0, 0, 100, 100));
    ASSERT_TRUE(layout.float_panel("output", 0, 0, 100, 100));
    // The JSON text serves as a snapshot; comparing it at the end proves that none of the refused
    // calls left a partial change.
    const std::string before = layout.to_json();
    const std::string floats = "cannot split a floating group; dock it back first";
    const std::string ratio = "ratio must be in (0, 1)";

    EXPECT_EQ(error_of(layout.add_panel({"search", ""}, "explorer", Left)), "duplicate panel id \"search\"");
    EXPECT_EQ(error_of(layout.add_panel({"x", ""}, "search", Top)), floats);
    EXPECT_EQ(error_of(layout.move_panel("explorer", "search", Left)), floats);
    EXPECT_EQ(error_of(layout.dock_back("output", "search", Left)), floats);
    // The ratio is positive, but placing the panel on the right stores 1 - 1e-20, which rounds to
    // exactly 1 and falls outside the open range.
    EXPECT_EQ(error_of(layout.move_panel("explorer", "terminal", Right, 1e-20)), ratio);
    EXPECT_EQ(error_of(layout.dock_back("search", "terminal", Left, kNaN)), ratio);
    EXPECT_EQ(error_of(layout.set_ratio(layout.root->as_split()->id, kNaN)), ratio);
    EXPECT_EQ(error_of(layout.move_panel("explorer", "ghost", Left)), "no panel \"ghost\"");
    EXPECT_EQ(error_of(layout.toggle_collapsed("ghost")), "no panel \"ghost\"");
    EXPECT_EQ(error_of(layout.dock_back("explorer", "terminal", Left)), "panel \"explorer\" is not floating");
    EXPECT_EQ(error_of(layout.drag_split("s", 1)), "no split \"s\"");
    EXPECT_EQ(error_of(DockLayout().set_ratio("s", 0.5)), "no split");
    EXPECT_EQ(misuse_message([&] { return layout.float_panel("explorer", 0, 0, 0, 1); }), "float size must be > 0");
    EXPECT_EQ(layout.to_json(), before);
}

TEST(DockOperations, OnlyACollapsibleChildOfASplitCollapses) {
    // A group that is itself the root has no split to give it a collapse axis; the answer is
    // false, not an error.
    EXPECT_EQ(DockLayout(group("a")).set_collapsed("a", true), false);
    DockLayout layout = demo_dock_layout();
    // One panel that may not collapse holds back its whole group, including search.
    layout.group_of("explorer")->panels[0].collapsible = false;
    EXPECT_EQ(layout.set_collapsed("search", true), false);
    EXPECT_EQ(layout.toggle_collapsed("terminal"), true);
    EXPECT_EQ(layout.group_of("terminal")->collapsed_axis, V);
    EXPECT_EQ(layout.layout(0, 0, 1000, 600).panels.at("output"), (RectF{0, 566, 1000, 34}));
    // The divider next to a collapsed group does not move, so the drag returns the stored ratio,
    // which expanding will use again.
    EXPECT_EQ(layout.drag_split(layout.root->as_split()->id, -100), 0.74);
    EXPECT_EQ(layout.toggle_collapsed("terminal"), true);
    EXPECT_FALSE(layout.is_collapsed("terminal") || layout.group_of("terminal")->collapsed_axis);
}

TEST(DockOperations, DividersStopAtTheMinimumSizes) {
    DockLayout layout = side_by_side(150, 200);
    const std::string id = layout.root->as_split()->id;
    // Before the first layout the split has no known length, so the call succeeds but carries no
    // ratio.
    EXPECT_FALSE(layout.drag_split(id, 100)->has_value());
    layout.layout(0, 0, 1006, 300);
    // The divider takes 6 of 1006, leaving 1000, so 100 pixels move the ratio from 0.5 to 0.6.
    EXPECT_EQ(layout.drag_split(id, 100), 0.6);
    layout.layout(0, 0, 400, 300);
    // Of the 394 usable pixels the second group needs 200, which caps the first one's share at
    // about 0.492.
    EXPECT_EQ(layout.set_ratio(id, 0.9), 1 - 200.0 / 394);
    layout.layout(0, 0, 300, 300);
    // The minimums need 350 but only 294 are left, so they no longer limit the ratio and just the
    // lower bound of 0.02 applies.
    EXPECT_EQ(layout.set_ratio(id, 0.001), 0.02);
}

TEST(DockGeometry, DividesByRatioAndSharesAShortfall) {
    DockLayout layout = demo_dock_layout();
    const DockGeometry geometry = layout.layout(0, 0, 1000, 600);
    // The height without the divider is 594, and 0.74 of it is 439.56; likewise 0.21 of 994 is
    // 208.74.
    expect_near(geometry.panels.at("search"), {0, 0, 208.74, 439.56});
    expect_near(geometry.panels.at("editor-main"), {214.74, 0, 529.8968, 439.56});
    expect_near(geometry.panels.at("inspector"), {750.6368, 0, 249.3632, 439.56});
    expect_near(geometry.panels.at("output"), {0, 445.56, 1000, 154.44});
    expect_near(geometry.splitters.at(layout.root->as_split()->id), {0, 439.56, 1000, 6});
    expect_near(layout.layout(0, 0, 592, 306).panels.at("editor-main"), {156, 0, 260, 190});
    // The minimums 200 and 150 compete for 300, so each group shrinks in proportion to its minimum
    // and a gets about 171.4.
    expect_near(side_by_side(200, 150).layout(0, 0, 306, 50).panels.at("a"), {0, 0, 200 * 300 / 350.0, 50});
    // A container narrower than the divider, or with negative height, yields zero sizes and never
    // negative ones; b still starts after the full divider.
    expect_near(side_by_side().layout(0, 0, 4, -1).panels.at("b"), {6, 0, 0, 0});
}

TEST(DockGeometry, PullsFloatingGroupsIntoTheContainer) {
    DockLayout layout(std::nullopt, {FloatingGroup(group("a"), -20, 500, 300, 200)});
    // The width shrinks from 300 to 250, x moves up to the left edge at 5, and y moves back to 7 +
    // 400 - 200 = 207 so that the bottom edge fits.
    EXPECT_EQ(layout.layout(5, 7, 250, 400).floats.at(layout.floating[0].id), (RectF{5, 207, 250, 200}));
    EXPECT_EQ(layout.layout(0, 0, 10, 10).panels.at("a"), (RectF{0, 0, 80, 60}));
    // Sizes stop shrinking at 80 by 60 even if the container is smaller, and layout writes the
    // reduced size back into the floating group.
    EXPECT_EQ(layout.floating[0].width, 80);
}

TEST(DockPage, DrawsEachGroupWithItsTextInside) {
    test::RecordingPainter painter;
    docking_page(painter, {}, {0, 0, 800, 500});
    ASSERT_TRUE(painter.find_text("main.py | docking.py"));
    EXPECT_EQ(painter.find_text("main.py | docking.py")->box, (Rect{182, 71, 0, 0}));
    EXPECT_TRUE(painter.find_text("host = DockHost"));
    EXPECT_FALSE(painter.find_text("# host forwards"));

    DockLayout layout = demo_dock_layout();
    ASSERT_TRUE(layout.set_collapsed("terminal", true));
    // Drop the calls of the first drawing, or the searches below would still find its text.
    painter.calls.clear();
    draw_dock_page(painter, {}, {0, 0, 800, 500}, "", "", layout);
    EXPECT_TRUE(painter.find_text("Terminal | Problems | Output"));
    EXPECT_FALSE(painter.find_text("dock layout:"));

    // Nothing is compared here: the drawing code only has to get through empty, tiny and huge
    // areas.
    for (const int size : {0, 20, 1'000'000}) {
        docking_page(painter, {}, {0, 0, size, size});
    }
}

}  // namespace
}  // namespace kestro::docking
