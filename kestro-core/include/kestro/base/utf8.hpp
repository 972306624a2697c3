// UTF-8 text as a sequence of characters (Unicode scalar values). Invalid bytes are never an error here: each
// ill-formed sequence reads as one U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestro {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

/// Reads the character at byte `offset`, which must lie inside the text, and moves `offset` past it.
char32_t next_char(std::string_view text, std::size_t& offset);

/// Appends U+FFFD for a surrogate or a value above U+10FFFF.
void append_char(std::string& text, char32_t c);

std::string char_to_string(char32_t c);
std::string chars_to_string(std::u32string_view chars);
std::u32string string_to_chars(std::string_view text);

bool is_valid_utf8(std::string_view bytes);
std::string decode_utf8_lossy(std::string_view bytes);

std::size_t count_chars(std::string_view text);

/// The byte offset of the character at `index`, or the text's size when it has no such character.
std::size_t char_offset(std::string_view text, std::size_t index);

/// The first `count` characters, or the whole of a shorter text.
std::string take_chars(std::string_view text, std::size_t count);

/// What follows the first `count` characters.
std::string skip_chars(std::string_view text, std::size_t count);

/// Does nothing when the text has no character at `index`.
void erase_char(std::string& text, std::size_t index);

}  // namespace kestro
