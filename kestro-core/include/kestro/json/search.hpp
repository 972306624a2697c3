// Finding things in JSON text without parsing it, for readers that take what they can from a damaged file.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace kestro {

/// The first `mark` at or after `from` that is not inside a string; `from` itself must be outside. Once a string
/// turns out to have no end the quotes cannot be trusted, and the first `mark` of any kind is taken.
std::optional<std::size_t> find_json_mark(std::string_view text, char mark, std::size_t from);

/// The text from the value of the first member of that name, at any depth, to the end. The name is given with its
/// double quotes.
std::optional<std::string_view> find_json_member(std::string_view text, std::string_view quoted_name);

}  // namespace kestro
