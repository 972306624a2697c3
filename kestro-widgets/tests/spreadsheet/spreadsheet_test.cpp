/*
 * Drives the spreadsheet widget with pixels and keys as a user would, and checks its cursor,
 * edits, selection and painting. The fixture gives it focus, without which keys are refused, and
 * records both callbacks in lists. Clicks and typed text go through the same entry points as real
 * input, so an edit lives in the widget until Enter or a press elsewhere commits it to the sheet.
 */
#include "kestro/spreadsheet/spreadsheet.hpp"

#include <gtest/gtest.h>

#include "kestro/testing/recording_painter.hpp"

namespace kestro {
namespace {

// Cells start at (56, 32), and are 84 by 20.
class SpreadsheetTest : public testing::Test {
protected:
    SpreadsheetTest() {
        // The lists exist by the time this body runs, though they are declared after the widget.
        widget.on_cell_changed = [this](int column, int row) { changed.push_back({column, row}); };
        widget.on_cursor_moved = [this](int column, int row) { moved.push_back({column, row}); };
        widget.set_focused(true);
    }

    void click(int x, int y, int button = kLeftButton) {
        widget.mouse_press(x, y, button);
        widget.mouse_release(x, y, button);
    }

    void press(std::initializer_list<NavKey> keys) {
        for (const NavKey key : keys) {
            EXPECT_TRUE(widget.key_press(key, std::nullopt));
        }
    }

    void type(std::string_view text) {
        for (const char c : text) {
            // Both the key and its character are passed, as editing needs the keys and typing the
            // characters.
            widget.key_press(nav_key(static_cast<std::uint32_t>(c), c), c);
        }
    }

    test::RecordingPainter painted() {
        test::RecordingPainter painter;
        widget.paint(painter, test::loaded_styles());
        return painter;
    }

