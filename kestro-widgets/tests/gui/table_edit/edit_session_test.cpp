/*
 * Feeds keys to an edit session over a demo table and checks the answers, the cell values and the
 * error marks. Typing opens a cell with a text buffer, Return tries to commit it, and a refused
 * text stays open and marked until it is corrected or reverted. Other keys move the cursor, toggle
 * or cycle values, fill down, undo and add rows. Committing a cell whose text was not changed must
 * leave the stored value exactly as it was.
 */
#include <gtest/gtest.h>

#include "kestro/gui/table_edit/demo.hpp"
#include "kestro/gui/table_edit/panel.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::table_edit {
namespace {

class EditSessionTest : public testing::Test {
protected:
    /// The answer to the last key. A leading '^' holds Ctrl.
    std::string press(std::initializer_list<std::string_view> keys) {
        // Only the last answer is kept, so earlier keys in a list are checked just through their
        // effect on it. The table and the session carry over from one call to the next.
        std::optional<std::string> answer;
        for (const std::string_view key : keys) {
            const bool ctrl = key.starts_with('^');
            answer = editor.handle_key(table, key.substr(ctrl ? 1 : 0), ctrl, false);
        }
        return answer.value_or("unused");
    }

    TableModel table = inventory_table();
    EditSession editor;
};

TEST_F(EditSessionTest, ARefusedCellStaysOpenAndMarked) {
    table.cursor = {0, 3};
    EXPECT_EQ(press({"é", "Return"}), R"(error: "é" is not a number (keep editing, or Esc to revert))");

    test::RecordingPainter painter;
    draw_table_edit(painter, {}, {0, 0, 900, 400}, "", "", table, &editor);
    ASSERT_TRUE(painter.find_text("é|") && painter.find_text("error: "));
    EXPECT_EQ(painter.find_text("error: ")->color, PanelPalette().error.to_u32());

    // The buffer goes from é to empty, to 7, then to 17 with the caret after the 1. Right moves it
    // to the end, where Delete has nothing to remove, so 17 is committed and the cursor moves down
    // a row.
    EXPECT_EQ(press({"BackSpace", "7", "Home", "1", "Right", "Delete", "Return"}), "R2 Qty");
    EXPECT_EQ(table.cell_text(0, 3), "17");
    EXPECT_TRUE(table.cell_errors().empty());
}

TEST_F(EditSessionTest, KeysMoveCycleAndUndo) {
    table.set_row_read_only(1, true);
    EXPECT_EQ(press({"F2"}), "SKU is read-only");
    EXPECT_EQ(press({"End", " ", " "}), "toggled to Yes");
    // Tab leaves the last column of the first row and skips both the read-only row 2 and the
    // read-only SKU column.
    EXPECT_EQ(press({"Tab"}), "R3 Name");
    EXPECT_EQ(press({"Right", "?", "Next", "Prior"}), "cycled to Discontinued");
    EXPECT_EQ(press({"Up", "Up", "^d"}), "fill-down: 6 applied, 1 skipped");
    EXPECT_EQ(press({"^Z"}), "undo");
    // Undo takes back the whole fill but not the earlier cycling, so this cell has its cycled
    // value again.
    EXPECT_EQ(table.cell_text(2, 2), "Discontinued");
    EXPECT_EQ(press({"Next", "Next", "End", "Tab"}), "no more editable cells");
    EXPECT_EQ(press({"Insert"}), "added row 13");
    EXPECT_EQ(press({"^q"}), "unused");
    EXPECT_EQ(press({"\x7f"}), "unused");
}

TEST_F(EditSessionTest, AnUntouchedCellKeepsItsValue) {
    ASSERT_TRUE(table.set_cell(0, 4, CellValue::number(1.23456)));
    ASSERT_TRUE(editor.begin(table, {{0, 4}}, "9"));
    // The cell shows 1.23 but stores 1.23456. Parsing the shown text again on commit would lose
    // the other digits, so unchanged text must not be written back.
    EXPECT_EQ(editor.revert(), R"(reverted to "1.23")");
    EXPECT_TRUE(editor.commit(table));
    EXPECT_EQ(editor.status(), "committed R1 Price = 1.23");
    EXPECT_EQ(table.cell(0, 4), CellValue::number(1.23456));
}

TEST_F(EditSessionTest, AnUntouchedCellOutOfNormalFormStaysAsItIs) {
    // Neither value is in normal form: the date lacks its padding zeros and the choice differs in
    // case from Low. Committing the unchanged text must neither refuse nor rewrite them.
    const struct {
        Column column;
        CellValue stored;
    } cases[] = {
        {Column("due", "Due", ColumnType::Date), CellValue::date("2026-3-5")},
        {*Column::with_choices("level", "Level", {"Low", "High"}), CellValue::choice("low")},
    };
    for (const auto& [column, stored] : cases) {
        table = *TableModel::create({column}, {{stored}});
        const std::string shown = table.cell_text(0, 0);
        ASSERT_TRUE(editor.begin(table, {{0, 0}}, {}));
        EXPECT_TRUE(editor.commit(table)) << editor.status();
        EXPECT_EQ(editor.status(), "committed R1 " + column.title + " = " + shown);
        EXPECT_EQ(table.cell(0, 0), stored);
        EXPECT_TRUE(table.cell_errors().empty());
        // Nothing was written, so there must be no undo step either.
        EXPECT_FALSE(table.undo_label());

        // A failed try leaves a mark, which going back to the text as it was takes away.
        ASSERT_TRUE(editor.begin(table, {{0, 0}}, "?"));
        EXPECT_FALSE(editor.commit(table));
        editor.set_buffer(shown);
        EXPECT_TRUE(editor.commit(table)) << editor.status();
        EXPECT_EQ(table.cell(0, 0), stored);
        EXPECT_TRUE(table.cell_errors().empty());
    }
}

TEST_F(EditSessionTest, NoColumnsAndNoChoicesDoNothing) {
    table = *TableModel::create({}, {{}});
    EXPECT_EQ(press({"End", "Tab", "Down", "x"}), "ready");

    table = *TableModel::create({Column("e", "", ColumnType::Enum)}, {{}});
    // An enum without choices has nothing to cycle to, so the key is left unused.
    EXPECT_EQ(press({" ", "Next"}), "unused");
}

}  // namespace
}  // namespace kestro::table_edit
