// The JSON text of a session file: its reader and its two layouts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "kestro/base/result.hpp"
#include "kestro/json/value.hpp"

namespace kestro::session {

using SessionJson = Json;

/// One value, nested at most 100 deep. Beyond strict JSON it takes any Unicode white space, raw control characters
/// in strings, and numbers such as "+1", "007" and ".5". A position in an error counts characters.
[[nodiscard]] Result<SessionJson> parse_session_json(std::string_view text);

/// Reads one value from byte `offset` on and moves `offset` past what it read, also when it fails.
[[nodiscard]] Result<SessionJson> parse_session_value(std::string_view text, std::size_t& offset,
                                                      std::size_t depth = 0);

/// Appends the value, without a final line feed. Numbers that are not finite do not read back.
void write_session_json(const SessionJson& value, std::string& out, bool pretty, std::size_t depth = 0);
void session_json_quote(std::string& out, std::string_view text);

/// One element or member to a line, indented by one space for each level.
std::string to_pretty_text(const SessionJson& value);
std::string to_compact_text(const SessionJson& value);

/// The form in which messages show a value that may be missing: `None`, `Some(Arr([Num(2.0), Null]))`.
std::string debug_form(const SessionJson* value);

}  // namespace kestro::session
