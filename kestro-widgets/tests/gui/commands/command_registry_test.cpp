/*
 * Covers command entries, the registry that holds them in order, the search that ranks them, and
 * the file that keeps the recently used ids. Running a command puts its id at the front of the
 * recent list; search uses that list to lift matches, and saving and loading carry it across as
 * JSON. Most tests start from the four demo commands, of which Redo is disabled, so the expected
 * scores and orders depend on that set.
 */
#include "kestro/gui/commands/command_registry.hpp"

#include <gtest/gtest.h>

#include "kestro/gui/commands/demo.hpp"
#include "kestro/gui/commands/recents_file.hpp"
#include "kestro/testing/misuse_message.hpp"
#include "kestro/testing/python.hpp"
#include "kestro/testing/temp_dir.hpp"

namespace kestro::commands {
namespace {

using Ids = std::vector<std::string>;

CommandEntry entry(const std::string& id, const std::string& title = "Title") {
    return {id, title, [] { return "done"; }};
}

// Registers the ids in the order given; a refused one, such as a duplicate, fails the calling
// test.
CommandRegistry registry_of(const Ids& ids) {
    CommandRegistry registry;
    for (const std::string& id : ids) {
        EXPECT_TRUE(registry.register_command(entry(id)));
    }
    return registry;
}

// Flattens the results into one string so that a single comparison covers order, score and
// recency: a recent Undo with 465 points reads "Undo=465* ".
std::string ranking(const CommandRegistry& registry, std::string_view query) {
    std::string text;
    for (const PaletteMatch& match : registry.search(query)) {
        text += match.title + '=' + std::to_string(match.score) + (match.recent ? "* " : " ");
    }
    return text;
}

TEST(CommandEntry, ChecksItsNamesAndAsksItsCallbacksEveryTime) {
    // Both names are bad here, and the id is reported first. Names made only of white space count
    // as empty.
    EXPECT_EQ(test::misuse_message([] { return entry(" ", ""); }), "command id must be non-empty");
    EXPECT_EQ(test::misuse_message([] { return entry("x", "\t"); }), "command title must be non-empty");
    // Title, description, category and id are joined by blanks, and empty parts keep their
    // separator, hence the double blank. An empty category turns into "General".
    EXPECT_EQ(entry("x").with_category("").search_text(), "Title  General x  ");

    bool enabled = true;
    std::string text;
    // The callbacks capture by reference, so later changes to the variables must show in the same
    // entry without rebuilding it.
    const CommandEntry computed = entry("x")
                                      .with_enabled([&] { return enabled; })
                                      .with_description([&] { return text; })
                                      .with_disabled_reason([&] { return text; });
    EXPECT_EQ(computed.disabled_reason(), "");
    enabled = false;
    // A disabled command with an empty reason gets a stock one; an enabled command has no reason
    // at all.
    EXPECT_EQ(computed.disabled_reason(), "Unavailable");
    text = "Busy";
    EXPECT_EQ(computed.disabled_reason(), "Busy");
    EXPECT_EQ(computed.search_text(), "Title Busy General x  ");
}

TEST(CommandRegistry, RegistersReplacesAndRemoves) {
    CommandRegistry registry = default_commands();
    EXPECT_EQ(registry.categories(), (Ids{"File", "Edit", "View"}));
    registry.set_recents({"file.save", "edit.undo"});
    int changes = 0;
    // Attached after set_recents, so only the edits below are counted.
    registry.on_change = [&](const CommandRegistry&) { ++changes; };

    EXPECT_EQ(registry.register_command(entry("file.save")).error(), R"(duplicate command id "file.save")");
    EXPECT_FALSE(registry.unregister("nope"));
    EXPECT_TRUE(registry.register_command(entry("edit.undo", "Back"), true));
    // Replacing keeps the position in the list, and also the place among the recents checked
    // below.
    EXPECT_EQ(registry.commands()[1].title, "Back");
    // The id is read from the very entry being removed, so unregister must not rely on it once
    // that entry is gone.
    EXPECT_TRUE(registry.unregister(registry.commands().front().id));
    EXPECT_EQ(registry.recents(), Ids{"edit.undo"});
    EXPECT_EQ(registry.get("edit.redo")->title, "Redo");
    // The replacement and the removal each notify once; the refused duplicate and the unknown id
    // do not.
    EXPECT_EQ(changes, 2);
}

TEST(CommandRegistry, RecordsOnlyCommandsThatRan) {
    CommandRegistry registry = default_commands();
    // With room for two, the three runs leave edit.undo and file.save, newest first. Running
    // file.save again moves it to the front instead of listing it twice.
    registry.max_recent = 2;
    for (const char* id : {"view.palette", "file.save", "edit.undo"}) {
        EXPECT_TRUE(registry.execute(id));
    }
    EXPECT_EQ(registry.execute("file.save").value(), ExecOutcome(Ran{"file.save", "saved"}));
    EXPECT_EQ(registry.execute("edit.redo").value(), ExecOutcome(Disabled{"edit.redo", "Nothing to redo"}));
    EXPECT_EQ(registry.execute("a\"b").error(), R"(unknown command id "a\"b")");
    // A limit of 0 stops recording but does not empty the list already there.
    registry.max_recent = 0;
    EXPECT_TRUE(registry.execute("view.palette"));
    EXPECT_EQ(registry.recents(), (Ids{"file.save", "edit.undo"}));
    EXPECT_EQ(registry.recent_commands(1), std::vector{registry.get("file.save")});
}

TEST(CommandRegistry, AnActionMayUnregisterItself) {
    CommandRegistry registry;
    // The action erases the entry that holds both itself and its id, so execute must keep its own
    // hold on both until the action has returned.
    ASSERT_TRUE(registry.register_command({"once", "Once", [&] { return registry.unregister("once") ? "gone" : ""; }}));
    EXPECT_EQ(registry.execute(registry.commands().front().id).value(), ExecOutcome(Ran{"once", "gone"}));
    EXPECT_TRUE(registry.search("").empty());
}

TEST(CommandSearch, RanksByWhereTheQueryHits) {
    // Case and surplus blanks are ignored, so the first query equals the whole title. A prefix
    // beats a later word, which beats a hit inside a word, and hits outside the title or scattered
    // letters come lower. Being disabled costs Redo 25 points: 475 against 500 for Undo under
    // "edit", 425 against 450 under "ctrl". Equal scores keep the order of registration.
    const std::pair<const char*, const char*> cases[] = {
        {" sAVE  file", "Save File=1010 "},
        {"save", "Save File=900 "},
        {"save save", "Save File=810 "},
        {"file", "Save File=795 "},
        {"ave", "Save File=699 Command Palette=258 "},
        {"edit", "Undo=500 Redo=475 "},
        {"ctrl", "Save File=450 Undo=450 Command Palette=450 Redo=425 "},
        {"disk", "Save File=400 "},
        {"edit.redo", "Redo=400 "},
        {"ud", "Undo=302 "},
        {"svfl", "Save File=296 "},
        {"qq", ""},
    };
    const CommandRegistry registry = default_commands();
    for (const auto& [query, expected] : cases) {
        EXPECT_EQ(ranking(registry, query), expected) << query;
    }
    // Scored directly, the entry gets 375, while the search above lists it with 400 for the same
    // query; the two are not interchangeable.
    EXPECT_EQ(palette_score(*registry.get("edit.redo"), "edit.redo"), 375);
    EXPECT_EQ(palette_score(*registry.get("edit.redo"), " "), 0);
    // With 90 characters between the two letters, the match is refused instead of getting a low
    // score.
    EXPECT_EQ(palette_score(entry("x", 'q' + std::string(90, '.') + 'z'), "qz"), std::nullopt);
    // The range is half-open: "File" takes offsets 5 to 8 of "Save File".
    EXPECT_EQ(registry.search("FILE").at(0).highlights, (std::vector<search::MatchRange>{{5, 9}}));
}

TEST(CommandSearch, FavoursRecentCommands) {
    CommandRegistry registry = default_commands();
    registry.set_recents({"view.palette", "edit.undo"});
    // For a blank query the recent commands lead in their own order, then the rest follow as
    // registered.
    EXPECT_EQ(ranking(registry, " \t"), "Command Palette=0* Undo=0* Save File=0 Redo=0 ");
    // Being recent adds 15 points, 450 to 465. Between the two recent commands, registration order
    // decides, not which was used last.
    EXPECT_EQ(ranking(registry, "ctrl"), "Undo=465* Command Palette=465* Save File=450 Redo=425 ");
}

TEST(RecentsFile, AwkwardIdsSurviveTheFileAndPython) {
    // The ids include the name of the JSON key itself, a bracket, a quote and a backslash, control
    // characters, and letters of two and four bytes.
    const Ids ids{"recent", "a]b", "q\"\\", "\x01\n", "é😀"};
    CommandRegistry registry = registry_of(ids);
    registry.set_recents(ids);
    const test::TempDir dir;
    ASSERT_TRUE(save_recents(registry, dir.path("new/recents.json")));
    // Saving creates the folder and leaves nothing but the finished file in it.
    EXPECT_EQ(dir.list("new"), Ids{"recents.json"});
    const std::string text = dir.read("new/recents.json");
    EXPECT_EQ(text, R"({"version": 1, "recent": ["recent", "a]b", "q\"\\", "\u0001\n", "é😀"]})"
                    "\n");

    const std::string rewritten =
        test::run_python("import json, sys; print(json.dumps(json.load(sys.stdin.buffer), indent=1))", text);
    for (const std::string& path : {dir.path("new/recents.json"), dir.write("python.json", rewritten)}) {
        // Emptied before each load, so the ids found afterwards come from the file.
        registry.clear_recents();
        EXPECT_EQ(load_recents(registry, path).value(), ids.size());
        EXPECT_EQ(registry.recents(), ids);
    }
}

