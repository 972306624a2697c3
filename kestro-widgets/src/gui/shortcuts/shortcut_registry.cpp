#include "kestro/gui/shortcuts/shortcut_registry.hpp"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include <fmt/core.h>

#include "kestro/base/text.hpp"

namespace kestro::shortcuts {
namespace {

std::unexpected<BindError> refusal(std::variant<ConflictError, std::string> cause) {
    return std::unexpected(BindError{std::move(cause)});
}

std::string text_or(std::string_view text, std::string_view fallback) {
    return std::string(text.empty() ? fallback : text);
}

template <typename Predicate>
std::vector<Binding> filtered(const std::vector<Binding>& bindings, Predicate keep) {
    std::vector<Binding> kept;
    std::ranges::copy_if(bindings, std::back_inserter(kept), keep);
    return kept;
}

/// Removes the command's bindings, narrowed to a chord and a scope where these are given.
std::size_t erase_bindings(std::vector<Binding>& bindings, std::string_view command, const std::optional<Chord>& chord,
                           std::optional<std::string_view> scope) {
    // The arguments may point into a binding that is about to be overwritten.
    return std::erase_if(
        bindings, [id = std::string(command), chord, in = std::optional<std::string>(scope)](const Binding& binding) {
            return binding.command == id && (!chord || binding.chord == *chord) && (!in || binding.scope == *in);
        });
}

}  // namespace

Result<Binding> ShortcutRegistry::make_binding(const std::string& command, const Chord& chord,
                                               const BindOptions& options) const {
    if (registry && !registry->contains(command)) {
        return failure(commands::unknown_command_message(command));
    }
    if (trim(command).empty()) {
        return failure("command id must be non-empty");
    }
    return Binding{command, chord, text_or(options.scope, kGlobalScope), text_or(options.source, kUserSource)};
}

ConflictError ShortcutRegistry::rivals(const Binding& binding) const {
    ConflictError taken{binding.chord, binding.scope, {}};
    for (const Binding& other : bindings_) {
        if (other.chord == binding.chord && other.scope == binding.scope && other.command != binding.command) {
            taken.command_ids.push_back(other.command);
        }
    }
    return taken;
}

void ShortcutRegistry::append(const Binding& binding) {
    erase_bindings(bindings_, binding.command, binding.chord, binding.scope);
    bindings_.push_back(binding);
    changed();
}

void ShortcutRegistry::changed() {
    sync_shortcut_texts();
    on_change(*this);
}

BindResult<Binding> ShortcutRegistry::bind(const std::string& command, const Chord& chord, const BindOptions& options) {
    const Result<Binding> binding = make_binding(command, chord, options);
    if (!binding) {
        return refusal(binding.error());
    }
    if (ConflictError taken = rivals(*binding); !taken.command_ids.empty() && !options.allow_conflict) {
        return refusal(std::move(taken));
    }
    if (options.replace) {
        erase_bindings(bindings_, binding->command, std::nullopt, binding->scope);
    }
    append(*binding);
    return *binding;
}

BindResult<Binding> ShortcutRegistry::parse_and_bind(const std::string& command, std::string_view chord,
                                                     const BindOptions& options) {
    const Result<Chord> parsed = parse_chord(chord);
    return parsed ? bind(command, *parsed, options) : refusal(parsed.error());
}

BindResult<Binding> ShortcutRegistry::bind_default(const std::string& command, std::string_view chord,
                                                   std::string_view scope) {
    BindResult<Binding> binding = parse_and_bind(command, chord, {.scope = scope, .source = kDefaultSource});
    if (binding) {
        erase_bindings(defaults_, binding->command, std::nullopt, binding->scope);
        defaults_.push_back(*binding);
    }
    return binding;
}

BindResult<Binding> ShortcutRegistry::bind_text(const std::string& command, std::string_view chord) {
    return parse_and_bind(command, chord, {});
}

BindResult<std::optional<Binding>> ShortcutRegistry::bind_user(const std::string& command,
                                                               const std::optional<Chord>& chord,
                                                               std::string_view scope, bool steal) {
    if (registry && !registry->contains(command)) {
        return refusal(commands::unknown_command_message(command));
    }
    if (!chord) {
        unbind(command, std::nullopt, text_or(scope, kGlobalScope));
        return std::nullopt;
    }
    const Result<Binding> binding = make_binding(command, *chord, {.scope = scope});
    if (!binding) {
        return refusal(binding.error());
    }
    const ConflictError taken = rivals(*binding);
    if (!taken.command_ids.empty() && !steal) {
        return refusal(taken);
    }
    for (const std::string& rival : taken.command_ids) {
        unbind(rival, taken.chord, taken.scope);
    }
    erase_bindings(bindings_, binding->command, std::nullopt, binding->scope);
    append(*binding);
    return *binding;
}

std::size_t ShortcutRegistry::unbind(std::string_view command, const std::optional<Chord>& chord,
                                     std::optional<std::string_view> scope) {
    const std::size_t removed = erase_bindings(bindings_, command, chord, scope);
    if (removed > 0) {
        changed();
    }
    return removed;
}

std::vector<Binding> ShortcutRegistry::reset_to_default(std::optional<std::string> command) {
    if (!command) {
        bindings_ = defaults_;
        changed();
        return bindings_;
    }
    unbind(*command);
    if (!registry || registry->contains(*command)) {
        for (const Binding& binding :
             filtered(defaults_, [&](const Binding& each) { return each.command == *command; })) {
            append(binding);
        }
    }
    return bindings_;
}

std::optional<Binding> ShortcutRegistry::resolve(const Chord& chord,
                                                 const std::vector<std::string>& active_scopes) const {
    std::vector<std::string_view> chain(active_scopes.begin(), active_scopes.end());
    std::erase(chain, kGlobalScope);
    chain.push_back(kGlobalScope);
    for (const std::string_view scope : chain) {
        for (const Binding& binding : bindings_) {
            if (binding.chord == chord && binding.scope == scope) {
                return binding;
            }
        }
    }
    return std::nullopt;
}

DispatchOutcome ShortcutRegistry::dispatch(const Chord& chord, const std::vector<std::string>& active_scopes) {
    const std::optional<Binding> binding = resolve(chord, active_scopes);
    if (!binding) {
        return dispatched::Unbound{chord};
    }
    if (std::vector<std::string> ids = rivals(*binding).command_ids; !ids.empty()) {
        ids.insert(ids.begin(), binding->command);
        return dispatched::Conflict{chord, std::move(ids)};
    }
    if (registry) {
        if (Result<commands::ExecOutcome> outcome = registry->execute(binding->command)) {
            return dispatched::Executed{std::move(*outcome)};
        }
    }
    return dispatched::Failed{binding->command, fmt::format("command {} is not registered", quote(binding->command))};
}

DispatchOutcome ShortcutRegistry::dispatch_event(std::string_view keysym, HeldKeys held,
                                                 const std::vector<std::string>& active_scopes) {
    const std::optional<Chord> chord = chord_from_event(keysym, held);
    return chord ? dispatch(*chord, active_scopes) : dispatched::Unbound{};
}

std::vector<Binding> ShortcutRegistry::bindings_for(std::string_view command,
                                                    std::optional<std::string_view> scope) const {
    return filtered(bindings_, [&](const Binding& binding) {
        return binding.command == command && (!scope || binding.scope == *scope);
    });
}

std::vector<Binding> ShortcutRegistry::bindings_in_scope(std::optional<std::string_view> scope) const {
    return filtered(bindings_, [&](const Binding& binding) { return !scope || binding.scope == *scope; });
}

std::vector<std::string> ShortcutRegistry::scopes() const {
    std::vector<std::string> distinct;
    for (const Binding& binding : bindings_) {
        if (std::ranges::find(distinct, binding.scope) == distinct.end()) {
            distinct.push_back(binding.scope);
        }
    }
    return distinct;
}

std::vector<ConflictError> ShortcutRegistry::conflicts() const {
    std::vector<ConflictError> groups;
    std::unordered_map<std::string, std::size_t> positions;
    for (const Binding& binding : bindings_) {
        // No chord text holds a space, so the key is unambiguous.
        const auto [position, is_new] =
            positions.try_emplace(binding.chord.text() + ' ' + binding.scope, groups.size());
        if (is_new) {
            groups.push_back({binding.chord, binding.scope, {}});
        }
        groups[position->second].command_ids.push_back(binding.command);
    }
    std::erase_if(groups, [](const ConflictError& group) { return group.command_ids.size() < 2; });
    return groups;
}

std::vector<ConflictError> ShortcutRegistry::conflicts_for(std::string_view command) const {
    return conflicts_involving(conflicts(), command);
}

std::vector<Binding> ShortcutRegistry::shadowed_globals(const std::vector<std::string>& active_scopes) const {
    const std::vector<Binding> active = filtered(bindings_, [&](const Binding& binding) {
        return binding.scope != kGlobalScope && std::ranges::find(active_scopes, binding.scope) != active_scopes.end();
    });
    return filtered(bindings_, [&](const Binding& binding) {
        return binding.scope == kGlobalScope && std::ranges::any_of(active, [&](const Binding& other) {
                   return other.chord == binding.chord && other.command != binding.command;
               });
    });
}

std::string ShortcutRegistry::chord_text(std::string_view command, std::string_view scope) const {
    const std::vector<Binding> own = bindings_for(command);
    if (own.empty()) {
        return {};
    }
    const auto in_scope = std::ranges::find(own, scope, &Binding::scope);
    return (in_scope == own.end() ? own.front() : *in_scope).chord.text();
}

// The same choice as `chord_text` in the global scope, for all commands in one pass.
std::size_t ShortcutRegistry::sync_shortcut_texts() {
    if (!registry) {
        return 0;
    }
    std::unordered_map<std::string_view, const Binding*> shown;
    for (const Binding& binding : bindings_) {
        const Binding*& best = shown[binding.command];
        if (best == nullptr || (best->scope != kGlobalScope && binding.scope == kGlobalScope)) {
            best = &binding;
        }
    }
    std::size_t rewritten = 0;
    for (const commands::CommandEntry& entry : registry->commands()) {
        const auto found = shown.find(entry.id);
        if (registry->set_shortcut_text(entry.id, found == shown.end() ? "" : found->second->chord.text())) {
            ++rewritten;
        }
    }
    return rewritten;
}

}  // namespace kestro::shortcuts
