// What the readers of a session document share: its limits, and lenient access to its members.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "kestro/json/value.hpp"

namespace kestro::session {

inline constexpr const char* kDefaultApp = "veltrano";
inline constexpr const char* kNotAnObject = "session is not a JSON object";

/// Of tabs, of views, and of the elements of any list.
inline constexpr std::size_t kMaxEntries = 200;
inline constexpr std::size_t kMaxAppChars = 64;
inline constexpr std::size_t kMaxIdChars = 200;
inline constexpr std::size_t kMaxTitleChars = 120;

/// The first `kMaxEntries` elements; none of a value that is no list.
inline std::span<const Json> leading_elements(const Json& value) {
    const Json::Arr* list = value.as_array();
    return list ? std::span(*list).first(std::min(list->size(), kMaxEntries)) : std::span<const Json>();
}

/// None of a value that is no map.
inline const Json::Obj& members_of(const Json& value) {
    static const Json::Obj none;
    return value.as_object() ? *value.as_object() : none;
}

/// Empty for a value that is no text.
inline std::string_view text_of(const Json& value) {
    return value.as_text() ? std::string_view(*value.as_text()) : std::string_view();
}

/// A member that is there wins over the fallback, whatever its kind.
inline Json member_or(const Json& value, std::string_view key, const Json& fallback) {
    const Json* member = value.get(key);
    return member ? *member : fallback;
}

}  // namespace kestro::session
