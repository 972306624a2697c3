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

std::optional<Json> scrub(Json value, std::size_t depth, const ScrubRules& rules);

void scrub_list(Json::Arr& elements, std::size_t depth, const ScrubRules& rules) {
    elements.resize(std::min(elements.size(), kMaxEntries));
    for (Json& element : elements) {
        element = scrub(std::move(element), depth + 1, rules).value_or(Json());
    }
}

/// Moves each member that is kept from one map to another, which never searches: the keys stay in order when
/// they are cut, and only neighbours can become equal, the later winning.
void scrub_map(Json::Obj& members, std::size_t depth, const ScrubRules& rules) {
    Json::Obj kept;
    while (!members.empty()) {
        auto member = members.extract(members.begin());
        // Judged before it is cut, or a long key could hide its secret word.
        if (!rules.keeps_key(member.key())) {
            continue;
        }
        std::optional<Json> value = std::move(member.mapped());
        if (!value->is_null()) {
            value = scrub(std::move(*value), depth + 1, rules);
        }
        if (!value) {
            continue;
        }
        member.key().resize(char_offset(member.key(), kMaxKeyChars));
        if (!kept.empty() && kept.rbegin()->first == member.key()) {
            kept.rbegin()->second = std::move(*value);
        } else {
            member.mapped() = std::move(*value);
            kept.insert(kept.end(), std::move(member));
        }
    }
    members = std::move(kept);
}

std::optional<Json> scrub(Json value, std::size_t depth, const ScrubRules& rules) {
    if (depth > rules.max_depth || !std::isfinite(value.as_number().value_or(0.0))) {
        return std::nullopt;
    }
    if (std::string* text = value.as_text()) {
        text->resize(char_offset(*text, rules.max_text_chars));
    } else if (Json::Obj* members = value.as_object()) {
        scrub_map(*members, depth, rules);
    } else if (Json::Arr* elements = value.as_array()) {
        scrub_list(*elements, depth, rules);
    }
    return value;
}

}  // namespace

bool is_secret_key(std::string_view key) {
    const std::string lower = to_lower(key);
    return std::ranges::any_of(SECRET_WORDS, [&](std::string_view word) { return lower.contains(word); });
}

std::optional<SessionJson> scrub_extra_json(SessionJson value, std::size_t depth) {
    return scrub(std::move(value), depth, kExtraRules);
}

std::optional<SessionJson> sanitize_dock_json(SessionJson value, std::size_t depth) {
    return scrub(std::move(value), depth, kDockRules);
}

}  // namespace kestro::session
