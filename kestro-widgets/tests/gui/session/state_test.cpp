/*
 * Checks how a session is cleaned, read, migrated and captured. Stored JSON first goes through
 * migrate_session, which brings old versions to version 3, and then through
 * SessionState::from_json, which repairs single members but refuses any other version. The two
 * directions meet in the summary and the compact JSON that most tests compare. Scrubbing of extra
 * data and of the dock is tested on its own, and the last test draws the demo page.
 */
#include "kestro/gui/session/state.hpp"

#include <gtest/gtest.h>

#include "kestro/gui/docking/demo.hpp"
#include "kestro/gui/session/demo.hpp"
#include "kestro/gui/session/migration.hpp"
#include "kestro/gui/session/scrub.hpp"
#include "kestro/gui/tabs/tab_bar.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::session {
namespace {

using Ids = std::vector<std::string>;

// Input and expected outcome; the outcome is either a printed form or an error text, depending on
// the test.
struct Case {
    std::string_view json;
    std::string_view result;
};

Json json(std::string_view text) {
    return parse_session_json(text).value();
}

// Adds the members to an otherwise minimal version 3 document, so whatever a test leaves out takes
// its default.
SessionState read(const std::string& members, bool strip_paths = false) {
    return SessionState::from_json(json(R"({"version": 3, )" + members + "}"), strip_paths).value();
}

TEST(SessionRecords, CleanTexts) {
    // Control characters are removed and blanks trimmed at both ends, including U+3000. The tab
    // and U+007F are kept.
    EXPECT_EQ(sanitize_text(" \x01 a\tb\n\x7f/c\u3000", 99, false), "a\tb\x7f/c");
    // The limit counts characters, not bytes.
    EXPECT_EQ(sanitize_text("ééé", 2, false), "éé");
    EXPECT_EQ(sanitize_text("C:\\work\\a.txt", 99, true), "a.txt");
    // Trailing separators are ignored before the last path part is taken. The blank in front of
    // docs survives because it was not at the edge of the whole text.
    EXPECT_EQ(sanitize_text("/home/u/ docs//", 99, true), " docs");
    EXPECT_EQ(sanitize_text("/\\/", 99, true), "");
}

TEST(SessionRecords, WindowsTakeDefaultsAndStayInRange) {
    // Width is held to 200 through 7680, height to 150 through 4320, and positions to 10000 either
    // way. Fractions are cut toward zero, so -0.5 becomes 0, while an infinite number gives the
    // default. The short names w and h count only if the long one is absent: a width of the wrong
    // type hides a valid w. Flags must be real booleans.
    const Case cases[] = {
        {"[]", "980x640+80+60"},
        {R"({"x": 20000, "y": -3.9e9, "width": 100, "height": 10000})", "200x4320+10000+-10000"},
        {R"({"x": 80.9, "y": -0.5, "width": 1e12, "height": 1})", "7680x150+80+0"},
        {R"({"w": 1024, "h": 700, "x": 1e400, "maximized": 1})", "1024x700+80+60"},
        {R"({"width": "1024", "w": 1024, "maximized": true, "fullscreen": true})", "980x640+80+60 max full"},
    };
    for (const auto& [text, result] : cases) {
        EXPECT_EQ(WindowGeometry::from_json(json(text)).display(), result) << text;
    }
}

TEST(SessionRecords, TabsNeedAnId) {
    // A tab may be a bare id or an object. A title of the wrong type is replaced by the id, but a
    // blank title stays empty. An object with an empty id is a bad entry, whereas one that becomes
    // empty by cleaning gets the other message.
    const Case cases[] = {
        {R"("notes")", R"({"id":"notes","pinned":false,"title":"notes"})"},
        {R"({"id": " a ", "title": 7, "pinned": true})", R"({"id":"a","pinned":true,"title":"a"})"},
        {R"({"id": "a", "title": " "})", R"({"id":"a","pinned":false,"title":""})"},
        {R"({"id": "\n"})", "tab id must be non-empty"},
        {R"("")", "tab id must be non-empty"},
        {R"({"id": ""})", "bad tab entry"},
        {R"({"id": 1})", "bad tab entry"},
        {"1", "bad tab entry"},
    };
    for (const auto& [text, result] : cases) {
        const auto tab = SessionTab::from_json(json(text), false);
        EXPECT_EQ(tab ? to_compact_text(tab->to_json()) : tab.error(), result) << text;
    }
    // Ids are cut to 200 characters and titles to 120.
    EXPECT_EQ(SessionTab::create(std::string(300, 'i'), std::string(300, 't'), false).value(),
              (SessionTab{std::string(200, 'i'), std::string(120, 't')}));
}

TEST(SessionRecords, ViewsTakeDefaultsAndStayInRange) {
    // A bare number is an older shorthand for scroll_y. Scrolling is held to 0 through 1e7, and
    // infinity gives 0. Selection ends are capped at 1e9 and then put in order, so 5e9 to 10
    // becomes 10 to 1e9; a missing end equals the start. Cursor positions begin at 1, with lines
    // capped at 1e7 and columns at 1e6.
    const struct {
        std::string_view text;
        TabView view;
    } cases[] = {
        {"120.5", {.scroll_y = 120.5}},
        {"-3", {}},
        {R"({"scroll_x": 1e9, "scroll_y": 1e400, "selection": null, "cursor": 4})", {.scroll_x = 1e7}},
        {R"({"selection": {"start": 5e9, "end": 10}})", {.selection = Selection{10, 1'000'000'000}}},
        {R"({"selection": {"start": 5}})", {.selection = Selection{5, 5}}},
        {R"({"selection": {}, "cursor": {"line": 0}})", {.selection = Selection{0, 0}, .cursor = Cursor{1, 1}}},
        {R"({"cursor": {"line": 2e7, "column": 2e7}})", {.cursor = Cursor{10'000'000, 1'000'000}}},
    };
    for (const auto& [text, view] : cases) {
        EXPECT_EQ(TabView::from_json(json(text)), view) << text;
    }
}

TEST(SessionState, WritesEveryMemberOfTheDefaults) {
    // The save time is passed in, which keeps the text reproducible. Members come out in
    // alphabetical order, and absent values are written as null.
    const SessionState state = SessionState::defaults("notes");
    EXPECT_EQ(to_compact_text(state.to_json("2026-12-09T00:00:00Z")),
              R"({"app":"notes","dock":null,"extra":{},"saved_at":"2026-12-09T00:00:00Z","tabs":{"active_id":)"
              R"("welcome","mru":["welcome"],"open":[{"id":"welcome","pinned":true,"title":"Welcome"}]},"theme":null,)"
              R"("version":3,"views":{"welcome":{"cursor":null,"scroll_x":0,"scroll_y":0,"selection":null}},)"
              R"("window":{"fullscreen":false,"height":640,"maximized":false,"width":980,"x":80,"y":60}})");
    EXPECT_EQ(session_summary(state), "980x640+80+60 theme=legacy tabs=1 active=welcome scroll=0 sel=- dock=no");
}

TEST(SessionState, ReadsOnlyVersionThree) {
    // The version is compared as a number, so 3.0 passes and the text "3" does not. Everything
    // else in an accepted document may be missing.
    const Case cases[] = {
        {"[]", "session is not a JSON object"},
        {"{}", "expected version 3, got None (migrate first)"},
        {R"({"version": 2})", "expected version 3, got Some(Num(2.0)) (migrate first)"},
        {R"({"version": "3"})", R"(expected version 3, got Some(Str("3")) (migrate first))"},
        {R"({"version": 3.0})", "980x640+80+60 theme=legacy tabs=0 active=- scroll=0 sel=- dock=no"},
    };
    for (const auto& [text, result] : cases) {
        const auto state = SessionState::from_json(json(text), false);
        EXPECT_EQ(state ? session_summary(*state) : state.error(), result);
    }
}

TEST(SessionState, RepairsADamagedDocument) {
    // The 7 and the second a are dropped from the open tabs. The unknown active id gives way to
    // the first open tab, not to the most recently used one, which is c. The mru list loses its
    // unknown and repeated ids and gains b, the open tab it lacked.
    const SessionState state = read(R"("app": " \n", "theme": " Dracula ", "extra": [1], "dock": {"version": 2},
        "tabs": {"open": [7, "a", "a", "b", "c"], "active_id": "gone", "mru": ["c", 5, "x", "a", "c"]},
        "views": {" a": 1, "a": 2.5, " ": 3})");
    EXPECT_EQ(state.app, "veltrano");
    EXPECT_EQ(state.tab_ids(), (Ids{"a", "b", "c"}));
    EXPECT_EQ(state.active_id, "a");
    EXPECT_EQ(state.mru, (Ids{"c", "a", "b"}));
    // Both " a" and "a" clean to the same id, and the later value wins. The blank id has nothing
    // left to refer to.
    EXPECT_EQ(state.views, (TabViews{{"a", {.scroll_y = 2.5}}}));
    EXPECT_EQ(state.extra, json("{}"));
    // An unusable dock is dropped with a flag, so that a loader can warn about it while the rest
    // is kept.
    EXPECT_TRUE(state.dock_dropped);
    EXPECT_EQ(session_summary(state), "980x640+80+60 theme=dracula tabs=3 active=a scroll=2 sel=- dock=no");
    // Without an mru list the tabs keep their open order. Tabs may also be given as a plain array.
    EXPECT_EQ(read(R"("tabs": ["b", "a"])").mru, (Ids{"b", "a"}));
}

TEST(SessionState, KeepsTwoHundredTabsAndViews) {
    SessionState state(std::string(70, 'n'));
    // The ids 100 to 349 all have three digits, so the text order of the view map equals their
    // numeric order.
    for (int i = 100; i < 350; ++i) {
        // Each tab is added twice: duplicates must not use up the limit, so the 200 kept tabs run
        // from 100 to 299.
        state.open_tabs.insert(state.open_tabs.end(), 2, {.id = std::to_string(i)});
        state.views[std::to_string(i)] = {};
    }
    state = std::move(state).sanitize();
    EXPECT_EQ(state.app.size(), 64u);
    EXPECT_EQ(state.open_tabs.size(), 200u);
    EXPECT_EQ(state.mru.back(), "299");
    EXPECT_EQ(state.views.rbegin()->first, "299");
}

TEST(SessionState, CleansReferencesLikeTheIdsTheyName) {
    // With path stripping on, /x/a and /y/a both become a and count as one tab. The active id, the
    // mru list and the view keys must be cleaned in the same way, or they would no longer match
    // any open tab.
    const SessionState state = read(R"("views": {"/x/ c": 9}, "tabs": {"open": ["/x/a", "/y/a", "/x/b", "/x/ c"],
        "active_id": "/x/ c", "mru": ["/x/ c", "/x/b", "/y/a", "/x/a"]})",
                                    true);
    EXPECT_EQ(state.tab_ids(), (Ids{"a", "b", "c"}));
    EXPECT_EQ(state.active_id, "c");
    EXPECT_EQ(state.mru, (Ids{"c", "b", "a"}));
    EXPECT_TRUE(state.views.contains("c"));
}

TEST(SessionState, CapturesTheTabStripAndTheDock) {
    auto bar = tabs::TabBar::from_tabs({{"/x/a", "/x/A"}, {"/x/b", "B"}, {"/x/c", "C"}});
    bar.set_pinned("/x/a", true);
    // The activations leave c before b before a, the order expected of the mru list.
    bar.activate("/x/b");
    bar.activate("/x/c");
    const docking::DockLayout layout = docking::demo_dock_layout();
    // The final true turns on path stripping, which also shortens the title /x/A and the key of
    // the view. The token is removed from the extra data.
    const auto state = SessionState::capture("app", WindowGeometry{.x = 5}, "nord", &bar, &layout,
                                             {{"/x/c", {.scroll_y = 7}}}, json(R"({"token": 1, "n": 2})"), true);
    EXPECT_EQ(session_summary(state), "980x640+5+60 theme=nord tabs=3 active=c scroll=7 sel=- dock=yes");
    EXPECT_EQ(state.open_tabs.front(), (SessionTab{"a", "A", true}));
    EXPECT_EQ(state.mru, (Ids{"c", "b", "a"}));
    EXPECT_EQ(state.extra, json(R"({"n": 2})"));
    // A full round trip: the stored dock must still build a layout with the same panels.
    EXPECT_EQ(dock_layout_from_session(state).value().panel_ids(), layout.panel_ids());
    // Null for the tab bar and the layout is allowed and simply leaves those parts empty.
    EXPECT_EQ(SessionState::capture("app", {}, {}, nullptr, nullptr, {}, {}, false), SessionState("app"));
}

TEST(SessionScrub, RemovesSecretsAndBoundsExtraData) {
    // Key names are matched without regard to case, and the Kelvin sign counts as a k. A number
    // that is not finite disappears from an object but becomes null in an array, which keeps the
    // other positions. The same happens below the depth limit: 3 sits in six arrays and stays,
    // while 1 and 2 sit in seven and become null.
    const Case cases[] = {
        {R"({"Password": 1, "Theme": 2, "nested": {"apiKey": 3}, "passport": null})", R"({"Theme":2,"nested":{}})"},
        {R"({"to\u212Aen": 1, "n": 1e400, "list": [1, 1e400, 3]})", R"({"list":[1,null,3]})"},
        {R"([[[[[[{"a": 1, "b": null}, [1, 2], 3]]]]]])", R"([[[[[[{"b":null},[null,null],3]]]]]])"},
    };
    for (const auto& [text, result] : cases) {
        EXPECT_EQ(to_compact_text(scrub_extra_json(json(text)).value()), result);
    }

    // Cut to 80 characters, both long keys would be equal. The one ending in _token is still
    // dropped, so names must be judged before they are shortened.
    const std::string long_key(80, 'k');
    const Json bulky = Json::object({
        {long_key + "_name", std::string(600, 't')},
        {long_key + "_token", "hidden"},
        {"list", Json::Arr(300, 1)},
    });
    // Texts are cut to 500 characters and arrays to 200 entries.
    EXPECT_EQ(scrub_extra_json(bulky), Json::object({{long_key, std::string(500, 't')}, {"list", Json::Arr(200, 1)}}));
}

TEST(SessionScrub, KeepsOnlyTheLayoutOfADock) {
    // The panel's content, its badge text and the infinite number go; only the id is left.
    EXPECT_EQ(sanitize_dock_json(json(R"({"panels": [{"id": "a", "body": ["x"], "badge": "3", "x": 1e400}]})")),
              json(R"({"panels": [{"id": "a"}]})"));
    EXPECT_EQ(sanitize_dock_json(std::string(130, 't')), Json(std::string(120, 't')));
    // Of 40 nested arrays 33 are kept, and null takes the place of what lies deeper.
    EXPECT_EQ(sanitize_dock_json(json(std::string(40, '[') + std::string(40, ']'))),
              json(std::string(33, '[') + "null" + std::string(33, ']')));
}

TEST(SessionMigration, JudgesTheVersion) {
    // A version must be a finite whole number. One too large for 64 bits, like 1e300, is reported
    // as the largest such integer instead of overflowing. Version 3 passes through unchanged,
    // unknown members included.
    const Case cases[] = {
        {"3", "session is not a JSON object"},
        {"{}", "missing/invalid version None"},
        {R"({"version": 2.5})", "missing/invalid version Some(Num(2.5))"},
        {R"({"version": 1e400})", "missing/invalid version Some(Num(inf))"},
        {R"({"version": 4})", "future session version 4 (this build reads <= 3)"},
        {R"({"version": 1e300})", "future session version 9223372036854775807 (this build reads <= 3)"},
        {R"({"version": 0})", "unsupported session version 0"},
        {R"({"version": 3, "other": 1})", R"({"other":1,"version":3})"},
    };
    for (const auto& [text, result] : cases) {
        const auto migrated = migrate_session(json(text));
        EXPECT_EQ(migrated ? to_compact_text(migrated->document) : migrated.error(), result);
    }
}

TEST(SessionMigration, RebuildsVersionOne) {
    // Version 1 had one scroll position, which becomes the view named main. Unusable tabs are
    // skipped and missing window members filled in. The dock is carried over unchecked, since
    // reading the result judges it, while the extra data and the save time are not taken over.
    const auto migrated = migrate_session(json(R"({"version": 1, "tabs": [" a ", "", 7, "b"], "active_tab": "b",
        "width": 1024, "y": 5, "scroll": 40, "theme": "nord", "dock": 9, "extra": {"n": 1}, "saved_at": "then"})"));
    EXPECT_EQ(migrated.value().found_version, 1);
    EXPECT_EQ(migrated->document, json(R"({"version": 3, "app": "veltrano", "saved_at": null, "theme": "nord",
        "window": {"x": 80, "y": 5, "width": 1024, "height": 640, "maximized": false, "fullscreen": false},
        "tabs": {"open": [{"id": "a", "title": "a"}, {"id": "b", "title": "b"}], "active_id": "b", "mru": []},
        "views": {"main": {"scroll_x": 0, "scroll_y": 40, "selection": null, "cursor": null}},
        "dock": 9, "extra": {}})"));
}

TEST(SessionMigration, GathersTheTabsAndViewsOfVersionTwo) {
    const auto migrate = [](const std::string& members) {
        return migrate_session(json(R"({"version": 2, "active_id": "a", )" + members + "}")).value().document;
    };
    // The outer active_id fills in only when tabs has none of its own.
    EXPECT_EQ(migrate(R"("tabs": {"open": ["a"], "mru": ["a"]})")["tabs"],
              json(R"({"open": ["a"], "active_id": "a", "mru": ["a"]})"));
    // A null inside tabs counts as present and wins over the outer id.
    EXPECT_EQ(migrate(R"("tabs": {"active_id": null})")["tabs"], json(R"({"open": [], "active_id": null, "mru": []})"));
    // Without a tabs member, open becomes null and an outer mru list is ignored.
    EXPECT_EQ(migrate(R"("mru": ["a"])")["tabs"], json(R"({"open": null, "active_id": "a", "mru": []})"));

    const Json views = migrate(R"("scroll": {"a": 10, "b": 11}, "views": {"a": {"scroll_y": 20}})")["views"];
    // A view's own scroll position wins over the older scroll table, which fills in only the
    // missing views.
    EXPECT_EQ(views["a"]["scroll_y"], 20);
    EXPECT_EQ(views["b"]["scroll_y"], 11);
}

TEST(SessionPage, TellsWhatASaveKeeps) {
    test::RecordingPainter painter;
    session_page(painter, {}, {0, 0, 900, 300});
    for (const std::string_view line : {
             "1180x760+120+80 theme=dracula tabs=4 active=session.py scroll=420 sel=128-256 dock=yes",
             "tabs: welcome, main.py, session.py, notes (active session.py)",
             " bytes, dock restores",
             R"(scrubbed extra: {"font_size":13})",
         }) {
        EXPECT_TRUE(painter.find_text(line)) << line;
    }

    for (const int size : {0, 20, 1'000'000}) {
        // A new painter for each size keeps texts of an earlier size from satisfying the search.
        test::RecordingPainter sized;
        session_page(sized, {}, {0, 0, size, size});
        EXPECT_EQ(sized.find_text("tabs:") != nullptr, size > 20);
    }
}

}  // namespace
}  // namespace kestro::session
