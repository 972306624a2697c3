/*
 * Checks the tab strip from its model up to what is painted. Most tests build a strip from a
 * string with one letter per tab and read the order back as a string, so a whole layout fits in
 * one comparison. Changes return or emit short event texts such as "move:e:2", and misuse is
 * caught through its message. The layout tests work in pixels, the sync tests pass tabs between a
 * strip and a docking group, and the panel tests inspect recorded draw calls.
 */
#include "kestro/gui/tabs/tab_bar.hpp"

#include <gtest/gtest.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/gui/docking/tree.hpp"
#include "kestro/gui/tabs/demo.hpp"
#include "kestro/gui/tabs/panel.hpp"
#include "kestro/testing/misuse_message.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::tabs {
namespace {

using test::misuse_message;
using Texts = std::vector<std::string>;

/// One tab for each letter; capitals are pinned.
TabBar strip_of(std::string_view letters, bool scroll_mode = false) {
    std::vector<Tab> tabs;
    for (const char letter : letters) {
        tabs.emplace_back(std::string(1, letter), "").pinned = is_ascii_upper(letter);
    }
    // With no active tab given, the first tab of the finished strip becomes active. Pinned tabs
    // are moved to the front, so that is "B" for "aBcD".
    return TabBar::from_tabs(std::move(tabs), std::nullopt, scroll_mode);
}

docking::TabGroup group_of(std::string_view letters, std::string active) {
    std::vector<docking::PanelSpec> panels;
    for (const char letter : letters) {
        panels.emplace_back(std::string(1, letter), "panel");
    }
    docking::TabGroup group(std::move(panels));
    group.active = std::move(active);
    return group;
}

// The ids are single letters, so the joined string shows their order without separators.
std::string letters(const Texts& ids) {
    return join(ids, "");
}

TEST(TabBar, RefusesMisuse) {
    TabBar bar = strip_of("ab");
    EXPECT_EQ(misuse_message([] { return Tab("", "t"); }), "tab_id must be a non-empty str");
    EXPECT_EQ(misuse_message([&] { return bar.add({"a", ""}, true); }), "duplicate tab id a");
    // An unknown id is misuse for these calls, while toggle_pin and close simply report that
    // nothing happened.
    EXPECT_EQ(misuse_message([&] { return bar.activate("x"); }), "no tab x");
    EXPECT_EQ(misuse_message([&] { return bar.close_others("x"); }), "no tab x");
    EXPECT_EQ(misuse_message([&] { return bar.close_to_the_right("x"); }), "no such tab");
    EXPECT_EQ(misuse_message([&] { return bar.begin_drag("x", 0); }), "no such tab");
}

TEST(TabBar, KeepsPinnedTabsInFrontAndReportsEachChangeOnce) {
    TabBar bar = strip_of("aBcD");
    EXPECT_EQ(letters(bar.ids()), "BDac");
    EXPECT_EQ(bar.active(), "B");
    Texts events;
    bar.on_event = [&](const std::string& event) { events.push_back(event); };

    bar.add({"e", ""}, false);
    // Moves are held inside the tab's own section. Unpinned "e" asks for 0 and gets 2, behind B
    // and D; pinned "B" asks for 9 and gets 1.
    bar.move_tab("e", 0);
    bar.move_tab("B", 9);
    // A newly pinned tab joins the end of the pinned section and an unpinned one the start of the
    // rest: DBeac becomes DBcea, then BcDea.
    bar.set_pinned("c", true);
    bar.toggle_pin("D");
    bar.set_dirty("a", true);
    // These calls change nothing, so they must return an empty result and add no event. "a"
    // already stands at index 4.
    EXPECT_FALSE(bar.set_dirty("a", true) || bar.set_pinned("c", true) || bar.move_tab("a", 4) || bar.toggle_pin("x"));
    EXPECT_EQ(letters(bar.ids()), "BcDea");
    // Moving and pinning leave the order of use alone, and a tab added without being activated
    // goes to its end.
    EXPECT_EQ(letters(bar.mru()), "BDace");
    EXPECT_EQ(events, (Texts{"add:e", "move:e:2", "move:B:1", "pin:c:true", "pin:D:false", "dirty:a:true"}));
}

TEST(TabBar, ClosingFallsBackOnTheLastUsedTabAndHonoursVetoes) {
    TabBar bar = strip_of("Abcdef");
    bar.activate("f");
    // The order of use is now c, f, A, b, d, e, so closing "c" falls back on "f" and not on its
    // neighbour.
    bar.activate("c");
    EXPECT_TRUE(bar.close("c"));
    EXPECT_EQ(bar.active(), "f");

    Tab fixed("g", "");
    fixed.closable = false;
    bar.add(fixed, false);
    bar.close_guard = [](const Tab& tab) { return tab.id != "e"; };
    // To the right of "d" stand e, f and g. The guard refuses "e", and "g" is not closable; both
    // are reported as refused and only "f" goes.
    const CloseOutcome right = bar.close_to_the_right("d");
    EXPECT_EQ(letters(right.closed), "f");
    EXPECT_EQ(letters(right.refused), "eg");
    // Closing the others spares the pinned "A". close_all(true) spares it too, while
    // close_all(false) takes it.
    EXPECT_EQ(letters(bar.close_others("d").closed), "b");
    EXPECT_EQ(letters(bar.close_all(true).closed), "d");
    EXPECT_EQ(letters(bar.close_all(false).closed), "A");
}

TEST(TabBar, HooksMayChangeTheStrip) {
    TabBar bar = strip_of("abc");
    Texts events;
    bar.on_event = [&](const std::string& event) {
        events.push_back(event);
        // Closes "b" while close_all is still working through its list. That nested close emits no
        // event and is not credited to close_all, which must cope with finding "b" gone. At the
        // second event "b" no longer exists, and closing it does nothing.
        bar.close("b");
    };
    EXPECT_EQ(letters(bar.close_all(false).closed), "ac");
    EXPECT_EQ(events, (Texts{"close:a", "close:c"}));
    EXPECT_FALSE(bar.active());

    bar = strip_of("ab");
    bar.close_guard = [&](const Tab& tab) {
        // The guard removes itself first, so the nested close is not put to it again.
        bar.close_guard = nullptr;
        return bar.close(tab.id);
    };
    // The nested close has already taken "a" when the guard agrees, so the outer close has nothing
    // left to close and returns false.
    EXPECT_FALSE(bar.close("a"));
    EXPECT_EQ(letters(bar.ids()), "b");
}

TEST(TabBar, TheWalkReordersOnlyWhenCtrlIsReleased) {
    TabBar bar = strip_of("abc");
    EXPECT_EQ(bar.mru_walk(false), "activate:b");
    EXPECT_EQ(bar.mru_walk(false), "activate:c");
    // Releasing Shift does not end the walk, and the order of use stays as it was although two
    // tabs have been active.
    EXPECT_FALSE(bar.key_release("Shift_L"));
    EXPECT_EQ(letters(bar.mru()), "abc");
    // Only the tab the walk ended on moves to the front; "b", passed on the way, keeps its place
    // behind "a".
    EXPECT_EQ(bar.key_release("Control_L"), "mru-commit:c");
    EXPECT_EQ(letters(bar.mru()), "cab");
    // There is nothing to commit once the walk is over, and a single tab has nowhere to walk to.
    EXPECT_FALSE(bar.commit_mru() || strip_of("a").mru_walk(false));
}

TEST(TabBar, AnswersKeysOnlyWithCtrl) {
    // Each case starts on "a" of three tabs. Digits past the last tab pick the last one, steps
    // wrap round the ends, and ISO_Left_Tab goes backwards even without the shift flag because it
    // is the key name X11 gives to Shift+Tab.
    const struct {
        std::string_view key;
        bool shift;
        std::string_view result;
    } cases[] = {
        {"W", false, "close-key"},       {"2", false, "activate:b"},
        {"5", false, "activate:c"},      {"9", false, "activate:c"},
        {"0", false, "nothing"},         {"Tab", false, "activate:b"},
        {"Tab", true, "activate:c"},     {"ISO_Left_Tab", false, "activate:c"},
        {"PageUp", false, "activate:c"}, {"Page_Down", false, "activate:b"},
    };
    for (const auto& [key, shift, result] : cases) {
        EXPECT_EQ(strip_of("abc").handle_key(key, true, shift).value_or("nothing"), result) << key;
        // The same keys do nothing without Ctrl or on a strip without tabs.
        EXPECT_FALSE(strip_of("abc").handle_key(key, false, shift) || TabBar().handle_key(key, true, shift)) << key;
    }
}

TEST(TabBar, ADragMovesTheTabOnlyPastTheThreshold) {
    TabBar bar = strip_of("Abcde");
    const TabLayout strip = bar.layout(1000, true);
    bar.begin_drag("b", 190);
    // The drop slot follows the pointer from the start: c spans 146 to 238, so 195 is past its
    // middle at 192. The drag has covered only 5 pixels, though, so ending it moves nothing.
    EXPECT_EQ(bar.drag_move(195, strip), 3U);
    EXPECT_FALSE(bar.end_drag());
    bar.begin_drag("b", 60);
    // An unpinned tab cannot be dropped before the pinned "A", so the slot stops at 1.
    EXPECT_EQ(bar.drag_move(0, strip), 1U);
    EXPECT_EQ(bar.drag_move(300, strip), 4U);
    // Slot 4 is counted with "b" still in the strip. Taking it out shifts the later tabs down by
    // one, so it lands at index 3.
    EXPECT_EQ(bar.end_drag(), "move:b:3");
    bar.begin_drag("A", 0);
    // A pinned tab is held back likewise, by the end of the pinned section.
    EXPECT_EQ(bar.drag_move(900, strip), 1U);
    EXPECT_TRUE(bar.cancel_drag());
    EXPECT_FALSE(bar.drag_move(0, strip));
}

TEST(TabLayout, TabsShrinkBeforeTheyOverflow) {
    // Title width goes by characters, not bytes: ten two-byte letters take the same 124 pixels as
    // ten x's below, and the badge adds 23. Thirty x's would need 268 but are cut off at 196.
    EXPECT_EQ(Tab("a", "éééééééééé").with_badge("12").strip_width(), 147);
    EXPECT_EQ(Tab("a", std::string(30, 'x')).strip_width(), 196);
    TabBar bar = TabBar::from_tabs({{"a", std::string(15, 'x')}, {"b", std::string(10, 'x')}});
    EXPECT_EQ(bar.layout(400, true).rects.at("b"), (RectF{163, 0, 124, 38}));
    // The tabs want 160 + 3 + 124 = 287 pixels, 27 too many. Each gives way in proportion to what
    // it has above 92: a gives 27 * 68 / 100 = 18.36 and ends at 141.64, so after the gap of 3 b
    // starts at 144.64.
    const TabLayout shrunk = bar.layout(260, true);
    EXPECT_DOUBLE_EQ(shrunk.rects.at("b").x, 144.64);
    EXPECT_DOUBLE_EQ(shrunk.rects.at("b").right(), 260);
    EXPECT_FALSE(shrunk.menu_button);
    // A width that is not a number must still give finite tabs instead of spreading through the
    // sums.
    EXPECT_EQ(bar.layout(kNaN, true).rects.at("a").width, 41);
}

TEST(TabLayout, TheMenuWindowFollowsTheActiveTab) {
    TabBar bar = strip_of("ABcdefghijkl");
    bar.activate("h");
    // The window moves just far enough to show "h" as its last tab. The menu button and a gap
    // leave 561 pixels; the two pinned tabs take 102 with their gaps, and four tabs share the
    // rest: (459 - 3 * 3) / 4 = 112.5.
    const TabLayout strip = bar.layout_revealing(600);
    EXPECT_EQ(letters(strip.visible), "ABefgh");
    EXPECT_EQ(letters(strip.overflow), "cdijkl");
    EXPECT_EQ(strip.rects.at("f"), (RectF{217.5, 0, 112.5, 38}));
    EXPECT_EQ(strip.menu_button, (RectF{564, 0, 36, 38}));
    bar.activate("d");
    EXPECT_EQ(letters(bar.layout_revealing(600).visible), "ABdefg");
    // In menu mode the scroll counts tabs, and the fraction is dropped: 2.9 moves the window from
    // d to f. The active "d" is not pulled back into view, so a manual scroll holds.
    EXPECT_EQ(bar.scroll_by(2.9), "scroll:2.9");
    EXPECT_EQ(letters(bar.layout_revealing(600).visible), "ABfghi");
    // Huge steps stop at the ends of the strip, and first_index counts from the first unpinned
    // tab.
    bar.scroll_by(1e12);
    EXPECT_EQ(letters(bar.layout_revealing(600).visible), "ABijkl");
    bar.scroll_by(-1e12);
    EXPECT_EQ(bar.first_index(), 0U);
    // Pinned tabs stay visible even where they do not fit.
    EXPECT_EQ(letters(strip_of("ABC").layout_revealing(80).visible), "ABC");
}

TEST(TabLayout, ScrollingStopsAtTheEndAndRevealsByPixels) {
    TabBar bar = strip_of("abcdefghij", true);
    bar.scroll_by(900);
    const TabLayout strip = bar.layout(300, true);
    // Ten tabs of 92 with nine gaps of 3 make 947 pixels, and the buttons leave 199 of the 300 for
    // tabs, so the scroll stops at 748. "h" ends at 757 and counts as visible with its last 9
    // pixels.
    EXPECT_EQ(bar.scroll_px(), 947 - 199);
    EXPECT_EQ(letters(strip.visible), "hij");
    EXPECT_EQ(strip.scroll_right, (RectF{233, 0, 28, 38}));
    bar.activate("c");
    // "c" starts at 2 * 95 = 190, and revealing it keeps the gap of 3 before it. The scroll has
    // already moved without another layout.
    EXPECT_EQ(bar.scroll_px(), 187);
    EXPECT_FALSE(bar.set_overflow_mode(true));
    EXPECT_EQ(bar.set_overflow_mode(false), "mode:menu");
    // On the change to menu mode the pixel offset becomes a tab index, here that of "c".
    EXPECT_EQ(bar.first_index(), 2U);
}

TEST(TabSync, TheStripAndItsGroupFollowEachOther) {
    // "a" is marked dirty and "c" pinned, which puts it first. The order of use starts with the
    // group's active tab and goes on in strip order.
    TabBar bar = TabBar::from_group(group_of("abc", "b"), {"a"}, {"c"}, false);
    EXPECT_EQ(letters(bar.ids()), "cab");
    EXPECT_EQ(letters(bar.mru()), "bca");
    docking::TabGroup group = group_of("dac", "a");
    group.panels[1].title = "renamed";
    EXPECT_EQ(bar.sync_from_group(group), "sync:tab-group");
    // Tabs that stay keep the strip's order, not the group's, and the new "d" goes to the end. The
    // title comes from the group, while the dirty mark, which is the strip's own, survives.
    EXPECT_EQ(letters(bar.ids()), "cad");
    EXPECT_TRUE(bar.active_tab()->dirty && bar.active_tab()->title == "renamed");

    group = group_of("abc", "b");
    // The group takes over the strip's order and active tab and loses "b". It has no panel for
    // "d", so none appears.
    EXPECT_TRUE(bar.sync_to_group(group));
    EXPECT_EQ(letters(group.panel_ids()), "ca");
    EXPECT_EQ(group.active, "a");
    // A second sync finds nothing to change, and a strip that shares no panel with the group must
    // not empty it.
    EXPECT_FALSE(bar.sync_to_group(group) || strip_of("xy").sync_to_group(group));
    EXPECT_EQ(group.panels.size(), 2U);
}

TEST(TabSync, AWalkGoesOnWithoutTheTabsThatLeft) {
    const struct {
        std::string_view remaining;
        // The walk has reached "b" when the group changes. It goes on from there even though the
        // sync activates another tab, and if "b" itself has left, the next tab in the walk takes
        // its turn. With none of the old tabs left, it starts afresh from "x".
        std::string_view next;
    } cases[] = {{"abd", "activate:d"}, {"acd", "activate:c"}, {"bcd", "activate:c"}, {"xy", "activate:y"}};
    for (const auto& [remaining, next] : cases) {
        TabBar bar = strip_of("abcd");
        bar.mru_walk(false);
        bar.sync_from_group(group_of(remaining, std::string(1, remaining[0])));
        EXPECT_EQ(bar.mru_walk(false), next) << remaining;
    }
}

TEST(TabPanel, DrawsTheStripTheBodyAndASummary) {
    test::RecordingPainter painter;
    tabs_page(painter, {}, {0, 0, 620, 300});
    const Texts texts = painter.texts();
    EXPECT_EQ(
        Texts(texts.begin() + 2, texts.begin() + 10),
        (Texts{"[...", "[...", "* tabs.py", "theme.py", "options.py", "* core.py", ">>24", "tabs.py - tab 3 of 30"}));
    EXPECT_EQ(texts.back(), "30 tabs, 2 pinned, 4 dirty, 24 in overflow");
    EXPECT_EQ(painter.calls.back().box.y, 58 + 52 + 82);

    TabBar empty = demo_tab_titles(0, false);
    draw_tab_bar(painter, {}, {0, 0, 620, 300}, "", "", empty);
    EXPECT_TRUE(painter.find_text("(no tabs)"));
    // The sample normally opens on its third tab; with only two it has to settle for one that
    // exists.
    EXPECT_EQ(demo_tab_titles(2, false).active(), "tab-01");
    EXPECT_EQ(demo_tab_titles(50, false).tabs().back().body[0], "notes.txt - tab 30 of 50");
    // No output is checked here: the page just has to get through an empty, a tiny and a huge
    // area.
    for (const int size : {0, 20, 1'000'000}) {
        tabs_page(painter, {}, {0, 0, size, size});
    }
}

TEST(TabPanel, ScrolledTabsStayInsideTheCard) {
    test::RecordingPainter painter;
    TabBar bar = demo_tab_titles(30, true);
    bar.scroll_by(260);
    draw_tab_bar(painter, {}, {0, 0, 560, 300}, "", "", bar);
    // The scroll leaves tabs cut by the edge of the strip, so every recorded box is checked
    // against both sides of the card.
    for (const test::DrawCall& call : painter.calls) {
        EXPECT_TRUE(call.box.x >= 0 && call.box.right() <= 560) << call;
    }
}

}  // namespace
}  // namespace kestro::tabs
