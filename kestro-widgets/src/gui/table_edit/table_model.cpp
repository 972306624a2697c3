/*
 * Holds the rows of an editable table together with its undo history, its last saved state and the
 * errors of refused input. Rows are shared between the current state, the snapshots and the
 * baseline, so a row is replaced by a changed copy and never altered in place. Edits check first,
 * then call begin_change to take the snapshot, then change the state. Row ids link a row to its
 * saved version wherever sorting puts it.
 */
#include "kestro/gui/table_edit/table_model.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/misuse.hpp"
#include "kestro/base/sort.hpp"

namespace kestro::table_edit {
namespace {

constexpr std::size_t kMaxUndoSteps = 100;

template <typename T>
auto iterator_at(std::vector<T>& items, std::size_t index) {
    return items.begin() + static_cast<std::ptrdiff_t>(index);
}

template <typename T>
void move_item(std::vector<T>& items, std::size_t from, std::size_t to) {
    T item = std::move(items[from]);
    items.erase(iterator_at(items, from));
    items.insert(iterator_at(items, to), std::move(item));
}

/// Where an index is after `move_item`.
std::size_t moved_index(std::size_t index, std::size_t from, std::size_t to) {
    if (index == from) {
        return to;
    }
    // Follows the same two steps, removal and then insertion. For a move from 0 to 2, index 1
    // becomes 0, while index 3 drops to 2 and is pushed back to 3.
    const std::size_t without = index > from ? index - 1 : index;
    return without >= to ? without + 1 : without;
}

std::size_t clamp_index(std::size_t index, std::size_t count) {
    return count == 0 ? 0 : std::min(index, count - 1);
}

}  // namespace

Result<TableModel> TableModel::create(std::vector<Column> columns, std::vector<Cells> rows) {
    // Keys must be unique because column_index and the rule context look fields up by key. The set
    // holds views into the columns, so it has to be gone before they are moved.
    for (std::set<std::string_view> keys; const Column& column : columns) {
        if (!keys.insert(column.key).second) {
            return failure("duplicate column names");
        }
    }
    TableModel table(std::move(columns));
    std::vector<SharedRow> made;
    made.reserve(rows.size());
    for (Cells& cells : rows) {
        made.push_back(table.make_row(std::move(cells)));
    }
    table.state_.rows.assign(std::move(made));
    // Makes the initial rows count as saved. Their values are fitted to the columns but not
    // validated.
    table.take_baseline();
    return table;
}

Column& TableModel::column(std::size_t index) {
    require(index < columns_.size(), "column out of range");
    return columns_[index];
}

std::optional<std::size_t> TableModel::column_index(std::string_view key) const {
    const auto found = std::ranges::find(columns_, key, &Column::key);
    return found == columns_.end() ? std::nullopt : std::optional<std::size_t>(found - columns_.begin());
}

// Pairs each column with its index in the full list: with the second of three hidden, the indexes
// are 0 and 2. The pointers refer to places in columns_, so they shouldn't be kept across
// move_column.
std::vector<std::pair<std::size_t, const Column*>> TableModel::visible_columns() const {
    std::vector<std::pair<std::size_t, const Column*>> shown;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i].visible) {
            shown.emplace_back(i, &columns_[i]);
        }
    }
    return shown;
}

const TableRow& TableModel::row(std::size_t index) const {
    require(index < row_count(), "row out of range");
    return *state_.rows[index];
}

void TableModel::set_row_read_only(std::size_t index, bool read_only) {
    const TableRow& old = row(index);
    // Keeps the id, so the row still finds its saved version.
    state_.rows.set(index, std::make_shared<TableRow>(TableRow{old.cells, old.id, read_only}));
}

bool TableModel::is_read_only(CellPosition cell) const {
    require(contains(cell), "cell out of range");
    return columns_[cell.column].read_only || row(cell.row).read_only;
}

const CellValue& TableModel::cell(std::size_t row, std::size_t column) const {
    require(contains({row, column}), "cell out of range");
    return state_.rows[row]->cells[column];
}

std::string TableModel::cell_text(std::size_t row, std::size_t column) const {
    const CellValue& value = cell(row, column);
    return cell_display_text(columns_[column], value);
}

void TableModel::clamp_cursor() {
    cursor = {clamp_index(cursor.row, row_count()), clamp_index(cursor.column, columns_.size())};
}

// Gives a row exactly one cell for each column. Missing cells get the default of their own column,
// and surplus cells are dropped.
Cells TableModel::fitted(Cells cells) const {
    while (cells.size() < columns_.size()) {
        cells.push_back(columns_[cells.size()].default_value());
    }
    cells.resize(columns_.size());
    return cells;
}

