#include <algorithm>
#include <cstdlib>
#include <utility>

#include "kestro/base/ascii.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/spreadsheet/spreadsheet.hpp"

namespace kestro {
namespace {

constexpr int kWheelRows = 3;
constexpr int kPageRows = 10;
constexpr int kBorderReach = 3;
constexpr int kMinColumnWidth = 24;

/// Where a movement key leads, before clamping into the grid.
std::optional<CellRef> moved(CellRef from, NavKey key, int last_column) {
    switch (key.kind) {
        case NavKey::Left: return CellRef{from.column - 1, from.row};
        case NavKey::Right: return CellRef{from.column + 1, from.row};
        case NavKey::Up: return CellRef{from.column, from.row - 1};
        case NavKey::Down: return CellRef{from.column, from.row + 1};
        case NavKey::Home: return CellRef{0, from.row};
        case NavKey::End: return CellRef{last_column, from.row};
        case NavKey::PageUp: return CellRef{from.column, from.row - kPageRows};
        case NavKey::PageDown: return CellRef{from.column, from.row + kPageRows};
        default: return std::nullopt;
    }
}

}  // namespace

void Spreadsheet::begin_edit(bool empty) {
    set_focused(true);
    const std::string buffer = empty ? "" : sheet_.cell(cursor_).text;
    edit_ = Edit{buffer, count_chars(buffer)};
}

void Spreadsheet::commit_edit() {
    if (const std::optional<Edit> finished = std::exchange(edit_, std::nullopt)) {
        store(finished->buffer);
    }
}

void Spreadsheet::store(std::string_view text) {
    sheet_.set_cell(cursor_.column, cursor_.row, text);
    sheet_.recalculate();
    on_cell_changed(cursor_.column, cursor_.row);
}

bool Spreadsheet::mouse_press(int x, int y, int button) {
    if (!contains(x, y) || !is_enabled()) {
        return false;
    }
    set_focused(true);
    if (button == kWheelUp || button == kWheelDown) {
        rows_.scroll = button == kWheelUp ? std::max(rows_.scroll - kWheelRows, 0)
                                          : std::min(rows_.scroll + kWheelRows, sheet_.rows() - 1);
        return true;
    }
    if (button != kLeftButton) {
        return false;
    }
    const Rect area = cell_area();
    if (const std::optional<CellRef> cell = hit_test(x, y)) {
        press_cell(*cell);
    } else if (y < area.y && x >= area.x) {
        press_column_header(x);
    } else if (const std::optional<int> row = rows_.index_at(y - area.y); row && x < area.x) {
        select_from_header({0, *row}, {sheet_.columns() - 1, *row});
    }
    return true;
}

void Spreadsheet::press_column_header(int x) {
    const Rect area = cell_area();
    for (const SheetAxis::Slot& slot : columns_.slots(area.width)) {
        if (std::abs(std::int64_t{x} - area.x - slot.offset - slot.size) <= kBorderReach) {
            column_drag_ = ColumnDrag{slot.index, x, slot.size};
            return;
        }
    }
    if (const std::optional<int> column = columns_.index_at(x - area.x)) {
        select_from_header({*column, 0}, {*column, sheet_.rows() - 1});
    }
}

void Spreadsheet::select_from_header(CellRef from, CellRef to) {
    commit_edit();
    if (sheet_.contains(to)) {  // the change callback may have shrunk the grid
        cursor_ = from;
        selection_end_ = to;
    }
}

void Spreadsheet::press_cell(CellRef cell) {
    if (cell != cursor_) {
        commit_edit();
    } else if (!edit_) {
        begin_edit(false);
        return;
    }
    if (sheet_.contains(cell)) {
        cursor_ = selection_end_ = cell;
        selecting_ = true;
        on_cursor_moved(cell.column, cell.row);
    }
}

bool Spreadsheet::mouse_move(int x, int y) {
    if (column_drag_) {
        const int width = saturate_cast<int>(std::int64_t{x} + column_drag_->start_width - column_drag_->origin_x);
        columns_.sizes[static_cast<std::size_t>(column_drag_->column)] = std::max(width, kMinColumnWidth);
        return true;
    }
    const std::optional<CellRef> cell = selecting_ ? hit_test(x, y) : std::nullopt;
    if (cell) {
        selection_end_ = *cell;
        scroll_into_view(cell->column, cell->row);
    }
    return cell.has_value();
}

bool Spreadsheet::mouse_release(int /*x*/, int /*y*/, int button) {
    if (button != kLeftButton) {
        return false;
    }
    const bool was_dragging = selecting_ || column_drag_;
    selecting_ = false;
    column_drag_.reset();
    return was_dragging;
}

bool Spreadsheet::key_press(NavKey key, std::optional<char> ch) {
    if (!is_focused() || !is_enabled()) {
        return false;
    }
    const std::optional<char> printable = ch && is_ascii_printable(*ch) ? ch : std::nullopt;
    return edit_ ? editing_key(*edit_, key, printable) : navigation_key(key, printable);
}

bool Spreadsheet::navigation_key(NavKey key, std::optional<char> ch) {
    if (const std::optional<CellRef> target = moved(cursor_, key, sheet_.columns() - 1)) {
        set_cursor(target->column, target->row);
        on_cursor_moved(cursor_.column, cursor_.row);
    } else if (key == NavKey::Enter || key == NavKey::F4) {
        begin_edit(false);
    } else if (key == NavKey::Backspace || key == NavKey::Delete) {
        store("");
    } else if (ch) {
        edit_ = Edit{std::string(1, *ch), 1};
    } else {
        return false;
    }
    return true;
}

bool Spreadsheet::editing_key(Edit& edit, NavKey key, std::optional<char> ch) {
    const std::size_t length = count_chars(edit.buffer);
    switch (key.kind) {
        case NavKey::Left: edit.caret -= edit.caret > 0 ? 1 : 0; break;
        case NavKey::Right: edit.caret = std::min(edit.caret + 1, length); break;
        case NavKey::Home: edit.caret = 0; break;
        case NavKey::End: edit.caret = length; break;
        case NavKey::Enter:
            commit_edit();
            set_cursor(cursor_.column, cursor_.row + 1);
            break;
        case NavKey::Tab:
            commit_edit();
            set_cursor(cursor_.column + 1, cursor_.row);
            break;
        case NavKey::Escape: edit_.reset(); break;
        case NavKey::Backspace:
            if (edit.caret > 0) {
                erase_char(edit.buffer, --edit.caret);
            }
            break;
        case NavKey::Delete: erase_char(edit.buffer, edit.caret); break;
        default:
            if (!ch) {
                return false;
            }
            edit.buffer.insert(char_offset(edit.buffer, edit.caret++), 1, *ch);
    }
    return true;
}

}  // namespace kestro
