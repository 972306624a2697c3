// Writing and reading JSON string literals.
#pragma once

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

namespace kestro {

/// Which control characters have a letter for their escape. The others are written as \u00XX.
enum class ShortEscapes { TabAndLineEnds, LineFeedOnly };

/// The inside of a string literal. Text outside ASCII is copied as it is.
std::string json_escape(std::string_view text, ShortEscapes short_escapes = ShortEscapes::TabAndLineEnds);

/// `json_escape` between double quotes.
std::string json_quote(std::string_view text, ShortEscapes short_escapes = ShortEscapes::TabAndLineEnds);

// The same, appended to `out`.
void append_json_escaped(std::string& out, std::string_view text,
                         ShortEscapes short_escapes = ShortEscapes::TabAndLineEnds);
void append_json_quoted(std::string& out, std::string_view text,
                        ShortEscapes short_escapes = ShortEscapes::TabAndLineEnds);

/// Our file formats differ in what they make of a backslash. All of them accept raw control characters and
/// read a lone surrogate as U+FFFD.
enum class JsonEscapes {
    Standard,   ///< those of JSON; any other is an error
    Plain,      ///< \n, \r, \t and a well-formed \uXXXX, not paired; any other character stands for itself
    Forgiving,  ///< like Plain, but surrogates are paired and a malformed \u stands for the letter u
};

enum class JsonStringError { UnterminatedString, UnterminatedEscape, InvalidEscape, ShortUnicode, BadUnicode };

/// Reads the literal whose opening quote is at byte `offset`, and moves `offset` past what it read.
[[nodiscard]] std::expected<std::string, JsonStringError> scan_json_string(std::string_view text, std::size_t& offset,
                                                                           JsonEscapes escapes);

}  // namespace kestro
