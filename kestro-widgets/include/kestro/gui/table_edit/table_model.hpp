// An editable table of typed cells, with undo and a record of what is unsaved.
#pragma once

#include <compare>
#include <deque>
#include <memory>
#include <set>
#include <unordered_map>

#include "kestro/gui/table_edit/column.hpp"
#include "kestro/gui/table_edit/shared_blocks.hpp"

namespace kestro::table_edit {

using Cells = std::vector<CellValue>;

struct CellPosition {
    std::size_t row = 0;
    std::size_t column = 0;

    auto operator<=>(const CellPosition&) const = default;
};

struct TableRow {
    Cells cells;           ///< one for each column
    std::uint64_t id = 0;  ///< never used again
    bool read_only = false;
};

enum class SortDirection { Ascending, Descending, Toggle };

struct TableSort {
    std::size_t column = 0;
    bool descending = false;

    bool operator==(const TableSort&) const = default;
};

struct DirtySummary {
    std::size_t count = 0;
    std::set<CellPosition> cells;
};

struct PasteError {
    std::string text;
    CellPosition cell;
    std::string message;
};

struct PasteOptions {
    std::optional<CellPosition> start;  ///< by default the cursor
    bool all_or_nothing = false;
    bool grow = false;  ///< append rows for the lines that lie past the end
};

struct PasteReport {
    std::vector<PasteError> errors;
    std::size_t pasted = 0;
    std::size_t readonly_skipped = 0;
    std::size_t rows_added = 0;

    std::string summary() const;
};

struct FillReport {
    std::size_t applied = 0;
    std::size_t skipped = 0;
};

/// An index out of range is an error where an operation returns a `Result`, and otherwise misuse.
class TableModel {
public:
    /// Rows are padded with the columns' defaults or cut to fit, and are not validated.
    [[nodiscard]] static Result<TableModel> create(std::vector<Column> columns, std::vector<Cells> rows);

    const std::vector<Column>& columns() const { return columns_; }
    /// For changing its settings.
    Column& column(std::size_t index);
    std::optional<std::size_t> column_index(std::string_view key) const;
    std::vector<std::pair<std::size_t, const Column*>> visible_columns() const;
    std::size_t row_count() const { return state_.rows.size(); }
    const TableRow& row(std::size_t index) const;
    void set_row_read_only(std::size_t index, bool read_only);
    bool contains(CellPosition cell) const { return cell.row < row_count() && cell.column < columns_.size(); }
    bool is_read_only(CellPosition cell) const;
    const CellValue& cell(std::size_t row, std::size_t column) const;
    std::string cell_text(std::size_t row, std::size_t column) const;
    validation::FieldValues row_context(std::size_t row) const { return context_of(this->row(row).cells); }
    const std::optional<TableSort>& sort() const { return state_.sort; }
    /// Why the last edit at a position failed. They stay in place when rows move.
    const std::map<CellPosition, std::string>& cell_errors() const { return cell_errors_; }
    /// For an edit that ends leaving the cell as it is.
    void forget_error(CellPosition cell) { cell_errors_.erase(cell); }
    /// Grows with every change.
    std::uint64_t revision() const { return revision_; }
    void clamp_cursor();

    // Edits
    [[nodiscard]] Result<> set_cell(std::size_t row, std::size_t column, CellValue value,
                                    const std::optional<std::string>& label = {});
    [[nodiscard]] Result<> set_cell_text(std::size_t row, std::size_t column, std::string_view text);
    [[nodiscard]] Result<> clear_cell(std::size_t row, std::size_t column);
    [[nodiscard]] Result<> delete_row(std::size_t row);
    [[nodiscard]] Result<> duplicate_row(std::size_t row);
    /// At the end unless a position inside the table is given. Returns the row's index.
    std::size_t add_row(Cells cells = {}, std::optional<std::size_t> position = {});
    /// Stable, with the empty cells last in both directions.
    void sort_by(std::size_t column, SortDirection direction);
    /// No step of the history, which moves along with it.
    void move_column(std::size_t from, std::size_t to);
    /// Lines of tab-separated cells, without quoting. Rules see the table as it was before.
    PasteReport paste(std::string_view text, const PasteOptions& options = {});
    /// Copies the cell of row `first` to the rows below it, up to and with `last`.
    FillReport fill_down(std::size_t column, std::size_t first, std::size_t last);

    // History. The first two return the step's label.
    std::optional<std::string> undo() { return step_history(undo_, redo_); }
    std::optional<std::string> redo() { return step_history(redo_, undo_); }
    std::optional<std::string> undo_label() const;
    /// Records the present state, ahead of a change. The 100 newest are kept.
    void push_undo(std::string label);

    // Against the state last saved. Rows are known by their ids, so sorting changes nothing.
    bool is_dirty(std::size_t row, std::size_t column) const;
    std::vector<CellPosition> dirty_cells() const;
    std::vector<std::size_t> dirty_rows() const;
    DirtySummary dirty_summary() const;
    bool has_unsaved_changes() const;
    void mark_saved();

    CellPosition cursor;

private:
    /// A row is replaced and never changed, so that the history shares it.
    using SharedRow = std::shared_ptr<const TableRow>;

    struct State {
        SharedBlocks<SharedRow> rows;
        std::optional<TableSort> sort;
        bool rows_removed = false;
    };

    struct TableSnapshot {
        std::string label;
        State state;
        CellPosition cursor;
    };

    using History = std::deque<TableSnapshot>;
    using Writes = std::vector<std::pair<CellPosition, CellValue>>;

    explicit TableModel(std::vector<Column> columns) : columns_(std::move(columns)) {}

    Cells fitted(Cells cells) const;
    validation::FieldValues context_of(const Cells& cells) const;
    SharedRow make_row(Cells cells);
    void begin_change(std::string label);
    void insert_row(std::size_t index, Cells cells);
    void write(CellPosition cell, CellValue value);
    void take_baseline();
    std::optional<std::string> step_history(History& from, History& to);
    void check_pasted_line(std::string_view line, CellPosition start, Writes& writes, PasteReport& report) const;

    std::vector<Column> columns_;
    State state_;
    History undo_;
    History redo_;
    std::map<CellPosition, std::string> cell_errors_;
    std::unordered_map<std::uint64_t, SharedRow> baseline_;
    std::uint64_t next_row_id_ = 1;
    std::uint64_t revision_ = 0;
};

}  // namespace kestro::table_edit
