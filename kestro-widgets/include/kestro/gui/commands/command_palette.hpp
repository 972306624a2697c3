// The state of a keyboard-driven command launcher.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kestro/base/change_callback.hpp"
#include "kestro/gui/commands/command_registry.hpp"
#include "kestro/gui/input/key_code.hpp"

namespace kestro::commands {

struct Opened {
    bool operator==(const Opened&) const = default;
};

struct Closed {
    bool operator==(const Closed&) const = default;
};

struct QueryCleared {
    bool operator==(const QueryCleared&) const = default;
};

struct Updated {
    std::size_t result_count = 0;
    bool operator==(const Updated&) const = default;
};

using PaletteOutcome = std::variant<Opened, Closed, QueryCleared, Updated, Ran, Disabled>;

/// Keeps no results: whatever needs them searches the registry's current commands. An operation that returns no
/// outcome has changed nothing.
class CommandPalette {
public:
    explicit CommandPalette(CommandRegistry commands = {}) : registry(std::move(commands)) {}

    bool is_open() const { return open_; }
    PaletteOutcome toggle();
    PaletteOutcome open_with(std::string query);
    PaletteOutcome close();

    const std::string& query() const { return query_; }
    /// Returns the number of results.
    std::size_t set_query(std::string query);
    std::vector<PaletteMatch> results() const { return registry.search(query_); }
    std::size_t result_count() const { return results().size(); }

    /// May lie past the last result after the registry has changed.
    std::size_t selected_index() const { return selected_; }
    std::optional<PaletteMatch> selected() const;
    std::optional<PaletteMatch> select(std::int64_t index);
    std::optional<PaletteMatch> move_selection(int delta);

    /// Closes the palette, unless the command is disabled.
    std::optional<PaletteOutcome> run_selected();
    /// Why the last run was refused.
    const std::string& notice() const { return notice_; }

    /// Ctrl+K and Ctrl+Shift+P toggle; all other keys need an open palette.
    std::optional<PaletteOutcome> handle_key(KeyCode key, bool ctrl, bool shift);

    CommandRegistry registry;
    ChangeCallback<const CommandPalette&> on_change;

private:
    std::optional<PaletteOutcome> handle_named_key(NamedKey key);

    std::string query_;
    std::string notice_;
    std::size_t selected_ = 0;
    bool open_ = false;
};

}  // namespace kestro::commands
