/*
 * Exercises the table that ties chords to commands: binding, conflicts, scopes, dispatch,
 * resetting, and saving to and loading from JSON. Most tests start from two defaults in the global
 * scope, change the bindings, and compare the complete list in order, so that a lost, added or
 * moved binding shows up. Command shortcut texts and the change listener are watched along the
 * way. The last test checks the file format against Python's json module.
 */
#include "kestro/gui/shortcuts/shortcut_registry.hpp"

#include <gtest/gtest.h>

#include "kestro/base/text.hpp"
#include "kestro/gui/commands/demo.hpp"
#include "kestro/testing/python.hpp"
#include "kestro/testing/temp_dir.hpp"

namespace kestro::shortcuts {
namespace {

using Texts = std::vector<std::string>;

Chord chord(std::string_view text) {
    return parse_chord(text).value();
}

// Flattens each binding to command, chord, scope and source, so that a failed comparison prints
// readable text and the order counts.
Texts describe(const std::vector<Binding>& bindings) {
    Texts texts;
    for (const Binding& binding : bindings) {
        texts.push_back(join(Texts{binding.command, binding.chord.text(), binding.scope, binding.source}, " "));
    }
    return texts;
}

class ShortcutRegistryTest : public testing::Test {
protected:
    ShortcutRegistryTest() {
        EXPECT_TRUE(shortcuts.bind_default("file.save", "Ctrl+S"));
        EXPECT_TRUE(shortcuts.bind_default("edit.undo", "Ctrl+Z"));
    }

    commands::CommandRegistry& known() {
        return shortcuts.registry.value();
    }  // NOLINT(bugprone-unchecked-optional-access)

