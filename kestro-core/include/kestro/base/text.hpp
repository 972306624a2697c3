// Cutting, joining and quoting UTF-8 text. A returned view points into the argument and must not outlive it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestro {

/// Without the Unicode white space at its ends.
std::string_view trim(std::string_view text);
std::string_view trim_start(std::string_view text);
std::string_view trim_end(std::string_view text);

/// The runs between Unicode white space; none is empty.
std::vector<std::string_view> words(std::string_view text);

/// One piece more than there are separators; pieces may be empty.
std::vector<std::string_view> split(std::string_view text, char separator);

struct Line {
    std::size_t number = 0;  ///< from 1
    std::string_view text;
};

/// Walks a text line by line. A line ends at LF or CRLF, and a final line end starts no further line.
class LineReader {
public:
    explicit LineReader(std::string_view text) : rest_(text) {}

    std::optional<Line> next();

private:
    std::string_view rest_;
    std::size_t count_ = 0;
};

/// All the lines that a `LineReader` gives.
std::vector<std::string_view> lines(std::string_view text);

template <typename Texts = std::vector<std::string>>
std::string join(const Texts& texts, std::string_view separator) {
    std::string joined;
    std::string_view between;
    for (const auto& text : texts) {
        joined += between;
        joined += text;
        between = separator;
    }
    return joined;
}

/// Replaces from left to right and never looks at what it put in. An empty `from` replaces nothing.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

/// The form in which messages show outside text: between double quotes, with backslash escapes for the quote,
/// the backslash and every character that would not show (`\n`, `\0`, `\u{301}`).
std::string quote(std::string_view text);
/// For a field of outside input in a message: `quote` of at most its first `kExcerptChars` characters, and then
/// the field's size, as in `"abc"... (1000 bytes)`, so that a huge field never makes a huge message.
std::string quote_excerpt(std::string_view text);
inline constexpr std::size_t kExcerptChars = 64;
/// `["a", "b"]`
std::string quote_list(std::vector<std::string> texts);

/// "1", "on", "yes" and "true" against "0", "no", "off" and "false", in any case; nothing for any other text.
std::optional<bool> parse_bool_word(std::string_view text);

}  // namespace kestro
