/*
 * Interprets key presses for a table in two modes, moving the cursor while idle and changing a
 * text buffer while a cell is edited. The table changes on commit, not while typing, and a refused
 * commit keeps the session open with its error. Key handlers return the text for the status line,
 * or nullopt for a key they did not use, so the caller can offer it elsewhere.
 */
#include "kestro/gui/table_edit/edit_session.hpp"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/unicode.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::table_edit {
namespace {

struct Movement {
    std::string_view key;
    int rows;
    int columns;
    // Steps from cell to cell across row ends and passes over read-only cells, where a plain
    // movement stops at the table's edge.
    bool wrap = false;
};

constexpr Movement kIdleMovements[] = {
    {"Up", -1, 0},     {"Down", 1, 0},  {"Left", 0, -1},     {"Right", 0, 1},
    {"Prior", -10, 0}, {"Next", 10, 0}, {"Tab", 0, 1, true}, {"ISO_Left_Tab", 0, -1, true},
};

/// After a commit.
constexpr Movement kEditingMovements[] = {
    {"Up", -1, 0},      {"Down", 1, 0},      {"Return", 1, 0},
    {"KP_Enter", 1, 0}, {"Tab", 0, 1, true}, {"ISO_Left_Tab", 0, -1, true},
};

// Shift with Tab can arrive under either name, so both are looked up as ISO_Left_Tab.
const Movement* find_movement(std::span<const Movement> movements, std::string_view key, bool shift) {
    const auto found = std::ranges::find(movements, shift && key == "Tab" ? "ISO_Left_Tab" : key, &Movement::key);
    return found == movements.end() ? nullptr : &*found;
}

std::string cell_name(const TableModel& table, CellPosition cell) {
    return fmt::format("R{} {}", cell.row + 1, table.columns()[cell.column].title);
}

// Moves an index without wrapping below zero: 3 moved by -10 gives 0. The upper end isn't known
// here, so callers limit it themselves.
std::size_t shifted(std::size_t index, int delta) {
    return saturate_cast<std::size_t>(saturating_add(saturate_cast<std::int64_t>(index), delta));
}

// Counts cells row by row. In a table 4 columns wide, row 1 column 3 is index 7, and the next
// index, 8, is row 2 column 0.
std::optional<CellPosition> next_editable_cell(const TableModel& table, bool forward) {
    const std::size_t width = table.columns().size();
    const auto stepped = [forward](std::size_t index) { return forward ? index + 1 : index - 1; };
    // A step back from the first cell wraps to an index beyond the table.
    for (std::size_t i = stepped(table.cursor.row * width + table.cursor.column); i < table.row_count() * width;
         i = stepped(i)) {
        if (const CellPosition cell{i / width, i % width}; !table.is_read_only(cell)) {
            return cell;
        }
    }
    return std::nullopt;
}

}  // namespace

bool EditSession::begin(TableModel& table, std::optional<CellPosition> at, const std::optional<std::string>& initial) {
    const CellPosition target = at.value_or(table.cursor);
    if (target.row >= table.row_count()) {
        status_ = "no row to edit";
        return false;
    }
    // Must come before is_read_only, which requires a cell inside the table.
    if (!table.contains(target)) {
        return false;
    }
    if (table.is_read_only(target)) {
        status_ = table.columns()[target.column].title + " is read-only";
        return false;
    }
    editing_ = true;
    table.cursor = cell_ = target;
    start_text_ = table.cell_text(target.row, target.column);
    // Typing over a cell passes the typed character as the initial text, while start_text_ keeps
    // the old content for revert.
    set_buffer(initial.value_or(start_text_));
    error_.reset();
    status_ = "editing " + cell_name(table, target);
    return true;
}

// True means that no edit is open any more, which includes the case where none was. On false the
// buffer and the session stay, so callers must not move on.
bool EditSession::commit(TableModel& table) {
    if (!editing_) {
        return true;
    }
    const auto [row, column] = cell_;
    // What a cell shows may be rounded, or be a value as it was loaded, so a text that is still that one stands for
    // the value itself, which stays as it is.
    const bool untouched =
        table.contains(cell_) && !table.cell(row, column).is_empty() && buffer_ == table.cell_text(row, column);
    Result<> stored;
    if (untouched) {
        table.forget_error(cell_);
    } else {
        stored = table.set_cell_text(row, column, buffer_);
    }
    if (!stored) {
        error_ = stored.error();
        status_ = fmt::format("error: {} (keep editing, or Esc to revert)", stored.error());
        return false;
    }
    editing_ = false;
    error_.reset();
    const std::string shown = table.cell_text(row, column);
    status_ = fmt::format("committed {} = {}", cell_name(table, cell_), shown.empty() ? "(empty)" : shown);
    return true;
}

std::string EditSession::cancel() {
    editing_ = false;
    error_.reset();
    return status_ = "edit cancelled";
}

// Goes back to the text the cell had when the edit began, and stays in editing mode, unlike
// cancel.
std::string EditSession::revert() {
    set_buffer(start_text_);
    error_.reset();
    return status_ = "reverted to " + quote(start_text_);
}

void EditSession::set_buffer(std::string text) {
    buffer_ = std::move(text);
    // The caret counts characters and not bytes, and starts behind the last one.
    caret_ = count_chars(buffer_);
}

