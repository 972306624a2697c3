/*
 * Reads and writes the JSON of session files. Reading goes through the shared parser, steered by a
 * dialect that supplies the error texts, the nesting limit and a reader for literals and numbers.
 * Writing visits the value recursively and appends to one string, compact or indented. A separate
 * debug form spells out the kind of each value for use in error messages.
 */
#include "kestro/gui/session/json.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/overloaded.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/json/parser.hpp"

namespace kestro::session {
namespace {

// `offset` moves on with each letter that fits, so after a failure it stands at the first one that
// does not, or at the end of the text. What follows a complete word is left for the caller to
// judge.
Result<Json> parse_json_literal(std::string_view text, std::size_t& offset, std::string_view word, Json value) {
    for (const char letter : word) {
        if (offset == text.size() || text[offset] != letter) {
            return failure(fmt::format("invalid literal, expected {}", word));
        }
        ++offset;
    }
    return value;
}

Result<Json> parse_number(std::string_view text, std::size_t& offset) {
    const std::size_t start = offset;
    // Takes the longest run of characters that can occur in a number and leaves its validity to
    // `parse_f64`. When the run reaches the end of the text, the search returns `npos`, which
    // `min` turns into the text's size.
    offset = std::min(text.find_first_not_of("0123456789+-.eE", start), text.size());
    if (const auto number = parse_f64(text.substr(start, offset - start))) {
        return Json(*number);
    }
    // By now `offset` is past the run, so the message goes by `start`, given in characters rather
    // than bytes. A character that starts no value also ends up here, with an empty run.
    return failure(fmt::format("invalid JSON value at {}", count_chars(text.substr(0, start))));
}

// `offset` must lie inside the text, since its character is read without a check. One letter is
// enough to choose the literal; the rest is compared afterwards.
Result<Json> parse_token(std::string_view text, std::size_t& offset) {
    switch (text[offset]) {
        case 'n': return parse_json_literal(text, offset, "null", Json());
        case 't': return parse_json_literal(text, offset, "true", true);
        case 'f': return parse_json_literal(text, offset, "false", false);
        default: return parse_number(text, offset);
    }
}

constexpr JsonMessages kMessages{
    .unterminated_string = "unterminated string",
    .unterminated_escape = "unterminated escape",
    .invalid_escape = "invalid escape",
    .short_unicode = "short \\u escape",
    .bad_unicode = "bad \\u escape",
    .after_element = "expected ',' or ']' in array",
    .key_not_text = "object key must be a string",
    .after_key = "expected ':' in object",
    .after_member = "expected ',' or '}' in object",
    .trailing = "trailing characters at {}",
};

constexpr JsonDialect kDialect{
    .max_depth = 100,
    .escapes = JsonEscapes::Standard,
    .read_token = parse_token,
    .messages = kMessages,
};

// One writer serves the whole value: nested items are visited with the same object, so `depth_`
// follows the nesting as lists and maps open and close. The output string is borrowed and must
// outlive the writer.
class Writer {
public:
    Writer(std::string& out, bool pretty, std::size_t depth) : out_(out), pretty_(pretty), depth_(depth) {}

    void operator()(Json::Null /*null*/) { out_ += "null"; }
    void operator()(bool flag) { out_ += flag ? "true" : "false"; }
    // Zero is written without its sign.
    void operator()(double number) { out_ += number == 0.0 ? "0" : format_shortest(number); }
    void operator()(const std::string& text) { session_json_quote(out_, text); }
    void operator()(const Json::Arr& elements) { write_items('[', elements, ']'); }
    void operator()(const Json::Obj& members) { write_items('{', members, '}'); }

private:
    void write_item(const Json& element) { std::visit(*this, element.variant()); }

    // Chosen for the entries of a map, where the overload above takes list elements; this lets
    // `write_items` serve both.
    void write_item(const Json::Obj::value_type& member) {
        session_json_quote(out_, member.first);
        out_.append(pretty_ ? ": " : ":", pretty_ ? 2 : 1);
        write_item(member.second);
    }

    // For the list [1, 2] at depth 0, the pretty form puts `[`, ` 1,`, ` 2` and `]` on four lines.
    template <typename Items>
    void write_items(char open, const Items& items, char close) {
        out_ += open;
        ++depth_;
        bool first = true;
        for (const auto& item : items) {
            // `exchange` returns the old flag and clears it, so a comma precedes every item but
            // the first.
            if (!std::exchange(first, false)) {
                out_ += ',';
            }
            break_line();
            write_item(item);
        }
        // The depth drops before the last line break so that the closing bracket lines up with the
        // line that opened it. An empty list or map has no break and stays `[]` or `{}`.
        --depth_;
        if (!items.empty()) {
            break_line();
        }
        out_ += close;
    }

    void break_line() {
        if (pretty_) {
            out_ += '\n';
            // One space per level, starting from the depth given to the constructor.
            out_.append(depth_, ' ');
        }
    }

    std::string& out_;
    bool pretty_;
    std::size_t depth_;
};

// Nested values are described by recursion, so `[null, true]` becomes `Arr([Null, Bool(true)])`.
std::string describe(const Json& value) {
    const Overloaded by_kind{
        [](Json::Null) { return std::string("Null"); },
        [](bool flag) { return fmt::format("Bool({})", flag); },
        [](double number) { return fmt::format("Num({})", format_debug(number)); },
        [](const std::string& text) { return fmt::format("Str({})", quote(text)); },
        [](const Json::Arr& elements) {
            std::vector<std::string> forms;
            for (const Json& element : elements) {
                forms.push_back(describe(element));
            }
            return fmt::format("Arr([{}])", join(forms, ", "));
        },
        [](const Json::Obj& members) {
            std::vector<std::string> forms;
            for (const auto& [key, member] : members) {
                forms.push_back(fmt::format("{}: {}", quote(key), describe(member)));
            }
            // Doubled braces stand for literal ones in a format string, so an empty map gives
            // `Obj({})`.
            return fmt::format("Obj({{{}}})", join(forms, ", "));
        },
    };
    return std::visit(by_kind, value.variant());
}

}  // namespace

Result<SessionJson> parse_session_json(std::string_view text) {
    return parse_json(text, kDialect);
}

Result<SessionJson> parse_session_value(std::string_view text, std::size_t& offset, std::size_t depth) {
    return parse_json_value(text, offset, kDialect, depth);
}

// Appends to `out` without clearing it. `depth` is the indentation level at which the value
// begins, so a pretty value can be placed inside text that is already indented.
void write_session_json(const SessionJson& value, std::string& out, bool pretty, std::size_t depth) {
    std::visit(Writer(out, pretty, depth), value.variant());
}

void session_json_quote(std::string& out, std::string_view text) {
    append_json_quoted(out, text);
}

std::string to_pretty_text(const SessionJson& value) {
    std::string text;
    write_session_json(value, text, true);
    return text;
}

std::string to_compact_text(const SessionJson& value) {
    std::string text;
    write_session_json(value, text, false);
    return text;
}

// Accepts null, so the result of looking up a member can be passed straight in; an absent member
// reads "None".
std::string debug_form(const SessionJson* value) {
    return value ? fmt::format("Some({})", describe(*value)) : "None";
}

}  // namespace kestro::session
