// Reading JSON text into values. Lists and maps are walked alike for every file format; a dialect gives the rest.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "kestro/base/result.hpp"
#include "kestro/json/strings.hpp"
#include "kestro/json/value.hpp"

namespace kestro {

/// How a format words each fault. Users see these texts.
struct JsonMessages {
    std::string_view unterminated_string;
    std::string_view unterminated_escape;
    std::string_view invalid_escape;  ///< arises only with `JsonEscapes::Standard`
    std::string_view short_unicode;
    std::string_view bad_unicode;
    std::string_view after_element;  ///< neither ',' nor ']'
    std::string_view key_not_text;
    std::string_view after_key;     ///< no ':'
    std::string_view after_member;  ///< neither ',' nor '}'
    std::string_view trailing;      ///< a "{}" in it stands for the index, in characters, of what is left over
};

struct JsonDialect {
    /// The top-level value has depth 0; elements, keys and members lie one deeper than their container.
    std::size_t max_depth = 0;
    JsonEscapes escapes = JsonEscapes::Standard;
    /// Reads a value that is no string, list or map. It starts at byte `offset`, which lies inside the text.
    Result<Json> (*read_token)(std::string_view text, std::size_t& offset) = nullptr;
    JsonMessages messages;
};

/// Reads one value from byte `offset` on and moves `offset` past what it read, also when it fails. Any Unicode
/// white space may stand between tokens, and of two members with one key the later is kept. Every dialect fails
/// with "JSON nesting too deep" and "unexpected end of JSON".
[[nodiscard]] Result<Json> parse_json_value(std::string_view text, std::size_t& offset, const JsonDialect& dialect,
                                            std::size_t depth = 0);

/// The whole text must be one value, with nothing but white space around it.
[[nodiscard]] Result<Json> parse_json(std::string_view text, const JsonDialect& dialect);

}  // namespace kestro
