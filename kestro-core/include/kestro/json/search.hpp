// Finding things in JSON text without parsing it, for readers that take what they can from a damaged file.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace kestro {

/// The first `mark` at or after `from` that is not inside a string; `from` itself must be outside. Once a string
/// turns out to have no end the quotes cannot be trusted, and the first `mark` of any kind is taken.
std::optional<std::size_t> find_json_mark(std::string_view text, char mark, std::size_t from);

/// The text from the value of a member of that name to the end. The name is given with its double quotes and
/// taken where it first occurs, as a member name or not: when no colon follows it there, there is no value.
std::optional<std::string_view> find_json_member(std::string_view text, std::string_view quoted_name);

}  // namespace kestro
