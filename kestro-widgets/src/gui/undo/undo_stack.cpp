#include "kestro/gui/undo/undo_stack.hpp"

#include <utility>

#include "kestro/base/ascii.hpp"

namespace kestro::undo {

UndoStack::UndoStack(std::optional<std::size_t> capacity) : capacity_(capacity) {
    require(!capacity || *capacity >= 1, "capacity must be >= 1 or None");
}

void UndoStack::push(Command command, bool run) {
    if (run) {
        command.run();
    }
    if (group_.depth > 0) {
        group_.commands.push_back(std::move(command));
    } else {
        record(std::move(command));
    }
    on_change(*this);
}

std::optional<std::string> UndoStack::undo() {
    if (cursor_ == 0 || group_.depth > 0) {
        return std::nullopt;
    }
    // A copy, here and in `redo`, since the command's callbacks may change the history.
    const Command command = history_[--cursor_];
    command.undo();
    on_change(*this);
    return command.label;
}

std::optional<std::string> UndoStack::redo() {
    if (cursor_ == history_.size() || group_.depth > 0) {
        return std::nullopt;
    }
    const Command command = history_[cursor_++];
    command.redo();
    on_change(*this);
    return command.label;
}

std::optional<std::string> UndoStack::undo_label() const {
    return cursor_ > 0 ? std::optional("Undo " + history_[cursor_ - 1].label) : std::nullopt;
}

std::optional<std::string> UndoStack::redo_label() const {
    return cursor_ < history_.size() ? std::optional("Redo " + history_[cursor_].label) : std::nullopt;
}

void UndoStack::begin_group(std::string label) {
    if (group_.depth++ == 0) {
        group_.label = std::move(label);
    }
}

std::optional<std::string> UndoStack::end_group() {
    require(group_.depth > 0, "end_group without begin_group");
    if (--group_.depth > 0) {
        return std::nullopt;
    }
    UndoGroup group = std::exchange(group_, {});
    std::optional<std::string> label;
    if (!group.commands.empty()) {
        record(CompositeCommand(std::move(group.label), std::move(group.commands)));
        label = history_.back().label;
    }
    on_change(*this);
    return label;
}

std::size_t UndoStack::cancel_groups() {
    const Command collected{.children = std::exchange(group_, {}).commands};
    collected.undo();
    on_change(*this);
    return collected.children.size();
}

void UndoStack::mark_saved() {
    saved_index_ = group_.commands.empty() ? std::optional(cursor_) : std::nullopt;
    on_change(*this);
}

void UndoStack::clear() {
    history_.clear();
    group_ = {};
    cursor_ = 0;
    saved_index_ = 0;
    on_change(*this);
}

std::optional<UndoKeyOutcome> UndoStack::handle_key(KeyCode key, bool ctrl, bool shift) {
    const char32_t letter = ascii_lower(key.character().value_or(U'\0'));
    if (!ctrl || (letter != U'y' && letter != U'z')) {
        return std::nullopt;
    }
    const bool forward = letter == U'y' || shift;
    std::optional<std::string> label = forward ? redo() : undo();
    if (!label) {
        return std::nullopt;
    }
    return UndoKeyOutcome{forward ? UndoKeyOutcome::Kind::Redone : UndoKeyOutcome::Kind::Undone, std::move(*label)};
}

std::vector<std::string> UndoStack::labels() const {
    std::vector<std::string> all;
    all.reserve(history_.size());
    for (const Command& command : history_) {
        all.push_back(command.label);
    }
    return all;
}

void UndoStack::record(Command command) {
    if (saved_index_ > cursor_) {
        saved_index_.reset();
    }
    history_.resize(cursor_);
    history_.push_back(std::move(command));
    if (capacity_ && history_.size() > *capacity_) {
        history_.pop_front();
        saved_index_ = saved_index_ > 0U ? std::optional(*saved_index_ - 1) : std::nullopt;
    }
    cursor_ = history_.size();
}

}  // namespace kestro::undo
