/*
 * Trims, splits, quotes and replaces text, and reads simple words such as "yes" as booleans.
 * Trimming and word splitting rest on leading_run, which steps over whole characters. The
 * functions that cut text up return views into the caller's text, which must outlive them; quoting
 * and replacing build new strings.
 */
#include "kestro/base/text.hpp"

#include <cstdint>

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/unicode.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro {
namespace {

/// The size in bytes of the leading run of characters that are, or are not, white space.
std::size_t leading_run(std::string_view text, bool white) {
    std::size_t end = 0;
    while (end < text.size()) {
        // Most text is ASCII, which needs no decoding.
        char32_t c = static_cast<unsigned char>(text[end]);
        std::size_t next = end + 1;
        if (c >= 0x80) {
            next = end;
            c = next_char(text, next);
        }
        if (is_white_space(c) != white) {
            break;
        }
        // Moves on only after the character has passed the test, so the run never ends inside it.
        end = next;
    }
    return end;
}

// Steps back over UTF-8 continuation bytes, which have the form 10xxxxxx: for the bytes 61 C3 A9
// it returns 1. The text must not be empty, or the size less one would wrap round.
std::size_t last_char_offset(std::string_view text) {
    std::size_t offset = text.size() - 1;
    while (offset > 0 && (text[offset] & 0xC0) == 0x80) {
        --offset;
    }
    return offset;
}

}  // namespace

std::string_view trim(std::string_view text) {
    return trim_end(trim_start(text));
}

std::string_view trim_start(std::string_view text) {
    return text.substr(leading_run(text, true));
}

std::string_view trim_end(std::string_view text) {
    while (!text.empty()) {
        const std::size_t last = last_char_offset(text);
        // Trimming the last character alone leaves nothing exactly when it is white space.
        if (!trim_start(text.substr(last)).empty()) {
            break;
        }
        text = text.substr(0, last);
    }
    return text;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    // The text starts with a non-white character whenever the body runs, so each word has at least
    // one byte and the loop advances.
    for (text = trim_start(text); !text.empty(); text = trim_start(text.substr(found.back().size()))) {
        found.push_back(text.substr(0, leading_run(text, false)));
    }
    return found;
}

// Gives one piece more than there are separators: "a,,b" has an empty middle piece, and empty text
// gives one empty piece.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

// A newline at the very end starts no further line, as nothing is left after it.
std::optional<Line> LineReader::next() {
    if (rest_.empty()) {
        return std::nullopt;
    }
    const std::size_t end = rest_.find('\n');
    std::string_view text = rest_.substr(0, end);
    if (end == std::string_view::npos) {
        rest_ = {};
    } else {
        rest_.remove_prefix(end + 1);
        // Only a '\r' right before the newline is dropped; a last line without a newline keeps its
        // own.
        text.remove_suffix(text.ends_with('\r') ? 1 : 0);
    }
    return Line{++count_, text};
}

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> found;
    for (LineReader reader(text); const auto line = reader.next();) {
        found.push_back(line->text);
    }
    return found;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match at 0 for ever, so it leaves the text as it is. The search goes
    // on behind each match and never looks into `to`, so replacing "a" with "aa" ends.
    for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    replaced += text;
    return replaced;
}

std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (std::size_t at = 0; at < text.size();) {
        switch (const char32_t c = next_char(text, at)) {
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            case '\t': quoted += "\\t"; break;
            case '\r': quoted += "\\r"; break;
            case '\n': quoted += "\\n"; break;
            case '\0': quoted += "\\0"; break;
            default: quoted += stands_alone(c) ? char_to_string(c) : fmt::format("\\u{{{:x}}}", std::uint32_t{c});
        }
    }
    return quoted + '"';
}

std::string quote_excerpt(std::string_view text) {
    const std::size_t end = char_offset(text, kExcerptChars);
    if (end == text.size()) {
        return quote(text);
    }
    // The size is that of the whole text, not of the excerpt.
    return fmt::format("{}... ({} bytes)", quote(text.substr(0, end)), text.size());
}

std::string quote_list(std::vector<std::string> texts) {
    for (std::string& text : texts) {
        text = quote(text);
    }
    return '[' + join(texts, ", ") + ']';
}

// Words must match whole, so one with spaces around it gives nothing.
std::optional<bool> parse_bool_word(std::string_view text) {
    const std::string word = ascii_lower(text);
    if (word == "1" || word == "on" || word == "yes" || word == "true") {
        return true;
    }
    if (word == "0" || word == "off" || word == "no" || word == "false") {
        return false;
    }
    return std::nullopt;
}

}  // namespace kestro
