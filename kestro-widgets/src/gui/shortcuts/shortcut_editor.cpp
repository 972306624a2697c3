#include "kestro/gui/shortcuts/shortcut_editor.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/core.h>

#include "kestro/base/text.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/gui/search/word_filter.hpp"

namespace kestro::shortcuts {
namespace {

struct Move {
    std::string_view key;
    int rows;
};

constexpr std::array kMoves{
    Move{"Up", -1},
    Move{"KP_Up", -1},
    Move{"Down", 1},
    Move{"KP_Down", 1},
    Move{"Page_Up", -8},
    Move{"Page_Down", 8},
    Move{"Home", std::numeric_limits<int>::min()},
    Move{"End", std::numeric_limits<int>::max()},
};

bool is_return(std::string_view key) {
    return key == "Return" || key == "KP_Enter";
}

std::string filter_text(const commands::CommandEntry& entry, const std::vector<Binding>& bindings) {
    std::string text = fmt::format("{} {} {}", entry.title, entry.category, entry.id);
    for (const Binding& binding : bindings) {
        text += fmt::format(" {} {}", binding.chord.text(), binding.scope);
    }
    return text;
}

ShortcutRow make_row(const commands::CommandEntry& entry, std::vector<Binding> bindings,
                     std::vector<ConflictError> conflicts) {
    std::string chord_text;
    if (!conflicts.empty()) {
        chord_text = conflicts.front().chord.text();
    } else if (!bindings.empty()) {
        chord_text = bindings.front().chord.text();
    }
    const std::string reason = entry.disabled_reason();
    return {entry.id,   entry.title, entry.category, std::move(bindings), std::move(conflicts),
            chord_text, reason,      reason.empty()};
}

}  // namespace

std::vector<ShortcutRow> ShortcutEditor::rows() const {
    if (!registry.registry) {
        return {};
    }
    // A copy, as an entry's callbacks may change the registry.
    const std::vector<commands::CommandEntry> entries = registry.registry->commands();
    const std::vector<ConflictError> conflicts = registry.conflicts();
    const search::WordFilter wanted(filter_);
    std::vector<ShortcutRow> shown;
    for (const commands::CommandEntry& entry : entries) {
        std::vector<Binding> bindings = registry.bindings_for(entry.id);
        if (wanted.matches(filter_text(entry, bindings))) {
            shown.push_back(make_row(entry, std::move(bindings), conflicts_involving(conflicts, entry.id)));
        }
    }
    return shown;
}

std::size_t ShortcutEditor::set_filter(std::string text) {
    filter_ = std::move(text);
    selected_ = 0;
    on_change(*this);
    return row_count();
}

std::optional<ShortcutRow> ShortcutEditor::selected_row() const {
    std::vector<ShortcutRow> shown = rows();
    return selected_ < shown.size() ? std::optional(std::move(shown[selected_])) : std::nullopt;
}

std::optional<ShortcutRow> ShortcutEditor::select(std::int64_t index) {
    if (const auto last = static_cast<std::int64_t>(row_count()) - 1; last >= 0) {
        selected_ = static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, last));
        on_change(*this);
    }
    return selected_row();
}

std::optional<ShortcutRow> ShortcutEditor::move_selection(int delta) {
    return select(static_cast<std::int64_t>(selected_) + delta);
}

std::optional<ShortcutRow> ShortcutEditor::select_command(std::string_view command) {
    const std::vector<ShortcutRow> shown = rows();
    const auto found = std::ranges::find(shown, command, &ShortcutRow::command);
    return found == shown.end() ? std::nullopt : select(found - shown.begin());
}

std::optional<EditorOutcome> ShortcutEditor::unbind_selected() {
    const std::optional<ShortcutRow> row = selected_row();
    return row ? std::optional(unbind_command(row->command)) : std::nullopt;
}

std::optional<EditorOutcome> ShortcutEditor::reset_selected() {
    const std::optional<ShortcutRow> row = selected_row();
    if (!row) {
        return std::nullopt;
    }
    registry.reset_to_default(row->command);
    report(row->command + " reset to default");
    return edited::Reset{row->command, registry.chord_text(row->command, kGlobalScope)};
}

