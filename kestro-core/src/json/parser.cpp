#include "kestro/json/parser.hpp"

#include <utility>

#include "kestro/base/text.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro {
namespace {

std::string_view message_for(JsonStringError error, const JsonMessages& messages) {
    switch (error) {
        case JsonStringError::UnterminatedString: return messages.unterminated_string;
        case JsonStringError::UnterminatedEscape: return messages.unterminated_escape;
        case JsonStringError::InvalidEscape: return messages.invalid_escape;
        case JsonStringError::ShortUnicode: return messages.short_unicode;
        case JsonStringError::BadUnicode: return messages.bad_unicode;
    }
    std::unreachable();
}

Result<Json> fail(std::string_view message) {
    return failure(std::string(message));
}

void skip_white_space(std::string_view text, std::size_t& offset) {
    offset = text.size() - trim_start(text.substr(offset)).size();
}

class Walk {
public:
    Walk(std::string_view text, std::size_t& offset, const JsonDialect& dialect)
        : text_(text), offset_(offset), dialect_(dialect) {}

    Result<Json> read_value(std::size_t depth) {
        if (depth > dialect_.max_depth) {
            return fail("JSON nesting too deep");
        }
        if (take('[')) {
            return read_list(depth);
        }
        if (take('{')) {
            return read_map(depth);
        }
        if (offset_ == text_.size()) {
            return fail("unexpected end of JSON");
        }
        return text_[offset_] == '"' ? read_string() : dialect_.read_token(text_, offset_);
    }

private:
    /// Skips white space, and then the mark if it comes next.
    bool take(char mark) {
        skip_white_space(text_, offset_);
        if (offset_ == text_.size() || text_[offset_] != mark) {
            return false;
        }
        ++offset_;
        return true;
    }

    Result<Json> read_string() {
        auto text = scan_json_string(text_, offset_, dialect_.escapes);
        return text ? Json(std::move(*text)) : fail(message_for(text.error(), dialect_.messages));
    }

    /// Fails as `read_value` would, or when the value is no text.
    Result<std::string> read_key(std::size_t depth) {
        skip_white_space(text_, offset_);
        if (depth > dialect_.max_depth || offset_ == text_.size() || text_[offset_] != '"') {
            auto value = read_value(depth);
            return failure(value ? std::string(dialect_.messages.key_not_text) : std::move(value.error()));
        }
        auto text = scan_json_string(text_, offset_, dialect_.escapes);
        if (!text) {
            return failure(std::string(message_for(text.error(), dialect_.messages)));
        }
        return std::move(*text);
    }

    Result<Json> read_list(std::size_t depth) {
        Json::Arr elements;
        if (take(']')) {
            return elements;
        }
        do {
            auto element = read_value(depth + 1);
            if (!element) {
                return element;
            }
            elements.push_back(std::move(*element));
        } while (take(','));
        return take(']') ? Json(std::move(elements)) : fail(dialect_.messages.after_element);
    }

    Result<Json> read_map(std::size_t depth) {
        Json::Obj members;
        if (take('}')) {
            return members;
        }
        do {
            auto key = read_key(depth + 1);
            if (!key) {
                return failure(std::move(key.error()));
            }
            if (!take(':')) {
                return fail(dialect_.messages.after_key);
            }
            auto value = read_value(depth + 1);
            if (!value) {
                return value;
            }
            // Keys that come in order, as this library writes them, go in without a search.
            if (members.empty() || members.rbegin()->first < *key) {
                members.emplace_hint(members.end(), std::move(*key), std::move(*value));
            } else {
                members.insert_or_assign(std::move(*key), std::move(*value));
            }
        } while (take(','));
        return take('}') ? Json(std::move(members)) : fail(dialect_.messages.after_member);
    }

    std::string_view text_;
    std::size_t& offset_;
    const JsonDialect& dialect_;
};

}  // namespace

Result<Json> parse_json_value(std::string_view text, std::size_t& offset, const JsonDialect& dialect,
                              std::size_t depth) {
    return Walk(text, offset, dialect).read_value(depth);
}

Result<Json> parse_json(std::string_view text, const JsonDialect& dialect) {
    std::size_t offset = 0;
    auto value = parse_json_value(text, offset, dialect);
    skip_white_space(text, offset);
    if (value && offset < text.size()) {
        const std::size_t index = count_chars(text.substr(0, offset));
        return failure(replace_all(dialect.messages.trailing, "{}", std::to_string(index)));
    }
    return value;
}

}  // namespace kestro
