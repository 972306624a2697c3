// An editable list of shortcuts, in which the next key press can become a command's chord.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kestro/base/change_callback.hpp"
#include "kestro/gui/shortcuts/shortcut_registry.hpp"

namespace kestro::shortcuts {

struct ShortcutRow {
    std::string command;
    std::string title;
    std::string category;
    std::vector<Binding> bindings;  ///< in every scope
    std::vector<ConflictError> conflicts;
    std::string chord_text;  ///< of the first conflict, else of the first binding
    std::string disabled_reason;
    bool enabled = true;
};

/// A captured chord that other commands hold, waiting for Return.
struct PendingSteal {
    std::string command;
    Chord chord;
    std::vector<std::string> command_ids;
};

/// What an operation of the editor did.
namespace edited {

struct Refreshed {
    std::size_t row_count = 0;
    bool operator==(const Refreshed&) const = default;
};

struct CaptureStarted {
    std::string command;
    bool operator==(const CaptureStarted&) const = default;
};

struct Cancelled {
    bool operator==(const Cancelled&) const = default;
};

/// The key made no chord, and the capture goes on.
struct Waiting {
    std::string command;
    bool operator==(const Waiting&) const = default;
};

/// A steal is pending.
struct Conflict {
    std::string command;
    std::vector<std::string> command_ids;
    bool operator==(const Conflict&) const = default;
};

struct Bound {
    std::string command;
    std::string chord_text;
    bool operator==(const Bound&) const = default;
};

struct Unbound {
    std::size_t removed = 0;
    std::string command;
    bool operator==(const Unbound&) const = default;
};

struct Reset {
    std::string command;
    std::string chord_text;
    bool operator==(const Reset&) const = default;
};

struct FilterCleared {
    bool operator==(const FilterCleared&) const = default;
};

/// The command cannot be bound at all. The capture has ended, and the message is the status.
using Failed = dispatched::Failed;

}  // namespace edited

using EditorOutcome =
    std::variant<edited::Refreshed, edited::CaptureStarted, edited::Cancelled, edited::Waiting, edited::Conflict,
                 edited::Bound, edited::Unbound, edited::Reset, edited::FilterCleared, edited::Failed>;

/// Captured chords are bound in the global scope. An operation that returns no outcome has changed nothing, and
/// leaves the key to the host.
class ShortcutEditor {
public:
    explicit ShortcutEditor(ShortcutRegistry shortcuts) : registry(std::move(shortcuts)) {}

    /// One for each command that passes the filter, built anew on every call.
    std::vector<ShortcutRow> rows() const;
    std::size_t row_count() const { return rows().size(); }
    const std::string& filter() const { return filter_; }
    /// Returns the number of rows.
    std::size_t set_filter(std::string text);

    std::size_t selected() const { return selected_; }
    std::optional<ShortcutRow> selected_row() const;
    std::optional<ShortcutRow> select(std::int64_t index);
    std::optional<ShortcutRow> move_selection(int delta);
    std::optional<ShortcutRow> select_command(std::string_view command);
    std::optional<EditorOutcome> unbind_selected();
    std::optional<EditorOutcome> reset_selected();

    /// Takes every key, by its X key-symbol name, whether or not a capture is under way.
    std::optional<EditorOutcome> capture_key(std::string_view key, HeldKeys held = {});
    /// For the selected row, unless a command is given.
    std::optional<EditorOutcome> begin_capture(std::optional<std::string> command = std::nullopt);
    std::optional<EditorOutcome> confirm_steal();
    EditorOutcome cancel_capture();

    const std::optional<std::string>& capturing() const { return capturing_; }
    const std::optional<PendingSteal>& pending() const { return pending_; }
    const std::string& status() const { return status_; }

    ShortcutRegistry registry;
    ChangeCallback<const ShortcutEditor&> on_change;

private:
    std::optional<EditorOutcome> key_while_capturing(const std::string& command, std::string_view key, HeldKeys held);
    std::optional<EditorOutcome> key_while_browsing(std::string_view key, HeldKeys held);
    std::optional<EditorOutcome> edit_filter(std::string_view key, HeldKeys held);
    EditorOutcome bind_captured(const std::string& command, const Chord& chord, bool steal);
    EditorOutcome unbind_command(const std::string& command);
    void end_capture();
    void report(std::string status);

    std::string filter_;
    std::string status_;
    std::optional<std::string> capturing_;
    std::optional<PendingSteal> pending_;
    std::size_t selected_ = 0;
};

}  // namespace kestro::shortcuts
