/*
 * Drives the command palette by key presses and checks the outcome each press returns, the query,
 * the selection and the painted panel. The fixture gives each test a new palette over the four
 * demo commands, so nothing carries over. Key handling depends on whether the palette is open, so
 * most tests open it first. Typing changes the query, which renews the results and moves the
 * selection back to the top.
 */
#include "kestro/gui/commands/command_palette.hpp"

#include <limits>

#include <gtest/gtest.h>

#include "kestro/gui/commands/demo.hpp"
#include "kestro/gui/commands/panel.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::commands {
namespace {

using enum NamedKey;

class CommandPaletteTest : public testing::Test {
protected:
    // Sends the key without modifiers; tests that need a chord call handle_key themselves.
    std::optional<PaletteOutcome> press(KeyCode key) { return palette.handle_key(key, false, false); }

    // Paints into a new recorder on each call, so text from an earlier state cannot match. The
    // height lets a test limit how many rows fit.
    bool shows(std::string_view text, int height = 300) const {
        test::RecordingPainter painter;
        draw_command_palette(painter, {}, {0, 0, 600, height}, "T", "S", "Type", palette);
        return painter.find_text(text) != nullptr;
    }

    CommandPalette palette{default_commands()};
};

TEST_F(CommandPaletteTest, OnlyTheToggleChordsOpenIt) {
    EXPECT_FALSE(press(U'k'));
    // P needs both modifiers, while K needs only the first.
    EXPECT_FALSE(palette.handle_key(U'p', true, false));
    EXPECT_EQ(palette.handle_key(U'P', true, true), PaletteOutcome(Opened{}));
    press(U'x');
    // The chord that opens a closed palette closes an open one. The query outlives closing and is
    // emptied by the next opening.
    EXPECT_EQ(palette.handle_key(U'k', true, false), PaletteOutcome(Closed{}));
    EXPECT_EQ(palette.query(), "x");
    palette.toggle();
    EXPECT_EQ(palette.query(), "");
}

TEST_F(CommandPaletteTest, KeysEditTheQuery) {
    palette.open_with("edit");
    press(Down);
    // The blank joins the query, which still finds Undo and Redo, but the selection that Down had
    // moved returns to 0.
    EXPECT_EQ(press(Space), PaletteOutcome(Updated{2}));
    EXPECT_EQ(palette.selected_index(), 0U);
    EXPECT_EQ(press(U'é'), PaletteOutcome(Updated{0}));
    EXPECT_FALSE(palette.handle_key(U'a', true, false));
    EXPECT_FALSE(press(Tab));
    // Removes the whole é, although it is two bytes long in UTF-8.
    press(Backspace);
    EXPECT_EQ(palette.query(), "edit ");
    // Escape works in two stages: it first empties a query, and closes only when there is none.
    EXPECT_EQ(press(Escape), PaletteOutcome(QueryCleared{}));
    EXPECT_FALSE(press(Backspace));
    EXPECT_EQ(press(Escape), PaletteOutcome(Closed{}));
}

TEST_F(CommandPaletteTest, TheSelectionStaysWithinTheResults) {
    palette.open_with("");
    // Four results give indexes 0 to 3. The steps build on each other, and the selection stops at
    // either end instead of wrapping: PageDown from 1 lands on 3.
    const std::pair<NamedKey, std::size_t> steps[] = {{Up, 0},   {Down, 1}, {PageDown, 3}, {Up, 2},
                                                      {Home, 0}, {End, 3},  {PageUp, 0},   {End, 3}};
    for (const auto& [key, index] : steps) {
        EXPECT_EQ(press(key), PaletteOutcome(Updated{4}));
        EXPECT_EQ(palette.selected_index(), index);
    }
    // Adding the largest int to index 3 would overflow if the sum were formed in int before being
    // limited.
    palette.move_selection(std::numeric_limits<int>::max());
    EXPECT_EQ(palette.selected_index(), 3U);

    palette.set_query("qq");
    // Set after set_query, so only the two presses below are watched. End reports zero results
    // without notifying, and Enter has nothing to run.
    palette.on_change = [](const CommandPalette&) { ADD_FAILURE() << "nothing changed"; };
    EXPECT_EQ(press(End), PaletteOutcome(Updated{0}));
    EXPECT_FALSE(press(Enter));
}

TEST_F(CommandPaletteTest, EnterRunsAndClosesUnlessTheCommandIsDisabled) {
    palette.open_with("");
    std::vector<std::string> notices;
    // Index 2 is Redo, which is disabled. This precedes the callback so that it adds no notice.
    palette.select(2);
    palette.on_change = [&](const CommandPalette& seen) { notices.push_back(seen.notice()); };
    EXPECT_EQ(press(Enter), PaletteOutcome(Disabled{"edit.redo", "Nothing to redo"}));
    press(Home);
    EXPECT_EQ(press(Enter), PaletteOutcome(Ran{"file.save", "saved"}));
    EXPECT_FALSE(palette.is_open());
    // The refused Enter sets the notice, Home moves the selection but keeps it, and the Enter that
    // runs the command clears it on closing.
    EXPECT_EQ(notices, (std::vector<std::string>{"Nothing to redo", "Nothing to redo", ""}));
}

TEST_F(CommandPaletteTest, ThePanelShowsEachState) {
    EXPECT_TRUE(shows("closed (Ctrl+K to open); 4 commands registered"));
    palette.open_with("qq");
    EXPECT_TRUE(shows("> qq|"));
    EXPECT_TRUE(shows("(no matching commands)"));
    palette.set_query("edit");
    EXPECT_TRUE(shows("Undo  (Edit) score=500", 50));
    // A row is painted only if it fits: the second result needs a height of exactly 136, so 135
    // leaves it out.
    EXPECT_FALSE(shows("Redo", 135));
    EXPECT_TRUE(shows("Redo  (Nothing to redo) score=475", 136));
}

TEST(CommandPalettePage, PaintsAtAnySize) {
    test::RecordingPainter painter;
    for (const int size : {0, 20, 1'000'000}) {
        command_palette_page(painter, {}, {0, 0, size, size});
    }
    EXPECT_NE(painter.find_text("Save File  (File) score=0 recent"), nullptr);
}

}  // namespace
}  // namespace kestro::commands