// Expects fitted cells, since it reads one for each column without checking. Rules get the other
// fields as display text under their column keys.
validation::FieldValues TableModel::context_of(const Cells& cells) const {
    validation::FieldValues values;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        values[columns_[i].key] = cell_display_text(columns_[i], cells[i]);
    }
    return values;
}

TableModel::SharedRow TableModel::make_row(Cells cells) {
    // Each row gets a fresh id, even a duplicate, so new rows have no saved version and count as
    // dirty.
    return std::make_shared<TableRow>(TableRow{fitted(std::move(cells)), next_row_id_++});
}

// Must run before the first change, because it stores the state as it is now. Call it after the
// checks, or a refused edit would leave an empty undo step.
void TableModel::begin_change(std::string label) {
    push_undo(std::move(label));
    ++revision_;
}

// Does no checks and takes no snapshot, so callers do both first. Changing a copy of the row keeps
// older snapshots and the baseline intact.
void TableModel::write(CellPosition cell, CellValue value) {
    auto changed = std::make_shared<TableRow>(row(cell.row));
    changed->cells[cell.column] = std::move(value);
    state_.rows.set(cell.row, std::move(changed));
    cell_errors_.erase(cell);
}

Result<> TableModel::set_cell(std::size_t row, std::size_t column, CellValue value,
                              const std::optional<std::string>& label) {
    const CellPosition at{row, column};
    if (!contains(at)) {
        return failure("cell out of range");
    }
    if (is_read_only(at)) {
        return failure(columns_[column].title + " is read-only");
    }
    if (const validation::Verdict objection = validate_cell(columns_[column], value, row_context(row))) {
        // The message is kept for display at the cell as well as returned. The stored value stays
        // as it was.
        return failure(cell_errors_[at] = *objection);
    }
    // Setting the same value adds no undo step, but a valid input still clears an earlier error.
    if (value == cell(row, column)) {
        cell_errors_.erase(at);
    } else {
        begin_change(label.value_or("Edit " + columns_[column].title));
        write(at, std::move(value));
    }
    return {};
}

Result<> TableModel::set_cell_text(std::size_t row, std::size_t column, std::string_view text) {
    if (!contains({row, column})) {
        return failure("cell out of range");
    }
    Result<CellValue> value = validate_cell_input(columns_[column], text, row_context(row));
    return value ? set_cell(row, column, std::move(*value)) : failure(cell_errors_[{row, column}] = value.error());
}

Result<> TableModel::clear_cell(std::size_t row, std::size_t column) {
    return set_cell(row, column, {}, "Clear cell");
}

Result<> TableModel::delete_row(std::size_t row) {
    if (row >= row_count()) {
        return failure("row out of range");
    }
    if (state_.rows[row]->read_only) {
        return failure(fmt::format("row {} is read-only", row + 1));
    }
    begin_change("Delete row");
    state_.rows.erase(row);
    // Part of the state and so of each snapshot, which means that undoing the deletion also brings
    // back the earlier flag.
    state_.rows_removed = true;
    clamp_cursor();
    return {};
}

// Leaves the snapshot to its callers, which take it first so that undo also restores the old
// cursor.
void TableModel::insert_row(std::size_t index, Cells cells) {
    state_.rows.insert(index, make_row(std::move(cells)));
    cursor.row = index;
    clamp_cursor();
}

Result<> TableModel::duplicate_row(std::size_t row) {
    if (row >= row_count()) {
        return failure("row out of range");
    }
    begin_change("Duplicate row");
    insert_row(row + 1, state_.rows[row]->cells);
    return {};
}

std::size_t TableModel::add_row(Cells cells, std::optional<std::size_t> position) {
    const std::size_t index = std::min(position.value_or(row_count()), row_count());
    begin_change("Add row");
    insert_row(index, std::move(cells));
    return index;
}

void TableModel::sort_by(std::size_t column, SortDirection direction) {
    // Building the label checks the column index, so a bad one fails before anything is recorded.
    begin_change("Sort by " + this->column(column).title);
    // A toggle sorts ascending first and turns descending only if the table is already sorted
    // ascending by this column. The next toggle is ascending again.
    const bool descending = direction == SortDirection::Toggle ? state_.sort == TableSort{column, false}
                                                               : direction == SortDirection::Descending;
    struct Keyed {
        CellValue::SortKey key;
        bool empty = false;
        std::size_t index = 0;
    };
    std::vector<SharedRow> rows = state_.rows.to_vector();
    std::vector<Keyed> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CellValue& value = rows[i]->cells[column];
        keys.push_back({value.sort_key(), value.is_empty(), i});
    }
    safe_stable_sort(keys, [&](const Keyed& a, const Keyed& b) {
        // Empty cells go last in both directions. Two empty cells compare as equal, which the sort
        // needs for a consistent order.
        if (a.empty || b.empty) {
            return !a.empty;
        }
        // Swapping the operands, rather than reversing the result, keeps rows with equal keys in
        // their present order in both directions.
        return descending ? b.key < a.key : a.key < b.key;
    });
    std::vector<SharedRow> sorted;
    sorted.reserve(rows.size());
    for (const Keyed& keyed : keys) {
        sorted.push_back(std::move(rows[keyed.index]));
    }
    state_.rows.assign(std::move(sorted));
    state_.sort = {column, descending};
}

