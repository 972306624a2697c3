#include "kestro/json/search.hpp"

#include "kestro/base/text.hpp"

namespace kestro {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

std::size_t closing_quote(std::string_view text, std::size_t opening) {
    for (std::size_t at = opening + 1; at < text.size(); at += text[at] == '\\' ? 2U : 1U) {
        if (text[at] == '"') {
            return at;
        }
    }
    return kNone;
}

}  // namespace

std::optional<std::size_t> find_json_mark(std::string_view text, char mark, std::size_t from) {
    for (std::size_t at = from; at < text.size(); ++at) {
        if (text[at] == mark) {
            return at;
        }
        if (text[at] == '"') {
            at = closing_quote(text, at);
        }
        if (at == kNone) {
            const std::size_t first = text.find(mark, from);
            return first == kNone ? std::nullopt : std::optional(first);
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> find_json_member(std::string_view text, std::string_view quoted_name) {
    const std::size_t name = text.find(quoted_name);
    if (name == kNone) {
        return std::nullopt;
    }
    const std::string_view after = trim_start(text.substr(name + quoted_name.size()));
    if (!after.starts_with(':')) {
        return std::nullopt;
    }
    return trim_start(after.substr(1));
}

}  // namespace kestro