bool EditSession::step_choice(const std::vector<Column>& columns, int step) {
    if (cell_.column >= columns.size()) {
        return false;
    }
    const Column& column = columns[cell_.column];
    if (column.kind == ColumnType::YesNo) {
        // Whatever doesn't parse as yes, unreadable text included, turns into Yes.
        set_buffer(parse_cell_input(column, buffer_) == CellValue::yes_no(true) ? "No" : "Yes");
        return true;
    }
    if (column.kind != ColumnType::Enum || column.choices.empty()) {
        return false;
    }
    const auto found = std::ranges::find(column.choices, buffer_);
    // Text that is no exact choice starts just outside the list: a step of 1 goes from -1 to the
    // first choice, and a step of -1 from 0 to the last. With 4 choices, a step on from index 3
    // wraps to 0.
    const std::ptrdiff_t from = found != column.choices.end() ? found - column.choices.begin() : step > 0 ? -1 : 0;
    set_buffer(column.choices.begin()[floor_mod(from + step, std::ssize(column.choices))]);
    return true;
}

void EditSession::move_cursor(TableModel& table, int row_delta, int column_delta, bool wrap) {
    if (table.columns().empty()) {
        return;
    }
    // A wrapping move uses only the sign of the column delta and ignores the row delta. A plain
    // target may lie beyond the table until clamp_cursor pulls it back, which must happen before
    // cell_name looks up the column.
    const std::optional<CellPosition> target =
        wrap ? next_editable_cell(table, column_delta > 0)
             : CellPosition{shifted(table.cursor.row, row_delta), shifted(table.cursor.column, column_delta)};
    table.cursor = target.value_or(table.cursor);
    table.clamp_cursor();
    status_ = target ? cell_name(table, table.cursor) : "no more editable cells";
}

std::optional<std::string> EditSession::handle_key(TableModel& table, std::string_view key, bool ctrl, bool shift) {
    return editing_ ? editing_key(table, key, ctrl, shift) : idle_key(table, key, ctrl, shift);
}

std::optional<std::string> EditSession::editing_key(TableModel& table, std::string_view key, bool ctrl, bool shift) {
    const std::vector<Column>& columns = table.columns();
    // Left and Right are missing from this table because they move the caret during an edit.
    if (const Movement* movement = find_movement(kEditingMovements, key, shift)) {
        if (commit(table)) {
            move_cursor(table, movement->rows, movement->columns, movement->wrap);
        }
        return status_;
    }
    if (key == "Escape") {
        return cancel();
    }
    // On columns without choices step_choice returns false, and the key goes on to text_key, which
    // doesn't take it.
    if ((key == "Next" || key == "Prior") && step_choice(columns, key == "Next" ? 1 : -1)) {
        error_.reset();
        return "cycled to " + buffer_;
    }
    if (key == " " && cell_.column < columns.size() && columns[cell_.column].kind == ColumnType::YesNo) {
        step_choice(columns, 1);
        return "toggled to " + buffer_;
    }
    return text_key(key, ctrl) ? std::optional<std::string>("editing") : std::nullopt;
}

bool EditSession::text_key(std::string_view key, bool ctrl) {
    if (key == "Left" || key == "Right") {
        caret_ = std::min(shifted(caret_, key == "Left" ? -1 : 1), count_chars(buffer_));
    } else if (key == "Home" || key == "End") {
        caret_ = key == "Home" ? 0 : count_chars(buffer_);
    } else if (key == "BackSpace") {
        if (caret_ > 0) {
            erase_char(buffer_, --caret_);
        }
    } else if (key == "Delete") {
        erase_char(buffer_, caret_);
    } else if (ctrl && equals_ignore_ascii_case(key, "a")) {
        // Ctrl+A empties the buffer and selects nothing.
        set_buffer("");
    } else if (!ctrl && count_chars(key) == 1) {
        buffer_.insert(char_offset(buffer_, caret_++), key);
    } else {
        return false;
    }
    return true;
}

std::optional<std::string> EditSession::idle_key(TableModel& table, std::string_view key, bool ctrl, bool shift) {
    // A copy, because adding a row moves the cursor.
    const auto [row, column] = table.cursor;
    if (key == "Home" || key == "End") {
        table.cursor.column = key == "Home" ? 0 : shifted(table.columns().size(), -1);
        return key == "Home" ? "row start" : "row end";
    }
    if (const Movement* movement = find_movement(kIdleMovements, key, shift)) {
        move_cursor(table, movement->rows, movement->columns, movement->wrap);
    } else if (key == "Return" || key == "KP_Enter" || key == "F2") {
        begin(table);
    } else if (key == "Delete") {
        const Result<> cleared = table.clear_cell(row, column);
        status_ = cleared ? fmt::format("cleared R{}C{}", row + 1, column + 1) : cleared.error();
    } else if (key == "Insert") {
        status_ = fmt::format("added row {}", table.add_row({}, row + 1) + 1);
    } else if (key == " ") {
        if (begin(table)) {
            step_choice(table.columns(), 1);
        }
    } else if (!ctrl && count_chars(key) == 1 && !is_control(string_to_chars(key).front())) {
        begin(table, {}, std::string(key));
    } else if (!ctrl || !control_key(table, ascii_lower(key), shift)) {
        return std::nullopt;
    }
    return status_;
}

bool EditSession::control_key(TableModel& table, std::string_view key, bool shift) {
    if (key == "d") {
        // The row count is one past the last row, and fill_down stops at the end of the table by
        // itself.
        const FillReport report = table.fill_down(table.cursor.column, table.cursor.row, table.row_count());
        status_ = fmt::format("fill-down: {} applied, {} skipped", report.applied, report.skipped);
    } else if (key == "z" && !shift) {
        table.undo();
        status_ = "undo";
    } else if (key == "z" || key == "y") {
        table.redo();
        status_ = "redo";
    } else {
        return false;
    }
    return true;
}

}  // namespace kestro::table_edit
