#include "kestro/base/utf8.hpp"

#include <optional>

namespace kestro {
namespace {

/// Nothing for an ill-formed sequence, of which it skips the longest prefix that could have begun a character.
std::optional<char32_t> decode(std::string_view text, std::size_t& offset) {
    const unsigned lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) {
        return lead;
    }
    if (lead < 0xC2 || lead > 0xF4) {
        return std::nullopt;
    }
    const int continuations = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Narrowing the second byte rules out overlong forms, surrogates and values above U+10FFFF.
    unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    char32_t c = lead & (0x3FU >> continuations);
    for (int i = 0; i < continuations; ++i, ++offset) {
        const unsigned byte = offset < text.size() ? static_cast<unsigned char>(text[offset]) : 0;
        if (byte < low || byte > high) {
            return std::nullopt;
        }
        c = c << 6 | (byte & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return c;
}

/// Moves past one character; most are ASCII, which needs no decoding.
void skip_char(std::string_view text, std::size_t& offset) {
    if (static_cast<unsigned char>(text[offset]) < 0x80) {
        ++offset;
    } else {
        decode(text, offset);
    }
}

}  // namespace

char32_t next_char(std::string_view text, std::size_t& offset) {
    return decode(text, offset).value_or(kReplacementChar);
}

void append_char(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
        return;
    }
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = kReplacementChar;
    }
    const int continuations = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    text += static_cast<char>(0xFF80U >> continuations | c >> (6 * continuations));
    for (int i = continuations - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
    }
}

std::string char_to_string(char32_t c) {
    return chars_to_string({&c, 1});
}

std::string chars_to_string(std::u32string_view chars) {
    std::string text;
    for (const char32_t c : chars) {
        append_char(text, c);
    }
    return text;
}

std::u32string string_to_chars(std::string_view text) {
    std::u32string chars;
    for (std::size_t offset = 0; offset < text.size();) {
        chars += next_char(text, offset);
    }
    return chars;
}

bool is_valid_utf8(std::string_view bytes) {
    for (std::size_t offset = 0; offset < bytes.size();) {
        if (static_cast<unsigned char>(bytes[offset]) < 0x80) {
            ++offset;
        } else if (!decode(bytes, offset)) {
            return false;
        }
    }
    return true;
}

std::string decode_utf8_lossy(std::string_view bytes) {
    return is_valid_utf8(bytes) ? std::string(bytes) : chars_to_string(string_to_chars(bytes));
}

std::size_t count_chars(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        skip_char(text, offset);
    }
    return count;
}

std::size_t char_offset(std::string_view text, std::size_t index) {
    if (index >= text.size()) {
        return text.size();  // no character is shorter than a byte
    }
    std::size_t offset = 0;
    for (; index > 0 && offset < text.size(); --index) {
        skip_char(text, offset);
    }
    return offset;
}

std::string take_chars(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, char_offset(text, count)));
}

std::string skip_chars(std::string_view text, std::size_t count) {
    return std::string(text.substr(char_offset(text, count)));
}

void erase_char(std::string& text, std::size_t index) {
    text = take_chars(text, index) + skip_chars(text, index + 1);
}

}  // namespace kestro
