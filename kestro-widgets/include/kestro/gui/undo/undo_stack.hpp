// A linear undo history with groups and a saved point.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "kestro/base/change_callback.hpp"
#include "kestro/gui/input/key_code.hpp"
#include "kestro/gui/undo/command.hpp"

namespace kestro::undo {

struct UndoKeyOutcome {
    enum class Kind { Undone, Redone };

    Kind kind = Kind::Undone;
    std::string label;

    bool operator==(const UndoKeyOutcome&) const = default;
};

class UndoStack {
public:
    UndoStack() = default;
    /// Without a capacity the history is unbounded.
    explicit UndoStack(std::optional<std::size_t> capacity);

    ChangeCallback<const UndoStack&> on_change;

    /// Drops what could be redone, and the oldest step of a full history. While a group is open the command only
    /// joins the group. Clear `run` for a change that has already been made.
    void push(Command command, bool run = true);

    /// Both give the step's label, and do nothing while a group is open.
    std::optional<std::string> undo();
    std::optional<std::string> redo();

    /// Menu texts such as "Undo Move".
    std::optional<std::string> undo_label() const;
    std::optional<std::string> redo_label() const;

    /// Groups nest, and flatten into the outermost one.
    void begin_group(std::string label);

    /// The label of the recorded step; nothing for a nested or an empty group.
    std::optional<std::string> end_group();

    /// Undoes the commands of all open groups, newest first, and returns their number.
    std::size_t cancel_groups();

    /// Amid a group's commands no step of the history matches the document, so there is then no saved point.
    void mark_saved();
    bool is_clean() const { return saved_index_ == cursor_; }
    bool is_dirty() const { return !is_clean(); }

    /// Forgets the history and the open groups without undoing anything; the stack is then clean.
    void clear();

    /// Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y redo. Nothing when no step was taken.
    std::optional<UndoKeyOutcome> handle_key(KeyCode key, bool ctrl, bool shift);

    /// Oldest first, the undone steps included.
    std::vector<std::string> labels() const;

    /// The steps before the cursor are done; the others can be redone.
    std::size_t cursor() const { return cursor_; }
    std::optional<std::size_t> saved_index() const { return saved_index_; }

private:
    /// What the open groups have collected.
    struct UndoGroup {
        std::size_t depth = 0;
        std::string label;  ///< of the outermost one
        std::vector<Command> commands;
    };

    void record(Command command);

    std::optional<std::size_t> capacity_ = 100;
    std::deque<Command> history_;
    std::size_t cursor_ = 0;
    std::optional<std::size_t> saved_index_ = 0;
    UndoGroup group_;
};

}  // namespace kestro::undo