    ShortcutRegistry shortcuts{commands::default_commands()};
    const Chord ctrl_s = chord("Ctrl+S");
};

TEST_F(ShortcutRegistryTest, ActiveScopesComeBeforeTheGlobalOne) {
    // The same chord in two scopes is no conflict; only bindings within one scope compete.
    ASSERT_TRUE(shortcuts.bind("view.palette", ctrl_s, {.scope = "editor"}));
    EXPECT_TRUE(shortcuts.conflicts().empty());
    EXPECT_EQ(shortcuts.dispatch_event("s", {.ctrl = true}),
              DispatchOutcome(dispatched::Executed{commands::Ran{"file.save", "saved"}}));
    // The editor scope wins although it is listed after global, so the order of the active scopes
    // does not put global first.
    EXPECT_EQ(shortcuts.dispatch(ctrl_s, {"global", "editor"}),
              DispatchOutcome(dispatched::Executed{commands::Ran{"view.palette", "open"}}));
    EXPECT_EQ(describe(shortcuts.shadowed_globals({"editor"})), Texts{"file.save Ctrl+S global default"});
    EXPECT_EQ(describe(shortcuts.bindings_in_scope("editor")), Texts{"view.palette Ctrl+S editor user"});
    EXPECT_EQ(shortcuts.scopes(), (Texts{"global", "editor"}));
}

TEST_F(ShortcutRegistryTest, DispatchSaysWhyNothingRan) {
    // A lone modifier makes no chord, so this outcome carries none, while the unbound Q below is
    // named in its outcome.
    EXPECT_EQ(shortcuts.dispatch_event("Shift_L", {}), DispatchOutcome(dispatched::Unbound{}));
    EXPECT_EQ(shortcuts.dispatch(chord("Q")), DispatchOutcome(dispatched::Unbound{chord("Q")}));
    ASSERT_TRUE(shortcuts.bind("edit.redo", ctrl_s, {.allow_conflict = true}));
    // With two commands on one chord in the same scope neither runs, and both are named in binding
    // order.
    EXPECT_EQ(shortcuts.dispatch(ctrl_s), DispatchOutcome(dispatched::Conflict{ctrl_s, {"file.save", "edit.redo"}}));
    // Unregistering a command leaves its binding in place, so dispatch still finds edit.undo and
    // fails only when it tries to run it.
    known().unregister("edit.undo");
    EXPECT_EQ(shortcuts.dispatch(chord("Ctrl+Z")),
              DispatchOutcome(dispatched::Failed{"edit.undo", R"(command "edit.undo" is not registered)"}));
}

TEST_F(ShortcutRegistryTest, ARefusedBindingChangesNothing) {
    // Replacing applies to the command's own chords and does not take one from file.save. The
    // refusal must come before edit.undo loses Ctrl+Z, as the list at the end shows.
    EXPECT_EQ(shortcuts.bind("edit.undo", ctrl_s, {.replace = true}).error().message(),
              "Ctrl+S in scope global already bound to file.save");
    EXPECT_NE(shortcuts.bind_user("edit.undo", ctrl_s, "").error().conflict(), nullptr);
    EXPECT_EQ(shortcuts.bind_text("", "A").error().message(), R"(unknown command id "")");
    EXPECT_EQ(shortcuts.bind_default("edit.undo", "").error().message(), "empty chord");
    // With no command registry there is nothing to look ids up in, but a blank id is still
    // refused.
    shortcuts.registry.reset();
    EXPECT_EQ(shortcuts.bind_user(" ", ctrl_s, "", true).error().message(), "command id must be non-empty");
    EXPECT_EQ(describe(shortcuts.bindings()),
              (Texts{"file.save Ctrl+S global default", "edit.undo Ctrl+Z global default"}));
}

TEST_F(ShortcutRegistryTest, StealingAndResetting) {
    ASSERT_TRUE(shortcuts.bind("file.save", ctrl_s, {.scope = "editor"}));
    // The steal takes Ctrl+S from file.save in the global scope only; its editor binding stays.
    // The old Ctrl+Z of edit.undo goes as well.
    ASSERT_TRUE(shortcuts.bind_user("edit.undo", ctrl_s, "", true));
    EXPECT_EQ(describe(shortcuts.bindings()), (Texts{"file.save Ctrl+S editor user", "edit.undo Ctrl+S global user"}));
    // The reset drops the editor binding and brings back the global default even though edit.undo
    // now holds that chord, so it creates the conflict checked next.
    EXPECT_EQ(describe(shortcuts.reset_to_default("file.save")),
              (Texts{"edit.undo Ctrl+S global user", "file.save Ctrl+S global default"}));
    EXPECT_EQ(shortcuts.conflicts_for("file.save").at(0).command_ids, (Texts{"edit.undo", "file.save"}));
    // Binding to no chord clears the command.
    ASSERT_TRUE(shortcuts.bind_user("edit.undo", std::nullopt, ""));
    EXPECT_TRUE(shortcuts.bindings_for("edit.undo").empty());
    EXPECT_EQ(shortcuts.reset_to_default(), shortcuts.defaults());
}

TEST_F(ShortcutRegistryTest, ShortcutTextsFollowTheBindingsAndPreferGlobalOnes) {
    Texts seen;
    // The listener reads the text from the command registry, so that text must be brought up to
    // date before the listener is called.
    shortcuts.on_change = [&](const ShortcutRegistry&) { seen.push_back(known().get("edit.redo")->shortcut); };
    ASSERT_TRUE(shortcuts.bind("edit.redo", chord("A"), {.scope = "editor"}));
    ASSERT_TRUE(shortcuts.bind_text("edit.redo", "B"));
    ASSERT_TRUE(shortcuts.bind_text("edit.redo", "C"));
    EXPECT_EQ(shortcuts.unbind("edit.redo"), 3U);
    EXPECT_EQ(shortcuts.unbind("edit.redo"), 0U);
    // A is shown while it is the only chord, then the global B takes over. C is added beside B and
    // the earlier one stays. Removing all three is one change, and removing nothing is none.
    EXPECT_EQ(seen, (Texts{"A", "B", "B", ""}));
}

TEST_F(ShortcutRegistryTest, ImportBindsWhatItCanWithOrWithoutAListener) {
    // The input is broken on purpose: an unclosed string, missing members, a numeric scope and a
    // version given as text. Each bad entry must cost only itself, so the first and the last are
    // still bound.
    const std::string_view text = R"({"version": "2", "bindings": [
        {"command": "file.save", "chord": "ctrl+s", "source": "theme"}, {"scope": "chord"},
        {"command": "file.save"}, {"command": "nope", "chord": "A"}, {"command": "chord", "chord": "A"},
        {"chord": "B", "command": "broken},
        {"chord" : "Ctrl+Z", "command": "edit.redo", "scope": 7}]})";
    // The copy is taken before a listener is set, so one registry has a listener and the other has
    // none, and both must give the same report.
    ShortcutRegistry watched = shortcuts;
    int changes = 0;
    watched.on_change = [&](const ShortcutRegistry&) { ++changes; };
    for (ShortcutRegistry* registry : {&shortcuts, &watched}) {
        const ImportReport report = registry->import_bindings(text, false).value();
        EXPECT_EQ(report.imported, 2U);
        // A key is read where its quoted name first occurs, even as another member's value.
        EXPECT_EQ(report.errors, (std::vector<ImportError>{{"=", "empty chord"},
                                                           {"file.save=", "empty chord"},
                                                           {"nope=A", R"(unknown command id "nope")"},
                                                           {"chord=", "empty chord"},
                                                           {"=B", R"(unknown command id "")"}}));
        EXPECT_EQ(report.conflicts.at(0).command_ids, (Texts{"edit.undo", "edit.redo"}));
        // The imported file.save replaces its default and moves behind edit.undo. The numeric
        // scope falls back to global, where edit.redo shares Ctrl+Z with edit.undo; the import
        // keeps both and reports the conflict.
        EXPECT_EQ(describe(registry->bindings()),
                  (Texts{"edit.undo Ctrl+Z global default", "file.save Ctrl+S global theme",
                         "edit.redo Ctrl+Z global user"}));
    }
    EXPECT_EQ(known().get("edit.redo")->shortcut, "Ctrl+Z");
    EXPECT_EQ(changes, 3);
}

