#include "kestro/gui/session/scrub.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kestro/base/unicode.hpp"
#include "kestro/base/utf8.hpp"

#include "document.hpp"

namespace kestro::session {
namespace {

constexpr std::size_t kMaxKeyChars = 80;

struct ScrubRules {
    std::size_t max_depth;
    std::size_t max_text_chars;
    bool (*keeps_key)(std::string_view key);
};

constexpr ScrubRules kExtraRules{
    .max_depth = 6,
    .max_text_chars = 500,
    .keeps_key = [](std::string_view key) { return !is_secret_key(key); },
};

constexpr ScrubRules kDockRules{
    .max_depth = 32,
    .max_text_chars = 120,
    .keeps_key = [](std::string_view key) { return std::ranges::find(DOCK_KEYS, key) != DOCK_KEYS.end(); },
};

std::optional<Json> scrub(const Json& value, std::size_t depth, const ScrubRules& rules);

Json scrub_list(const Json& list, std::size_t depth, const ScrubRules& rules) {
    Json::Arr kept;
    for (const Json& element : leading_elements(list)) {
        kept.push_back(scrub(element, depth + 1, rules).value_or(Json()));
    }
    return kept;
}

Json scrub_map(const Json::Obj& members, std::size_t depth, const ScrubRules& rules) {
    Json::Obj kept;
    for (const auto& [key, member] : members) {
        // Judged before it is cut, or a long key could hide its secret word.
        if (!rules.keeps_key(key)) {
            continue;
        }
        if (auto copy = member.is_null() ? member : scrub(member, depth + 1, rules)) {
            kept.insert_or_assign(kept.end(), take_chars(key, kMaxKeyChars), std::move(*copy));
        }
    }
    return kept;
}

std::optional<Json> scrub(const Json& value, std::size_t depth, const ScrubRules& rules) {
    if (depth > rules.max_depth || !std::isfinite(value.as_number().value_or(0.0))) {
        return std::nullopt;
    }
    if (const std::string* text = value.as_text()) {
        return take_chars(*text, rules.max_text_chars);
    }
    if (const Json::Obj* members = value.as_object()) {
        return scrub_map(*members, depth, rules);
    }
    return value.as_array() ? scrub_list(value, depth, rules) : value;
}

}  // namespace

bool is_secret_key(std::string_view key) {
    const std::string lower = to_lower(key);
    return std::ranges::any_of(SECRET_WORDS, [&](std::string_view word) { return lower.contains(word); });
}

std::optional<SessionJson> scrub_extra_json(const SessionJson& value, std::size_t depth) {
    return scrub(value, depth, kExtraRules);
}

std::optional<SessionJson> sanitize_dock_json(const SessionJson& value, std::size_t depth) {
    return scrub(value, depth, kDockRules);
}

}  // namespace kestro::session
