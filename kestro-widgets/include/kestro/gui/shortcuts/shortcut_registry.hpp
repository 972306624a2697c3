// Which chord runs which command, scope by scope.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kestro/base/change_callback.hpp"
#include "kestro/gui/commands/command_registry.hpp"
#include "kestro/gui/shortcuts/binding.hpp"

namespace kestro::shortcuts {

/// What came of a pressed chord.
namespace dispatched {

struct Executed {
    commands::ExecOutcome outcome;
    bool operator==(const Executed&) const = default;
};

/// Several commands share the chord, so none ran.
struct Conflict {
    Chord chord;
    std::vector<std::string> command_ids;
    bool operator==(const Conflict&) const = default;
};

struct Failed {
    std::string command;
    std::string message;
    bool operator==(const Failed&) const = default;
};

struct Unbound {
    std::optional<Chord> chord;  ///< absent when the key press made no chord
    bool operator==(const Unbound&) const = default;
};

}  // namespace dispatched

using DispatchOutcome =
    std::variant<dispatched::Executed, dispatched::Conflict, dispatched::Failed, dispatched::Unbound>;

struct BindOptions {
    std::string_view scope{};   ///< empty for "global"
    std::string_view source{};  ///< empty for "user"
    bool allow_conflict = false;
    bool replace = false;  ///< drops the command's other bindings in the scope
};

struct ImportError {
    std::string label;  ///< "command=chord", as read
    std::string message;
    bool operator==(const ImportError&) const = default;
};

struct ImportReport {
    std::vector<ImportError> errors;
    std::vector<ConflictError> conflicts;  ///< among all bindings, old and new
    std::size_t imported = 0;
};

/// A failed operation changes nothing. Every change rewrites the commands' shortcut texts and then calls `on_change`.
class ShortcutRegistry {
public:
    /// Without commands any id can be bound, and none can be run.
    explicit ShortcutRegistry(std::optional<commands::CommandRegistry> owned = std::nullopt)
        : registry(std::move(owned)) {}

    [[nodiscard]] BindResult<Binding> bind(const std::string& command, const Chord& chord,
                                           const BindOptions& options = {});
    /// Also remembers the binding for `reset_to_default`.
    [[nodiscard]] BindResult<Binding> bind_default(const std::string& command, std::string_view chord,
                                                   std::string_view scope = kGlobalScope);
    [[nodiscard]] BindResult<Binding> bind_text(const std::string& command, std::string_view chord);
    /// Makes the chord the command's only one in the scope; no chord leaves it with none. `steal` takes the chord
    /// away from other commands.
    [[nodiscard]] BindResult<std::optional<Binding>> bind_user(const std::string& command,
                                                               const std::optional<Chord>& chord,
                                                               std::string_view scope = kGlobalScope,
                                                               bool steal = false);
    /// Returns the number of bindings removed.
    std::size_t unbind(std::string_view command, const std::optional<Chord>& chord = std::nullopt,
                       std::optional<std::string_view> scope = std::nullopt);
    /// Of one command or of all, even where that makes a conflict. Returns all bindings.
    std::vector<Binding> reset_to_default(std::optional<std::string> command = std::nullopt);

    /// Tries the active scopes in their order, and "global" last.
    std::optional<Binding> resolve(const Chord& chord, const std::vector<std::string>& active_scopes = {}) const;
    DispatchOutcome dispatch(const Chord& chord, const std::vector<std::string>& active_scopes = {});
    DispatchOutcome dispatch_event(std::string_view keysym, HeldKeys held,
                                   const std::vector<std::string>& active_scopes = {});

    const std::vector<Binding>& bindings() const { return bindings_; }
    const std::vector<Binding>& defaults() const { return defaults_; }
    std::vector<Binding> bindings_for(std::string_view command,
                                      std::optional<std::string_view> scope = std::nullopt) const;
    std::vector<Binding> bindings_in_scope(std::optional<std::string_view> scope) const;
    std::vector<std::string> scopes() const;
    std::vector<ConflictError> conflicts() const;
    std::vector<ConflictError> conflicts_for(std::string_view command) const;
    /// The global bindings whose chord runs another command in an active scope.
    std::vector<Binding> shadowed_globals(const std::vector<std::string>& active_scopes) const;
    /// The command's first chord in the scope, else in any scope, else an empty text.
    std::string chord_text(std::string_view command, std::string_view scope) const;
    /// Returns the number of commands whose text changed.
    std::size_t sync_shortcut_texts();

    std::string export_bindings() const;
    /// The folder must exist.
    [[nodiscard]] Result<> export_bindings_to_file(const std::string& path) const;
    /// Binds what it can, conflicts included. Only a newer format or a text without bindings is refused.
    [[nodiscard]] Result<ImportReport> import_bindings(std::string_view text, bool replace);
    [[nodiscard]] Result<ImportReport> import_bindings_from_file(const std::string& path, bool replace);

    std::optional<commands::CommandRegistry> registry;
    ChangeCallback<const ShortcutRegistry&> on_change;

private:
    Result<Binding> make_binding(const std::string& command, const Chord& chord, const BindOptions& options) const;
    BindResult<Binding> parse_and_bind(const std::string& command, std::string_view chord, const BindOptions& options);
    /// The other commands that hold the binding's chord in its scope.
    ConflictError rivals(const Binding& binding) const;
    void append(const Binding& binding);
    void changed();

    std::vector<Binding> bindings_;  ///< no two of one command, chord and scope
    std::vector<Binding> defaults_;  ///< no two of one command and scope
};

}  // namespace kestro::shortcuts