TEST_F(ShortcutRegistryTest, ARefusedImportKeepsTheBindings) {
    EXPECT_EQ(shortcuts.import_bindings(R"({"bindings": [], "version": 1.5})", true).error(),
              "shortcut format version 1.5 is newer than supported 1");
    EXPECT_EQ(shortcuts.import_bindings(R"({"name": "binding"})", true).error(), "not a shortcut export dict");
    // In the first text the word version occurs first as a value, which hides the 2 that would
    // otherwise be refused as too new. The second lacks a colon and reads as an empty list.
    for (const char* text : {R"({"note": "version", "version": 2, "bindings": []})", R"({"bindings" [], "version"})"}) {
        EXPECT_EQ(shortcuts.import_bindings(text, false).value().imported, 0U) << text;
    }
    const test::TempDir dir;
    // Replacing is asked for here, so the file must be read before the old bindings are dropped.
    EXPECT_FALSE(shortcuts.import_bindings_from_file(dir.path("missing"), true));
    EXPECT_FALSE(shortcuts.export_bindings_to_file(dir.path("missing/keys.json")));
    EXPECT_EQ(shortcuts.bindings().size(), 2U);
}

TEST(BindingsFile, EveryKeyAndAwkwardTextsSurviveTheFileAndPython) {
    // Without a command registry any non-blank id can be bound, which the awkward names below
    // depend on.
    ShortcutRegistry source;
    EXPECT_EQ(source.export_bindings(), "{\n  \"bindings\": [],\n  \"version\": 1\n}\n");
    Texts keys{"Up",     "Down",   "Left",   "Right",     "Home", "End",   "Page_Up", "Page_Down",
               "Return", "Delete", "Escape", "BackSpace", "Tab",  "Space", "Insert",  "ä"};
    // The loop ends at 126, so the last increment gives 127, which still fits a signed char. Both
    // a and A give Ctrl+A, so binding the same chord to the same command again must succeed.
    for (char c = '!'; c <= '~'; ++c) {
        keys.emplace_back(1, c);
    }
    for (int number = 1; number <= 24; ++number) {
        keys.push_back("F" + std::to_string(number));
    }
    for (const std::string& key : keys) {
        ASSERT_TRUE(source.bind("x", Chord::create({Modifier::Ctrl}, key).value()));
    }
    // Names of the format's own keys stay out: where one stands as a value before its key, it hides the key.
    for (const char* text : {"}]{", "\"\\\x1b\t", "é😀"}) {
        // Each text is also its own scope, so the same chord can be bound three times without a
        // conflict.
        ASSERT_TRUE(source.bind(text, chord("plus"), {.scope = text, .source = text}));
    }
    const test::TempDir dir;
    ASSERT_TRUE(source.export_bindings_to_file(dir.path("keys.json")));
    const std::string text = dir.read("keys.json");
    const std::string read = "import json, sys; value = json.load(sys.stdin.buffer); ";
    // The export must match Python's sorted, indented output byte for byte, apart from the newline
    // that ends the file.
    EXPECT_EQ(
        text,
        test::run_python(
            read + "sys.stdout.buffer.write(json.dumps(value, indent=2, sort_keys=True, ensure_ascii=False).encode())",
            text) +
            '\n');

    // Python's default output is a single line with non-ASCII characters escaped, the emoji as a
    // surrogate pair, so this file tests the reader on a layout the exporter does not write.
    dir.write("python.json", test::run_python(read + "print(json.dumps(value))", text));
    for (const char* name : {"keys.json", "python.json"}) {
        ShortcutRegistry copy;
        // This binding must be gone after the import, or the lists below would differ.
        ASSERT_TRUE(copy.bind_text("old", "A"));
        ASSERT_TRUE(copy.import_bindings_from_file(dir.path(name), true));
        EXPECT_EQ(describe(copy.bindings()), describe(source.bindings())) << name;
    }
}

}  // namespace
}  // namespace kestro::shortcuts