void TableModel::move_column(std::size_t from, std::size_t to) {
    require(from < columns_.size(), "column out of range");
    to = clamp_index(to, columns_.size());
    move_item(columns_, from, to);

    // So that what was shared stays shared.
    std::unordered_map<SharedRow, SharedRow> replacements;
    SharedBlocks<SharedRow>::MapMemo blocks;
    const auto move_in_row = [&](const SharedRow& row) {
        SharedRow& replacement = replacements[row];
        if (!replacement) {
            auto copy = std::make_shared<TableRow>(*row);
            move_item(copy->cells, from, to);
            replacement = std::move(copy);
        }
        return replacement;
    };
    // Moving a column is no undo step. Instead every snapshot is rearranged too, so that its cells
    // and sort column still match the new column order after an undo.
    const auto move_in_state = [&](State& state) {
        state.rows.map(move_in_row, blocks);
        if (state.sort) {
            state.sort->column = moved_index(state.sort->column, from, to);
        }
    };
    move_in_state(state_);
    std::ranges::for_each(undo_, move_in_state, &TableSnapshot::state);
    std::ranges::for_each(redo_, move_in_state, &TableSnapshot::state);
    for (auto& [id, row] : baseline_) {
        row = move_in_row(row);
    }
    // Errors are stored by position, and the positions now mean other columns.
    cell_errors_.clear();
    ++revision_;
}

void TableModel::push_undo(std::string label) {
    undo_.push_back({std::move(label), state_, cursor});
    // The 101st step drops the oldest one.
    if (undo_.size() > kMaxUndoSteps) {
        undo_.pop_front();
    }
    // A new change starts from the present state, so the undone steps no longer follow from it.
    redo_.clear();
}

std::optional<std::string> TableModel::step_history(History& from, History& to) {
    if (from.empty()) {
        return std::nullopt;
    }
    // Serves undo and redo alike. The entry moves to the other list and swaps its state and cursor
    // with the current ones, so it then holds what the opposite step needs.
    TableSnapshot& step = to.emplace_back(std::move(from.back()));
    from.pop_back();
    std::swap(state_, step.state);
    std::swap(cursor, step.cursor);
    clamp_cursor();
    ++revision_;
    return step.label;
}

std::optional<std::string> TableModel::undo_label() const {
    return undo_.empty() ? std::nullopt : std::optional("Undo " + undo_.back().label);
}

bool TableModel::is_dirty(std::size_t row, std::size_t column) const {
    const CellValue& value = cell(row, column);
    const auto saved = baseline_.find(state_.rows[row]->id);
    // Rows are matched by id, so sorting alone makes nothing dirty. A row without a saved version
    // is dirty in every cell.
    return saved == baseline_.end() || saved->second->cells[column] != value;
}

std::vector<CellPosition> TableModel::dirty_cells() const {
    std::vector<CellPosition> cells;
    for (std::size_t row = 0; row < row_count(); ++row) {
        for (std::size_t column = 0; column < columns_.size(); ++column) {
            if (is_dirty(row, column)) {
                cells.push_back({row, column});
            }
        }
    }
    return cells;
}

std::vector<std::size_t> TableModel::dirty_rows() const {
    std::vector<std::size_t> rows;
    for (const CellPosition& cell : dirty_cells()) {
        // Comparing with the last entry is enough because dirty_cells goes row by row: cells in
        // rows 0, 0 and 2 give 0 and 2.
        if (rows.empty() || rows.back() != cell.row) {
            rows.push_back(cell.row);
        }
    }
    return rows;
}

DirtySummary TableModel::dirty_summary() const {
    const std::vector<CellPosition> cells = dirty_cells();
    return {cells.size(), {cells.begin(), cells.end()}};
}

bool TableModel::has_unsaved_changes() const {
    // Undo can also remove a saved row.
    return state_.rows_removed || row_count() != baseline_.size() || !dirty_cells().empty();
}

void TableModel::take_baseline() {
    baseline_.clear();
    // Stores the shared rows themselves, which is enough because later edits replace rows.
    state_.rows.for_each([&](const SharedRow& row) { baseline_[row->id] = row; });
}

void TableModel::mark_saved() {
    // The undo history is kept, so undoing past a save shows the older values as dirty against the
    // new baseline.
    take_baseline();
    state_.rows_removed = false;
    cell_errors_.clear();
    ++revision_;
}

}  // namespace kestro::table_edit
