// Keeping the recently run commands from one run of an application to the next.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "kestro/base/result.hpp"
#include "kestro/gui/commands/command_registry.hpp"

namespace kestro::commands {

std::string recents_json_escape(std::string_view text);
/// One line, without its line end: `{"version": 1, "recent": ["file.save"]}`.
std::string recents_json(const CommandRegistry& registry);
/// Creates missing folders, and replaces the file in one step.
[[nodiscard]] Result<> save_recents(const CommandRegistry& registry, const std::string& path);

/// Returns the number of ids adopted. An error leaves the registry as it was.
[[nodiscard]] Result<std::size_t> parse_recents(CommandRegistry& registry, std::string_view text);
/// A missing file gives 0 and changes nothing.
[[nodiscard]] Result<std::size_t> load_recents(CommandRegistry& registry, const std::string& path);

}  // namespace kestro::commands
