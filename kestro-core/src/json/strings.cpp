#include "kestro/json/strings.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro {
namespace {

using enum JsonStringError;

std::expected<char32_t, JsonStringError> read_code_unit(std::string_view text, std::size_t& offset) {
    char32_t unit = 0;
    for (int i = 0; i < 4; ++i, ++offset) {
        if (offset == text.size()) {
            return std::unexpected(ShortUnicode);
        }
        const int digit = hex_digit_value(text[offset]);
        if (digit < 0) {
            return std::unexpected(BadUnicode);
        }
        unit = unit * 16 + static_cast<char32_t>(digit);
    }
    return unit;
}

/// Reads what follows a "\u". A second escape that is no low surrogate is left to be read on its own.
std::expected<char32_t, JsonStringError> read_unicode_escape(std::string_view text, std::size_t& offset,
                                                             bool pair_surrogates) {
    const auto high = read_code_unit(text, offset);
    if (!high || !pair_surrogates || *high < 0xD800 || *high > 0xDBFF || !text.substr(offset).starts_with("\\u")) {
        return high;
    }
    std::size_t after_low = offset + 2;
    const char32_t low = read_code_unit(text, after_low).value_or(0);
    if (low < 0xDC00 || low > 0xDFFF) {
        return high;
    }
    offset = after_low;
    return 0x10000 + (*high - 0xD800) * 0x400 + (low - 0xDC00);
}

/// Reads what follows a backslash.
std::expected<char32_t, JsonStringError> read_escape(std::string_view text, std::size_t& offset, JsonEscapes escapes) {
    if (offset == text.size()) {
        return std::unexpected(UnterminatedEscape);
    }
    const bool standard = escapes == JsonEscapes::Standard;
    const char32_t letter = next_char(text, offset);
    switch (letter) {
        case '"':
        case '/':
        case '\\': return letter;
        case 'n': return U'\n';
        case 'r': return U'\r';
        case 't': return U'\t';
        case 'b': return standard ? U'\b' : letter;
        case 'f': return standard ? U'\f' : letter;
        case 'u': {
            const std::size_t digits = offset;
            const auto c = read_unicode_escape(text, offset, escapes != JsonEscapes::Plain);
            if (c || escapes != JsonEscapes::Forgiving) {
                return c;
            }
            offset = digits;
            return letter;
        }
        default:
            if (standard) {
                return std::unexpected(InvalidEscape);
            }
            return letter;
    }
}

}  // namespace

void append_json_escaped(std::string& out, std::string_view text, ShortEscapes short_escapes) {
    const bool all_short = short_escapes == ShortEscapes::TabAndLineEnds;
    while (!text.empty()) {
        // Runs that need no escape go in whole.
        const auto plain = std::ranges::find_if(
            text, [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
        out.append(text.begin(), plain);
        text.remove_prefix(static_cast<std::size_t>(plain - text.begin()));
        if (text.empty()) {
            break;
        }
        const char c = text.front();
        text.remove_prefix(1);
        if (c == '"' || c == '\\') {
            out += {'\\', c};
        } else if (c == '\n') {
            out += "\\n";
        } else if (all_short && (c == '\r' || c == '\t')) {
            out += c == '\r' ? "\\r" : "\\t";
        } else {
            out += fmt::format("\\u{:04x}", int{c});
        }
    }
}

std::string json_escape(std::string_view text, ShortEscapes short_escapes) {
    std::string escaped;
    escaped.reserve(text.size());
    append_json_escaped(escaped, text, short_escapes);
    return escaped;
}

void append_json_quoted(std::string& out, std::string_view text, ShortEscapes short_escapes) {
    out += '"';
    append_json_escaped(out, text, short_escapes);
    out += '"';
}

std::string json_quote(std::string_view text, ShortEscapes short_escapes) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    append_json_quoted(quoted, text, short_escapes);
    return quoted;
}

std::expected<std::string, JsonStringError> scan_json_string(std::string_view text, std::size_t& offset,
                                                             JsonEscapes escapes) {
    std::string value;
    for (++offset; offset < text.size();) {
        const char byte = text[offset++];
        if (byte == '"') {
            return value;
        }
        if (byte != '\\') {
            value += byte;
        } else if (const auto c = read_escape(text, offset, escapes)) {
            append_char(value, *c);
        } else {
            return std::unexpected(c.error());
        }
    }
    return std::unexpected(UnterminatedString);
}

}  // namespace kestro
