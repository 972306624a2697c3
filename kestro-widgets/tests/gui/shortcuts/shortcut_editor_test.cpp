/*
 * Drives the shortcut editor through key presses and compares the outcome and status line after
 * each. The same key means different things by state: while a capture is open it becomes a chord,
 * otherwise it moves the selection, edits the filter or acts on the selected row. A chord that is
 * already taken puts the editor in a third state, where it waits for the steal to be confirmed or
 * dropped. The page is also painted at extreme sizes.
 */
#include "kestro/gui/shortcuts/shortcut_editor.hpp"

#include <gtest/gtest.h>

#include "kestro/gui/commands/demo.hpp"
#include "kestro/gui/shortcuts/demo.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::shortcuts {
namespace {

using namespace edited;

constexpr HeldKeys kCtrl{.ctrl = true};

class ShortcutEditorTest : public testing::Test {
protected:
    ShortcutEditorTest() { EXPECT_TRUE(editor.registry.bind_default("file.save", "Ctrl+S")); }

    // Leaves the capture for edit.undo open with a steal pending. It needs file.save to hold
    // Ctrl+S, so a second call in one test also proves that the first attempt took nothing.
    void start_stealing() {
        editor.begin_capture("edit.undo");
        EXPECT_EQ(editor.capture_key("s", kCtrl), EditorOutcome(Conflict{"edit.undo", {"file.save"}}));
        EXPECT_EQ(editor.status(), "Ctrl+S is bound to file.save - Return steals, Esc cancels");
    }

