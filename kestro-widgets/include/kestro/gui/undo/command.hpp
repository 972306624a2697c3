// One undoable step.
#pragma once

#include <string>
#include <vector>

#include "kestro/base/callback.hpp"

namespace kestro::undo {

struct Command {
    std::string label;  ///< for menus
    Callback<void()> on_do;
    Callback<void()> on_undo;
    Callback<void()> on_redo;       ///< without it, redo runs `on_do` again
    std::vector<Command> children;  ///< when there are any, they act in place of the callbacks

    void run() const;
    /// Children are undone last to first.
    void undo() const;
    void redo() const;

    /// `Command("Move")`
    std::string debug_text() const;
};

/// Several commands that undo and redo as one step.
struct CompositeCommand : Command {
    /// An empty name becomes "Edit".
    CompositeCommand(std::string name, std::vector<Command> steps);
};

}  // namespace kestro::undo