std::optional<EditorOutcome> ShortcutEditor::begin_capture(std::optional<std::string> command) {
    if (!command) {
        const std::optional<ShortcutRow> row = selected_row();
        if (!row) {
            return std::nullopt;
        }
        command = row->command;
    }
    capturing_ = command;
    pending_.reset();
    report(fmt::format("Press keys for {} - Esc cancels, BackSpace clears", *command));
    return edited::CaptureStarted{*command};
}

std::optional<EditorOutcome> ShortcutEditor::confirm_steal() {
    if (!pending_) {
        return std::nullopt;
    }
    const PendingSteal steal = *pending_;
    return bind_captured(steal.command, steal.chord, true);
}

EditorOutcome ShortcutEditor::cancel_capture() {
    end_capture();
    report("");
    return edited::Cancelled{};
}

std::optional<EditorOutcome> ShortcutEditor::capture_key(std::string_view key, HeldKeys held) {
    // The id is copied because ending the capture destroys it.
    return capturing_ ? key_while_capturing(std::string(*capturing_), key, held) : key_while_browsing(key, held);
}

std::optional<EditorOutcome> ShortcutEditor::key_while_capturing(const std::string& command, std::string_view key,
                                                                 HeldKeys held) {
    if (key == "Escape" && !held.ctrl && !held.alt && !held.super) {
        return cancel_capture();
    }
    if (is_return(key) && pending_) {
        return confirm_steal();
    }
    if ((key == "BackSpace" || key == "Delete") && !held.ctrl) {
        end_capture();
        return unbind_command(command);
    }
    const std::optional<Chord> chord = chord_from_event(key, held);
    return chord ? bind_captured(command, *chord, false) : edited::Waiting{command};
}

std::optional<EditorOutcome> ShortcutEditor::key_while_browsing(std::string_view key, HeldKeys held) {
    if (const auto* move = std::ranges::find(kMoves, key, &Move::key); move != kMoves.end()) {
        move_selection(move->rows);
        return edited::Refreshed{row_count()};
    }
    if (key == "F2" || is_return(key)) {
        return begin_capture();
    }
    if (key == "Delete") {
        return unbind_selected();
    }
    if (held.ctrl && (key == "r" || key == "R")) {
        return reset_selected();
    }
    return edit_filter(key, held);
}

std::optional<EditorOutcome> ShortcutEditor::edit_filter(std::string_view key, HeldKeys held) {
    if (key == "Escape" && !filter_.empty()) {
        set_filter("");
        return edited::FilterCleared{};
    }
    if (key == "BackSpace" && !filter_.empty()) {
        return edited::Refreshed{set_filter(take_chars(filter_, count_chars(filter_) - 1))};
    }
    const std::optional<char32_t> typed = key == "space" ? U' ' : printable_key(key);
    if (!typed || held.ctrl || held.alt || held.super) {
        return std::nullopt;
    }
    return edited::Refreshed{set_filter(filter_ + char_to_string(*typed))};
}

EditorOutcome ShortcutEditor::bind_captured(const std::string& command, const Chord& chord, bool steal) {
    const auto bound = registry.bind_user(command, chord, kGlobalScope, steal);
    if (const ConflictError* taken = bound ? nullptr : bound.error().conflict()) {
        pending_ = PendingSteal{command, chord, taken->command_ids};
        report(fmt::format("{} is bound to {} - Return steals, Esc cancels", chord.text(),
                           join(taken->command_ids, ", ")));
        return edited::Conflict{command, taken->command_ids};
    }
    end_capture();
    if (!bound) {
        report(bound.error().message());
        return edited::Failed{command, bound.error().message()};
    }
    const std::string_view warning = is_reserved_chord(chord) ? " (reserved by OS/WM)" : "";
    report(fmt::format("{} -> {}{}", command, chord.text(), steal ? " (stolen)" : warning));
    return edited::Bound{command, chord.text()};
}

EditorOutcome ShortcutEditor::unbind_command(const std::string& command) {
    const std::size_t removed = registry.unbind(command);
    report(command + " unbound");
    return edited::Unbound{removed, command};
}

void ShortcutEditor::end_capture() {
    capturing_.reset();
    pending_.reset();
}

void ShortcutEditor::report(std::string status) {
    status_ = std::move(status);
    on_change(*this);
}

}  // namespace kestro::shortcuts