    ShortcutEditor editor{ShortcutRegistry(commands::default_commands())};
};

TEST_F(ShortcutEditorTest, CapturesTheNextChordAndResetsIt) {
    EXPECT_EQ(editor.capture_key("F2"), EditorOutcome(CaptureStarted{"file.save"}));
    // A modifier alone is not yet a chord, so the capture stays open until F4 completes it.
    EXPECT_EQ(editor.capture_key("Alt_L", {.alt = true}), EditorOutcome(Waiting{"file.save"}));
    EXPECT_EQ(editor.status(), "Press keys for file.save - Esc cancels, BackSpace clears");
    EXPECT_EQ(editor.capture_key("F4", {.alt = true}), EditorOutcome(Bound{"file.save", "Alt+F4"}));
    EXPECT_EQ(editor.status(), "file.save -> Alt+F4 (reserved by OS/WM)");
    // These keys steer a capture only when pressed bare; with Ctrl held they are chords like
    // others and can be bound.
    for (const std::string key : {"Escape", "BackSpace", "Return"}) {
        editor.begin_capture();
        EXPECT_EQ(editor.capture_key(key, kCtrl), EditorOutcome(Bound{"file.save", "Ctrl+" + key}));
    }
    EXPECT_EQ(editor.capture_key("R", kCtrl), EditorOutcome(Reset{"file.save", "Ctrl+S"}));
    EXPECT_EQ(editor.capture_key("Delete"), EditorOutcome(Unbound{1, "file.save"}));
}

TEST_F(ShortcutEditorTest, ATakenChordIsStolenOnlyOnReturn) {
    start_stealing();
    EXPECT_EQ(editor.capture_key("Escape"), EditorOutcome(Cancelled{}));
    EXPECT_EQ(editor.status(), "");
    start_stealing();
    EXPECT_EQ(editor.capture_key("KP_Enter"), EditorOutcome(Bound{"edit.undo", "Ctrl+S"}));
    EXPECT_EQ(editor.status(), "edit.undo -> Ctrl+S (stolen)");
    // Row 0 is file.save, which loses its chord to edit.undo.
    EXPECT_EQ(editor.rows().at(0).chord_text, "");
}

TEST_F(ShortcutEditorTest, APendingStealEndsWithTheCapture) {
    start_stealing();
    // BackSpace clears the command being captured, not the holder of the chord. The count is 0
    // because edit.undo had no binding.
    EXPECT_EQ(editor.capture_key("BackSpace"), EditorOutcome(Unbound{0, "edit.undo"}));
    EXPECT_FALSE(editor.confirm_steal());
    start_stealing();
    // Binding a free chord instead also drops the pending steal, so a late confirmation must not
    // take Ctrl+S.
    editor.capture_key("u", kCtrl);
    EXPECT_FALSE(editor.confirm_steal());
}

TEST_F(ShortcutEditorTest, AFailedStealIsReported) {
    start_stealing();
    // Swapping in an empty command registry after the conflict makes edit.undo unknown by the time
    // the steal is confirmed. The failure must close the capture and leave file.save its chord.
    editor.registry.registry = commands::CommandRegistry();
    EXPECT_EQ(editor.confirm_steal(), EditorOutcome(Failed{"edit.undo", R"(unknown command id "edit.undo")"}));
    EXPECT_EQ(editor.status(), R"(unknown command id "edit.undo")");
    EXPECT_FALSE(editor.capturing());
    EXPECT_EQ(editor.registry.chord_text("file.save", "global"), "Ctrl+S");
}

TEST_F(ShortcutEditorTest, KeysSteerAndFilterTheList) {
    const std::pair<const char*, std::size_t> steps[] = {
        {"Up", 0}, {"End", 3}, {"KP_Up", 2}, {"Home", 0}, {"Page_Down", 3}};
    // Each step starts where the last one ended, and moves stop at the ends: Up stays at 0, and
    // Page_Down from 0 lands on 3, the last of four rows.
    for (const auto& [key, index] : steps) {
        EXPECT_EQ(editor.capture_key(key), EditorOutcome(Refreshed{4}));
        EXPECT_EQ(editor.selected(), index) << key;
    }
    // The two words match different parts of the row, its scope and its chord. Only file.save is
    // left, so edit.undo cannot be selected.
    EXPECT_EQ(editor.set_filter("global ctrl+s"), 1U);
    EXPECT_FALSE(editor.select_command("edit.undo"));
    EXPECT_FALSE(editor.capture_key("x", {.alt = true}));
    editor.capture_key("space");
    EXPECT_EQ(editor.capture_key("é"), EditorOutcome(Refreshed{0}));
    EXPECT_FALSE(editor.capture_key("Return"));
    // One BackSpace removes the whole é, though it takes several bytes in UTF-8, and keeps the
    // space typed before it.
    editor.capture_key("BackSpace");
    EXPECT_EQ(editor.filter(), "global ctrl+s ");
    EXPECT_EQ(editor.capture_key("Escape"), EditorOutcome(FilterCleared{}));
    // The first Escape emptied the filter, so the second has nothing to do and is not used.
    EXPECT_FALSE(editor.capture_key("Escape"));
    EXPECT_TRUE(editor.select_command("edit.redo"));
    EXPECT_EQ(editor.selected(), 2U);
}

TEST_F(ShortcutEditorTest, ARowShowsItsConflictingChordFirst) {
    ASSERT_TRUE(editor.registry.bind_text("edit.redo", "Ctrl+Y"));
    // Ctrl+Y was bound first and has no conflict, yet the row must show Ctrl+S, which file.save
    // also holds.
    ASSERT_TRUE(editor.registry.bind("edit.redo", parse_chord("Ctrl+S").value(), {.allow_conflict = true}));
    const ShortcutRow row = editor.rows().at(2);
    EXPECT_EQ(row.chord_text, "Ctrl+S");
    EXPECT_EQ(row.disabled_reason, "Nothing to redo");
    EXPECT_FALSE(row.enabled);
}

TEST(ShortcutsPage, PaintsAtAnySize) {
    test::RecordingPainter painter;
    for (const int size : {0, 20, 1'000'000}) {
        shortcuts_page(painter, {}, {0, 0, size, size});
    }
    EXPECT_NE(painter.find_text("Command Palette        (unbound)"), nullptr);
    EXPECT_NE(painter.find_text("Open File              Ctrl+O"), nullptr);
}

}  // namespace
}  // namespace kestro::shortcuts
