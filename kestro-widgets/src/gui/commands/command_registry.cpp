#include "kestro/gui/commands/command_registry.hpp"

#include <algorithm>

#include "kestro/base/text.hpp"

namespace kestro::commands {

std::string unknown_command_message(std::string_view id) {
    return "unknown command id " + quote(id);
}

Result<> CommandRegistry::register_command(CommandEntry entry, bool replace) {
    const auto [position, is_new] = positions_.try_emplace(entry.id, commands_.size());
    if (is_new) {
        commands_.push_back(std::move(entry));
    } else if (replace) {
        commands_[position->second] = std::move(entry);
    } else {
        return failure("duplicate command id " + quote(entry.id));
    }
    on_change(*this);
    return {};
}

bool CommandRegistry::unregister(const std::string& id) {
    // `id` may point into what is being removed, so only the extracted copy is used.
    const auto removed = positions_.extract(id);
    if (!removed) {
        return false;
    }
    commands_.erase(commands_.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
    for (std::size_t i = removed.mapped(); i < commands_.size(); ++i) {
        positions_[commands_[i].id] = i;
    }
    std::erase(recents_, removed.key());
    on_change(*this);
    return true;
}

bool CommandRegistry::set_shortcut_text(const std::string& id, std::string text) {
    const auto position = positions_.find(id);
    if (position == positions_.end() || commands_[position->second].shortcut == text) {
        return false;
    }
    commands_[position->second].shortcut = std::move(text);
    return true;
}

const CommandEntry* CommandRegistry::get(const std::string& id) const {
    const auto position = positions_.find(id);
    return position == positions_.end() ? nullptr : &commands_[position->second];
}

std::vector<std::string> CommandRegistry::categories() const {
    std::vector<std::string> distinct;
    for (const CommandEntry& entry : commands_) {
        if (std::ranges::find(distinct, entry.category) == distinct.end()) {
            distinct.push_back(entry.category);
        }
    }
    return distinct;
}

std::vector<PaletteMatch> CommandRegistry::search(std::string_view query) const {
    const CommandRanker ranker(query);
    if (ranker.is_blank()) {
        return list_recents_first();
    }
    std::vector<PaletteMatch> matches;
    // By index and on a copy, as an entry's callbacks may change the registry.
    for (std::size_t i = 0; i < commands_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        const CommandEntry entry = commands_[i];
        if (auto match = ranker.match(entry, is_recent(entry.id))) {
            matches.push_back(std::move(*match));
        }
    }
    std::ranges::stable_sort(matches, std::greater{}, &PaletteMatch::score);
    return matches;
}

std::vector<PaletteMatch> CommandRegistry::list_recents_first() const {
    std::vector<PaletteMatch> listing;
    listing.reserve(commands_.size());
    for (const CommandEntry* entry : recent_commands()) {
        listing.push_back({.id = entry->id, .title = entry->title, .recent = true});
    }
    for (const CommandEntry& entry : commands_) {
        if (!is_recent(entry.id)) {
            listing.push_back({.id = entry.id, .title = entry.title});
        }
    }
    return listing;
}

Result<ExecOutcome> CommandRegistry::execute(std::string id) {
    const CommandEntry* found = get(id);
    if (found == nullptr) {
        return failure(unknown_command_message(id));
    }
    const CommandEntry entry = *found;  // its callbacks may unregister it
    if (std::string reason = entry.disabled_reason(); !reason.empty()) {
        return Disabled{std::move(id), std::move(reason)};
    }
    std::string output = entry.action();
    record_recent(id);
    on_change(*this);
    return Ran{std::move(id), std::move(output)};
}

bool CommandRegistry::is_recent(const std::string& id) const {
    return std::ranges::find(recents_, id) != recents_.end();
}

void CommandRegistry::record_recent(const std::string& id) {
    if (max_recent > 0) {
        std::erase(recents_, id);
        recents_.insert(recents_.begin(), id);
        recents_.resize(std::min(recents_.size(), max_recent));
    }
}

std::vector<const CommandEntry*> CommandRegistry::recent_commands(std::optional<std::size_t> limit) const {
    const std::size_t count = std::min(recents_.size(), limit.value_or(recents_.size()));
    std::vector<const CommandEntry*> entries;
    for (std::size_t i = 0; i < count; ++i) {
        if (const CommandEntry* entry = get(recents_[i])) {
            entries.push_back(entry);
        }
    }
    return entries;
}

std::size_t CommandRegistry::set_recents(const std::vector<std::string>& ids) {
    std::vector<std::string> adopted;
    for (const std::string& id : ids) {
        if (adopted.size() < max_recent && contains(id) && std::ranges::find(adopted, id) == adopted.end()) {
            adopted.push_back(id);
        }
    }
    const std::size_t count = adopted.size();
    recents_ = std::move(adopted);
    on_change(*this);
    return count;
}

}  // namespace kestro::commands