TEST(RecentsFile, TakesWhatItCanAndKeepsTheListOnAnError) {
    CommandRegistry registry = registry_of({"a", "b", "c"});
    registry.max_recent = 2;
    // The first "recent" holds the list, whatever it is; a ']' in an id does not end it.
    const std::pair<const char*, Ids> lists[] = {
        {R"({"x": "recent", "y": ["a"], "recent": ["b"]})", {"a"}},
        {R"({"recent" ["a]", "b"], "recent": ["c"]})", {"b"}},
    };
    // In the first text "recent" is met as the value of "x", so the list that follows it, that of
    // "y", is used. In the second the id "a]" is unknown and dropped, leaving "b".
    for (const auto& [text, recents] : lists) {
        EXPECT_EQ(parse_recents(registry, text).value(), recents.size()) << text;
        EXPECT_EQ(registry.recents(), recents) << text;
    }
    // Non-strings, repeats and unknown ids are skipped, then the limit of two applies: b and c
    // stay, a is cut.
    EXPECT_EQ(parse_recents(registry, R"({"recent": [1, "b", null, "b", "z", "c", "a"]})").value(), 2U);
    const std::pair<const char*, const char*> cases[] = {
        {"", "recents JSON needs a 'recent' list"},
        {R"({"recent": 1})", "recents JSON needs a 'recent' list"},
        {R"({"recent": ["a")", "unterminated 'recent' list"},
        {R"({"recent": ["a]})", "unterminated string"},
        {R"({"recent": ["a\]})", "unterminated escape"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(parse_recents(registry, text).error(), message) << text;
    }
    const test::TempDir dir;
    // A missing file is not an error and leaves the list alone; a folder in its place is an error.
    EXPECT_EQ(load_recents(registry, dir.path("missing")).value(), 0U);
    EXPECT_FALSE(load_recents(registry, dir.path()));
    // The parent here is a plain file, so no folder can be made there.
    EXPECT_FALSE(save_recents(registry, dir.write("file", "") + "/recents.json"));
    // Still the result of the last good parse, after all the failures above.
    EXPECT_EQ(registry.recents(), (Ids{"b", "c"}));
}

}  // namespace
}  // namespace kestro::commands
