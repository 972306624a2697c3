// The text pieces of the bindings file, which `ShortcutRegistry` exports and imports.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestro::shortcuts {

std::string shortcut_json_quote(std::string_view text);
/// Nothing when the object has no such member or its value is not a whole string. The name is given with its
/// double quotes.
std::optional<std::string> shortcut_json_string_field(std::string_view object, std::string_view quoted_name);
inline std::optional<std::string> json_string_field(std::string_view object, std::string_view quoted_name) {
    return shortcut_json_string_field(object, quoted_name);
}

}  // namespace kestro::shortcuts
