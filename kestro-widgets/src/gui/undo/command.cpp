#include "kestro/gui/undo/command.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/text.hpp"

namespace kestro::undo {

void Command::run() const {
    if (children.empty()) {
        on_do();
    } else {
        std::ranges::for_each(children, &Command::run);
    }
}

void Command::undo() const {
    if (children.empty()) {
        on_undo();
    } else {
        std::ranges::for_each(children.rbegin(), children.rend(), &Command::undo);
    }
}

void Command::redo() const {
    if (children.empty()) {
        (on_redo ? on_redo : on_do)();
    } else {
        std::ranges::for_each(children, &Command::redo);
    }
}

std::string Command::debug_text() const {
    return fmt::format("Command({})", quote(label));
}

CompositeCommand::CompositeCommand(std::string name, std::vector<Command> steps)
    : Command{.label = name.empty() ? "Edit" : std::move(name), .children = std::move(steps)} {}

}  // namespace kestro::undo
