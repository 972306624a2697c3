/*
 * Checks the sheet model without a widget: formula parsing, evaluation order, cycles, sorting and
 * cell names. The two helpers store text, recalculate and return what is shown. Setting a cell
 * only stores a formula, so recalculation has to come before any look at a result. Columns and
 * rows count from 0 in calls but from 1 in the row part of names.
 */
#include "kestro/spreadsheet/sheet.hpp"

#include <gtest/gtest.h>

namespace kestro {
namespace {

/// What the formula shows in a free cell of the demonstration sheet.
std::string shown(const std::string& text) {
    Sheet sheet = demo_sheet();
    // Column 7 is H, beyond the ranges the cases read, so no formula includes itself.
    sheet.set_cell(7, 0, text);
    sheet.recalculate();
    return sheet.display_text(7, 0);
}

/// What A1, B1 and C1 show.
std::string first_row(std::string_view a, std::string_view b, std::string_view c = "") {
    Sheet sheet(3, 2);
    sheet.set_cell(0, 0, a);
    sheet.set_cell(1, 0, b);
    sheet.set_cell(2, 0, c);
    sheet.recalculate();
    // Cells are joined by tabs, so an empty C1 still leaves a tab at the end.
    return sheet.range_text({{0, 0}, {2, 0}});
}

// A reference outside the sheet reads as 0, which is why SUM1, a cell name without brackets, gives
// 0. Row 4294967298 is 2 to the power 32 plus 2 and must not wrap round to row 2. A malformed
// number such as 1.2.3 also reads as 0, while a leading plus or a tab is an error. Nesting is
// allowed 256 deep and fails at 257.
TEST(Sheet, EvaluatesFormulasAndNumbers) {
    // clang-format off
    const std::pair<std::string, std::string_view> cases[] = {
        {"=1+2*3", "7"}, {"=(1+2)*3", "9"}, {"=2*-3", "-6"}, {"=2--3", "5"}, {"=8/4/2", "1"}, {"=1e3-1E+2", "900"},
        {"= 1 + 2 ", "3"}, {"=1+\t2", "#ERR"}, {"=+3", "#ERR"}, {"=", "#ERR"}, {"=()", "#ERR"}, {"=(1", "#ERR"},
        {"=1 2", "#ERR"}, {"=1/(2-2)", "#ERR"}, {"=1.2.3", "0"}, {"=.", "0"},
        {"=sum ( d6 : d2 )", "655.57"}, {"=SUM(D2)", "114"}, {"=D8", "131.114"}, {"=MIN(B1:C6)", "3"},
        {"=MAX(B0:C99)", "49.99"}, {"=COUNT(A1:D8)+COUNT(B2)", "18"}, {"=SUM(1,2)", "#ERR"}, {"=SUMX(A1)", "#ERR"},
        {"=AVG(E1:E5)", "#ERR"}, {"=SUM(E1:E5)", "0"}, {"=SUM1", "0"}, {"=A0+A99", "0"}, {"=B4294967298", "0"},
        {"=SUM(ZZZZZZZZZ99999999999:Z1)", "0"},
        {"12 ", "12 "}, {"9.50", "9.5"}, {"INF", "inf"}, {"-0.0000001", "-0"}, {"3.0000000001", "3"},
        {"1e15", "1000000000000000"}, {"=.1+.2", "0.3"},
        {"=" + std::string(256, '(') + "1" + std::string(256, ')'), "1"},
        {"=" + std::string(257, '-') + "1", "#ERR"}, {"=" + std::string(100'000, '('), "#ERR"},
    };
    // clang-format on
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(shown(text), expected) << text.substr(0, 40);
    }
}

TEST(Sheet, ErrorsSpreadOnlyThroughRangesAndCyclesFailWhereTheyStart) {
    // A plain reference reads the failed A1 as 0, so B1 shows 0 + 1, while a range passes the
    // error on.
    EXPECT_EQ(first_row("=1/0", "=A1+1", "=SUM(A1)"), "#ERR\t1\t#ERR");
    // Evaluating A1 reaches B1, which meets the unfinished A1 and reads it as 0. B1 therefore
    // shows 1 and only A1 fails.
    EXPECT_EQ(first_row("=B1+1", "=A1+1"), "#ERR\t1\t");
    EXPECT_EQ(first_row("=SUM(A1:A2)", "=B1"), "#ERR\t#ERR\t");
    // Formulas may refer to later cells: C1 is 3, B1 is 6 and A1 is 10 + 9.
    EXPECT_EQ(first_row("=10+SUM(B1:C1)", "=C1*2", "=1+2"), "19\t6\t3");
}

TEST(Sheet, ABrokenCycleLeavesNoMark) {
    Sheet sheet(2, 1);
    sheet.set_cell(0, 0, "=B1+1");
    sheet.set_cell(1, 0, "=A1");
    sheet.recalculate();
    sheet.set_cell(1, 0, "4");
    sheet.recalculate();
    // Had A1 stayed marked as failed or unfinished, it could not become 4 + 1.
    EXPECT_EQ(sheet.display_text(0, 0), "5");

    sheet.set_cell(1, 0, "=7");
    // Storing a formula drops the old value 4, and no new one exists until the next recalculation.
    EXPECT_FALSE(sheet.cell({1, 0}).has_value);
}

TEST(Sheet, FollowsALongChainOfReferences) {
    constexpr int kRows = 30'000;
    Sheet sheet(1, kRows);
    for (int row = 0; row < kRows; ++row) {
        // The row counts from 0 and names from 1, so row + 2 names the cell below. The last
        // formula points outside the sheet and adds 1 to 0.
        sheet.set_cell(0, row, "=A" + std::to_string(row + 2) + "+1");
    }
    sheet.recalculate();
    // A chain this long would need 30,000 nested evaluations if each reference were followed by a
    // plain recursive call.
    EXPECT_EQ(sheet.display_text(0, 0), "30000");
}

TEST(Sheet, SortsWholeRowsStablyAndLeavesFormulasAlone) {
    Sheet sheet = demo_sheet();
    sheet.sort_by_column(1, true);
    // Ascending order puts empty cells first, then numbers, then text. These two rows have no
    // quantity and keep their order.
    EXPECT_EQ(sheet.range_text({{0, 0}, {0, 1}}), "Grand total\nAverage line");
    EXPECT_EQ(sheet.range_text({{1, 34}, {1, 39}}), "3\n5\n8\n12\n40\nQty");
    // The row moved from 1 to 37, but its formula still names row 2, as references are not
    // rewritten.
    EXPECT_EQ(sheet.cell({3, 37}).text, "=B2*C2");

    sheet.sort_by_column(1, false);
    // Empty cells go last when descending, and equal rows are still not reversed.
    EXPECT_EQ(sheet.range_text({{0, 5}, {0, 7}}), "Doohickey\nGrand total\nAverage line");
}

TEST(Sheet, NamesColumnsInLetters) {
    // The letters have no zero, so ZZ at 26 * 26 + 25 = 701 is followed by AAA.
    for (const auto& [index, name] : {std::pair{0, "A"}, {25, "Z"}, {26, "AA"}, {701, "ZZ"}, {702, "AAA"}}) {
        EXPECT_EQ(column_name(index), name);
        std::size_t position = 0;
        EXPECT_EQ(parse_cell_ref(name + std::string("7"), position), (CellRef{index, 6}));
    }
}

}  // namespace
}  // namespace kestro