    // The right edge is 10 + 320 = 330 and the bottom 210, so the fourth column and the ninth row
    // are cut off.
    Spreadsheet widget{"XSpreadsheet", "XSpreadsheet", {10, 10, 320, 200}};
    std::vector<CellRef> changed;
    std::vector<CellRef> moved;
};

TEST_F(SpreadsheetTest, KeysMoveTheCursorAndScrollToIt) {
    // Column 0 is fixed and always shown, so the scrolled range starts at 1. Both ends are
    // exclusive.
    EXPECT_EQ(widget.visible_columns(), std::pair(1, 4));
    EXPECT_EQ(widget.visible_rows(), std::pair(0, 9));

    press({NavKey::End, NavKey::Right, NavKey::PageDown});
    // Right at the last column stays on 11 but still reports a move.
    EXPECT_EQ(moved, (std::vector<CellRef>{{11, 0}, {11, 0}, {11, 10}}));
    EXPECT_EQ(widget.visible_columns(), std::pair(9, 12));
    EXPECT_EQ(widget.visible_rows(), std::pair(2, 11));
    // Column 3 is scrolled out and so is placed at the edge of the fixed column, 56 + 84 = 140.
    EXPECT_EQ(widget.column_x(3), 140);
    EXPECT_EQ(widget.hit_test(139, 32), (CellRef{0, 2}));
    EXPECT_EQ(widget.hit_test(140, 52), (CellRef{9, 3}));

    widget.set_focused(false);
    EXPECT_FALSE(widget.key_press(NavKey::Home, std::nullopt));
}

TEST_F(SpreadsheetTest, EditsInPlace) {
    widget.set_cursor(1, 1);
    type("=5x0");
    // Left puts the caret behind the x, which Backspace removes. Backspace at the start and Delete
    // at the end have nothing to remove, so =50 is committed.
    press(
        {NavKey::Left, NavKey::Backspace, NavKey::Home, NavKey::Backspace, NavKey::End, NavKey::Delete, NavKey::Enter});
    EXPECT_EQ(widget.sheet().cell({1, 1}).text, "=50");
    // The total in the same row follows at once: 50 * 9.5 = 475.
    EXPECT_EQ(widget.display_text(3, 1), "475");
    EXPECT_EQ(widget.cursor(), (CellRef{1, 2}));

    type("lost");
    press({NavKey::Escape});
    EXPECT_EQ(widget.display_text(1, 2), "5");

    widget.set_cursor(3, 1);
    press({NavKey::Delete});
    // The grand total falls from 655.57 by the 114 this row first held, as the cleared cell counts
    // for nothing.
    EXPECT_EQ(widget.display_text(3, 6), "541.57");
    EXPECT_EQ(changed, (std::vector<CellRef>{{1, 1}, {3, 1}}));
    // Enter and set_cursor move the cursor without reporting it. Escape likewise reported no
    // change above.
    EXPECT_TRUE(moved.empty());
}

TEST_F(SpreadsheetTest, AClickElsewhereCommitsToTheEditedCell) {
    // Clicking the cell opens its text, so the s lands behind Part instead of replacing it.
    click(60, 35);
    type("s");
    // A press on the header, at y 15, selects all 40 rows of column (250 - 56) / 84 = 2.
    click(250, 15);
    EXPECT_EQ(widget.selection(), (CellRange{{2, 0}, {2, 39}}));
    type("Cost");
    // The edit belongs to C1 and must be stored there before the selection moves to row 2.
    click(20, 75);
    EXPECT_EQ(widget.selection(), (CellRange{{0, 2}, {11, 2}}));
    EXPECT_EQ(widget.sheet().range_text({{0, 0}, {2, 0}}), "Parts\tQty\tCost");
}

TEST_F(SpreadsheetTest, DragsSelectAndResize) {
    widget.mouse_press(150, 55, kLeftButton);
    EXPECT_TRUE(widget.mouse_move(60, 35));
    EXPECT_TRUE(widget.mouse_release(60, 35, kLeftButton));
    // The drag ran up and to the left, but the copy still starts at the top left cell.
    EXPECT_EQ(widget.copy_selection(), "Part\tQty\nWidget\t12");

    // The edge between columns 1 and 2 is at 224, and a press 3 pixels off still takes hold of it.
    widget.mouse_press(227, 15, kLeftButton);
    widget.mouse_move(127, 15);
    // Dragging by 100 would leave 84 - 100 = -16, so the minimum width of 24 applies.
    EXPECT_EQ(widget.column_x(2) - widget.column_x(1), 24);
}

TEST_F(SpreadsheetTest, ResizingTheGridEndsEditsAndDrags) {
    widget.set_grid_size(0, 10);
    widget.set_grid_size(100'000, 100'000);
    // Neither a grid without columns nor one of 10,000,000,000 cells costs the sheet its contents.
    EXPECT_EQ(widget.display_text(0, 0), "Part");

    type("x");
    // 56 + 3 * 84 = 308 is the right edge of column 2, so this starts a resize.
    widget.mouse_press(308, 15, kLeftButton);
    widget.set_fixed_cols(50);
    // The dragged column no longer exists in a grid of two columns, so the drag has to end with
    // the edit.
    widget.set_grid_size(2, 2);
    EXPECT_FALSE(widget.edit());
    EXPECT_FALSE(widget.mouse_move(400, 15));
    // Just the headers remain, so the new grid starts empty.
    EXPECT_EQ(painted().texts(), (std::vector<std::string>{"A", "B", "1", "2"}));
}

TEST_F(SpreadsheetTest, PaintsInsideItsBoundsAndHidesAScrolledOutEdit) {
    type("typed");
    const test::RecordingPainter painter = painted();
    for (const test::DrawCall& call : painter.calls) {
        EXPECT_TRUE(call.box.right() <= 330 && call.box.bottom() <= 210) << call;
    }
    ASSERT_TRUE(painter.find_text("typed") && painter.find_text("9.5"));
    // Numbers are aligned right: column 2 ends at 308, less 4 of padding and 21 for three
    // characters. Text boxes carry no size.
    EXPECT_EQ(painter.find_text("9.5")->box, (Rect{308 - 4 - 21, 67, 0, 0}));

    // The wheel scrolls the edited first row out of view, and the edit must not be drawn over the
    // rows that take its place.
    click(100, 100, kWheelDown);
    EXPECT_FALSE(painted().find_text("typed"));
}

}  // namespace
}  // namespace kestro
