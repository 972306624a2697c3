// The commands of an application, and which of them ran last.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "kestro/base/change_callback.hpp"
#include "kestro/base/result.hpp"
#include "kestro/gui/commands/command_entry.hpp"
#include "kestro/gui/commands/ranking.hpp"

namespace kestro::commands {

struct Ran {
    std::string id;
    std::string output;
    bool operator==(const Ran&) const = default;
};

struct Disabled {
    std::string id;
    std::string reason;
    bool operator==(const Disabled&) const = default;
};

using ExecOutcome = std::variant<Ran, Disabled>;

/// Pointers to entries are valid until the next command is registered or unregistered.
class CommandRegistry {
public:
    /// With `replace`, an entry of the same id gives up its place; without, that is an error.
    [[nodiscard]] Result<> register_command(CommandEntry entry, bool replace = false);
    bool unregister(const std::string& id);
    /// Changes the text shown beside a command, without calling `on_change`. Returns whether it differed.
    bool set_shortcut_text(const std::string& id, std::string text);

    /// In registration order.
    const std::vector<CommandEntry>& commands() const { return commands_; }
    const CommandEntry* get(const std::string& id) const;
    bool contains(const std::string& id) const { return positions_.contains(id); }
    /// Each once, in the order of first appearance.
    std::vector<std::string> categories() const;
    /// Best first. A blank query lists the recent commands and then all others.
    std::vector<PaletteMatch> search(std::string_view query) const;

    /// An unknown id is an error; a disabled command is not.
    [[nodiscard]] Result<ExecOutcome> execute(std::string id);

    /// Newest first.
    const std::vector<std::string>& recents() const { return recents_; }
    std::vector<const CommandEntry*> recent_commands(std::optional<std::size_t> limit = std::nullopt) const;
    /// Adopts the registered ids, each once and at most `max_recent`, and returns their number.
    std::size_t set_recents(const std::vector<std::string>& ids);
    void clear_recents() { set_recents({}); }

    std::size_t max_recent = 8;  ///< 0 turns recording off
    ChangeCallback<const CommandRegistry&> on_change;

private:
    bool is_recent(const std::string& id) const;
    void record_recent(const std::string& id);
    std::vector<PaletteMatch> list_recents_first() const;

    std::vector<CommandEntry> commands_;
    std::unordered_map<std::string, std::size_t> positions_;  ///< in `commands_`, by id
    std::vector<std::string> recents_;
};

/// The error text for an id that a registry does not hold.
std::string unknown_command_message(std::string_view id);

}  // namespace kestro::commands
