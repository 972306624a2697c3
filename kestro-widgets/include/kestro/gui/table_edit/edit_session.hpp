// Editing a table from the keyboard.
#pragma once

#include "kestro/gui/table_edit/table_model.hpp"

namespace kestro::table_edit {

/// Owns no table: each operation is given the one it works on.
class EditSession {
public:
    bool editing() const { return editing_; }
    /// The cell that is, or was last, being edited.
    CellPosition cell() const { return cell_; }
    const std::string& buffer() const { return buffer_; }
    /// In characters.
    std::size_t caret() const { return caret_; }
    const std::string& status() const { return status_; }
    /// Why the last commit failed.
    const std::optional<std::string>& error() const { return error_; }

    /// By default at the cursor, with the text that the cell shows. Returns whether editing began.
    bool begin(TableModel& table, std::optional<CellPosition> at = {}, const std::optional<std::string>& initial = {});
    /// False when the cell stays open with an error.
    bool commit(TableModel& table);
    // Both return the status.
    std::string cancel();
    std::string revert();
    /// Puts the caret at its end.
    void set_buffer(std::string text);
    /// Flips a yes or no, or moves through the choices. False for the other kinds.
    bool step_choice(const std::vector<Column>& columns, int step);
    /// With `wrap` it goes to the next editable cell in reading order, or against it for a negative column delta.
    void move_cursor(TableModel& table, int row_delta, int column_delta, bool wrap);

    /// Takes an X key name or one character. Returns a text for the user, or nothing for a key that is not used.
    std::optional<std::string> handle_key(TableModel& table, std::string_view key, bool ctrl, bool shift);

private:
    std::optional<std::string> editing_key(TableModel& table, std::string_view key, bool ctrl, bool shift);
    bool text_key(std::string_view key, bool ctrl);
    std::optional<std::string> idle_key(TableModel& table, std::string_view key, bool ctrl, bool shift);
    bool control_key(TableModel& table, std::string_view key, bool shift);

    std::string buffer_;
    std::string start_text_;
    std::string status_ = "ready";
    std::optional<std::string> error_;
    CellPosition cell_;
    std::size_t caret_ = 0;
    bool editing_ = false;
};

}  // namespace kestro::table_edit
