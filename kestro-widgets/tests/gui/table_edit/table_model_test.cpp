/*
 * Drives the editable table model through a sample inventory of twelve rows and seven columns.
 * Edits go in as typed text, typed values, pasted blocks or whole-row operations, and come back as
 * display text, error messages or undo labels. Most tests build their own table, so state carries
 * over only inside one test. The last one mixes random operations and then undoes them, checking
 * that the history leads back to the starting table.
 */
#include <random>

#include <gtest/gtest.h>

#include "kestro/gui/table_edit/demo.hpp"

namespace kestro::table_edit {
namespace {

// Column positions in a freshly built inventory table. The enum is unscoped so its names convert
// to the indexes the model takes; after a move_column they may point at other columns.
enum InventoryColumn : std::size_t { Sku, Name, Status, Qty, Price, Restock, Active };

/// Each row's cells by column key, which is the same wherever the columns stand.
std::vector<validation::FieldValues> contents(const TableModel& table) {
    std::vector<validation::FieldValues> rows;
    // The size of the result doubles as the index of the next row to read.
    while (rows.size() < table.row_count()) {
        rows.push_back(table.row_context(rows.size()));
    }
    return rows;
}

TEST(TableModel, TypedTextIsStoredOrRefusedWithAReason) {
    // The third field is the text the cell shows if the input is taken, or the error if it is
    // refused. "12.7%" loses its fraction instead of rounding to 13, "5 MAR 26" means the year 26,
    // and 29 February passes in 2024 but not in 2023.
    const std::tuple<InventoryColumn, std::string_view, std::string_view> cases[] = {
        {Sku, "x", "SKU is read-only"},
        {Name, "  Cog ", "Cog"},
        {Name, "", "is required"},
        {Name, "x", "must be 2-40 characters"},
        {Status, "low", "Low"},
        {Status, "gone", "must be one of: In stock, Low, Out, Discontinued"},
        {Qty, "12.7%", "12"},
        {Qty, " a$ ", R"("a$" is not a number)"},
        {Qty, "1e999", R"("1e999" is not a finite number)"},
        {Price, "$1,234.5", "1234.50"},
        {Price, "-1", "must be at least 0"},
        {Restock, "2024/2/29", "2024-02-29"},
        {Restock, "12/24/2026", "2026-12-24"},
        {Restock, "5 MAR 26", "0026-03-05"},
        {Restock, "2023-02-29", R"*("2023-02-29" is not a date (YYYY-MM-DD))*"},
        {Restock, "5 March 2026", R"*("5 March 2026" is not a date (YYYY-MM-DD))*"},
        {Restock, "", ""},
        {Active, "", "No"},
        {Active, " Checked", "Yes"},
        {Active, "nope", R"("nope" is not yes/no)"},
    };
    // The cases share row 0 of one table, so each starts from what the earlier ones left in its
    // column.
    TableModel table = inventory_table();
    for (const auto& [column, text, expected] : cases) {
        const Result<> stored = table.set_cell_text(0, column, text);
        EXPECT_EQ(stored ? table.cell_text(0, column) : stored.error(), expected);
        // Refused text leaves an error on its cell, except in the read-only column. A later
        // success clears it: the empty Restock text follows two refused dates and must leave no
        // error.
        EXPECT_EQ(table.cell_errors().contains({0, column}), !stored && column != Sku) << text;
    }
    // Typed values get no help from parsing. The date needs its zeros, and the choice must be
    // spelled "Low", although typing "low" is accepted above.
    EXPECT_EQ(table.set_cell(0, Name, CellValue::number(1)).error(), "must be text");
    EXPECT_EQ(table.set_cell(0, Restock, CellValue::date("2026-3-5")).error(), "must be a date");
    EXPECT_FALSE(table.set_cell(0, Status, CellValue::choice("low")));
    // Rows run from 0 to 11, so 12 is the first index out of range.
    EXPECT_EQ(table.clear_cell(12, Name).error(), "cell out of range");
}

TEST(TableModel, NumbersShowTheirTrueDigits) {
    const Column column("n", "", ColumnType::Number);
    // Fractions show at most six decimals, so -1e-7 rounds to "-0", while negative zero itself
    // shows as "0". The double nearest to 1e30 is written out in full, not with an exponent.
    for (const auto& [number, text] :
         {std::pair{1.0 / 3, "0.333333"}, {-0.0, "0"}, {-1e-7, "-0"}, {1e30, "1000000000000000019884624838656"}}) {
        EXPECT_EQ(cell_display_text(column, CellValue::number(number)), text);
    }
    EXPECT_EQ(TableModel::create({column, column}, {}).error(), "duplicate column names");
}

TEST(TableModel, SortsStablyWithEmptyCellsLast) {
    TableModel table = inventory_table();
    table.sort_by(Qty, SortDirection::Toggle);
    // Joins two SKUs and a quantity, 512, into one string. The largest quantity comes last, so the
    // first toggle on a column sorts upwards.
    EXPECT_EQ(table.cell_text(0, Sku) + table.cell_text(1, Sku) + table.cell_text(11, Qty), "SKU-004SKU-012512");
    // The first toggle on Restock puts the earliest date on top and the second the latest. SKU-007
    // has no date and stays last both times, so turning the direction round must not move empty
    // cells.
    for (const std::string_view first : {"2026-12-12", "2027-02-01"}) {
        table.sort_by(Restock, SortDirection::Toggle);
        EXPECT_EQ(table.cell_text(0, Restock), first);
        EXPECT_EQ(table.cell_text(11, Sku), "SKU-007");
    }
    EXPECT_FALSE(table.has_unsaved_changes());

    // The target 99 lies beyond the last column. The sort has to follow Restock by its key, and
    // the enum value may be stale by now, so the position is looked up again.
    table.move_column(0, 99);
    EXPECT_EQ(table.sort(), (TableSort{*table.column_index("restock"), true}));
}

TEST(TableModel, KnowsWhatIsUnsaved) {
    TableModel table = inventory_table();
    ASSERT_TRUE(table.set_cell_text(2, Qty, "1"));
    EXPECT_EQ(table.dirty_cells(), (std::vector<CellPosition>{{2, Qty}}));
    // 64 is the value the cell began with. Being unsaved is judged against the saved contents, not
    // by counting edits, so typing it back leaves nothing to save.
    ASSERT_TRUE(table.set_cell_text(2, Qty, "64"));
    EXPECT_FALSE(table.has_unsaved_changes());

    EXPECT_EQ(table.add_row({}, 1), 1);
    // A new row counts once for each of its seven cells; the rows it pushed down do not count.
    EXPECT_EQ(table.dirty_summary().count, 7);
    // Saving keeps the undo history. Undoing the added row then moves the table away from the
    // saved state, so it has unsaved changes again.
    table.mark_saved();
    EXPECT_EQ(table.undo(), "Add row");
    EXPECT_TRUE(table.has_unsaved_changes());
}

TEST(TableModel, KeepsAHundredSteps) {
    TableModel table = inventory_table();
    // Makes 101 edits, one more than the history holds. The step from 128 to 0 is dropped, so
    // undoing everything ends at 0 and not at 128.
    for (int i = 0; i <= 100; ++i) {
        ASSERT_TRUE(table.set_cell(0, Qty, CellValue::number(i)));
    }
    while (table.undo()) {
    }
    EXPECT_EQ(table.cell_text(0, Qty), "0");
    EXPECT_EQ(table.redo(), "Edit Qty");
    // A new edit after an undo discards the steps that could still be redone.
    ASSERT_TRUE(table.delete_row(5));
    EXPECT_FALSE(table.redo());
}

TEST(TableModel, PastesWhatItCanAndReportsTheRest) {
    TableModel table = inventory_table();
    // Without a start the paste begins at the first cell. The blank lines at the end are not
    // treated as rows, and the read-only cell is counted both as skipped and as an error.
    EXPECT_EQ(table.paste("x\tCog\r\n\r\n\r\n").summary(),
              R"(pasted 1 cell(s), 1 readonly skipped, 1 error(s): R1C1 "x" read-only)");
    // "1" would fit the first row, but "bad" fails in the second, so nothing is written and Qty
    // keeps its 128. The error is still marked on the failing cell.
    EXPECT_EQ(table.paste("1\nbad", {.start = {{0, Qty}}, .all_or_nothing = true}).pasted, 0);
    EXPECT_EQ(table.cell_text(0, Qty), "128");
    EXPECT_TRUE(table.cell_errors().contains({1, Qty}));

    // Starts in the last cell of the table, so "z" falls off the right edge and "n" off the
    // bottom. Messages count rows and columns from 1.
    EXPECT_EQ(table.paste("y\tz\nn", {.start = {{11, Active}}}).summary(),
              R"(pasted 1 cell(s), 2 error(s): R13C7 "" paste exceeds row count; R12C8 "z" no such column)");
    // Three lines from row 11 need rows 12 and 13 as well. The added rows get default values,
    // hence "In stock" beside the pasted 3, and the whole paste carries one undo label.
    EXPECT_EQ(table.paste("1\n2\n3", {.start = {{11, Qty}}, .grow = true}).summary(), "pasted 3 cell(s), +2 row(s)");
    EXPECT_EQ(table.cell_text(13, Status) + table.cell_text(13, Qty), "In stock3");
    EXPECT_EQ(table.undo_label(), "Undo Paste 3 cell(s)");
}

TEST(TableModel, UndoReturnsRandomEditsToTheStart) {
    for (unsigned seed = 0; seed < 20; ++seed) {
        // The standard fixes the output of mt19937, and plain remainders are used instead of
        // distributions, so a seed gives the same edits on every platform.
        std::mt19937 random(seed);
        TableModel table = inventory_table();
        // 80 steps stay below the hundred the history keeps; with more, the oldest could be
        // dropped and the start would be out of reach.
        for (int step = 0; step < 80; ++step) {
            // Rows reach 13 while the table starts with 12, so some operations aim at rows that do
            // not exist.
            const std::size_t row = random() % 14;
            const std::size_t column = random() % 7;
            const std::string text = std::to_string(random() % 100);
            switch (random() % 8) {
                case 0: std::ignore = table.set_cell_text(row, column, text); break;
                case 1: std::ignore = table.delete_row(row); break;
                case 2: std::ignore = table.duplicate_row(row); break;
                case 3: table.move_column(column, row / 2); break;
                case 4: table.sort_by(column, SortDirection::Toggle); break;
                case 5: table.paste(text + "\t1\n0", {.start = {{row, column}}, .grow = true}); break;
                case 6: table.fill_down(column, row, row + 3); break;
                default: table.undo();
            }
        }
        while (table.undo()) {
        }
        // Cells are compared by column key, so column order does not matter here, but the rows
        // must be back in their first order.
        EXPECT_EQ(contents(table), contents(inventory_table())) << seed;
        EXPECT_FALSE(table.has_unsaved_changes()) << seed;
    }
}

}  // namespace
}  // namespace kestro::table_edit
