// A grid of text cells, some of which hold numbers or formulas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

/// Both count from 0, so "A1" is {0, 0}.
struct CellRef {
    int column = 0;
    int row = 0;

    bool operator==(const CellRef&) const = default;
};

/// A rectangle of cells, with both corners.
struct CellRange {
    CellRef first;
    CellRef last;

    static CellRange spanning(CellRef a, CellRef b);
    bool has_column(int column) const { return column >= first.column && column <= last.column; }
    bool has_row(int row) const { return row >= first.row && row <= last.row; }

    bool operator==(const CellRange&) const = default;
};

struct SheetCell {
    std::string text;  ///< as typed
    double value = 0.0;
    bool has_value = false;  ///< the text is a number
    bool is_formula = false;
    bool error = false;  ///< the formula failed, or depends on itself
};

class Sheet {
public:
    static constexpr std::int64_t kMaxCells = 4'000'000;

    static bool can_hold(int columns, int rows);

    /// Empty cells. The size must be one that `can_hold` accepts.
    Sheet(int columns, int rows);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool contains(CellRef ref) const;
    /// The cell must lie in the grid.
    const SheetCell& cell(CellRef ref) const { return cells_[index_of(ref)]; }

    /// Ignored outside the grid. Formulas keep their values until `recalculate`.
    void set_cell(int column, int row, std::string_view text);
    /// Evaluates each formula once, column by column.
    void recalculate();
    /// Moves whole rows, a header row too, and leaves the references in formulas as they are.
    void sort_by_column(int column, bool ascending);

    std::string display_text(int column, int row) const;
    /// What the cells show, with tabs between columns and line feeds between rows.
    std::string range_text(const CellRange& range) const;

private:
    class Evaluator;

    std::size_t index_of(CellRef ref) const;

    int columns_;
    int rows_;
    std::vector<SheetCell> cells_;  ///< column by column
};

/// A small price list with totals, in 12 columns and 40 rows.
Sheet demo_sheet();

/// "A" for 0, "Z" for 25, "AA" for 26.
std::string column_name(int index);

/// Reads letters and a row number, and moves `position` past them. Numbers too large for a grid saturate.
std::optional<CellRef> parse_cell_ref(std::string_view text, std::size_t& position);

/// Whole numbers without a point, others with up to six decimals.
std::string format_cell_number(double number);

}  // namespace kestro
