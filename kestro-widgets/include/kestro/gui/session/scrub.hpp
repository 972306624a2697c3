// Making untrusted JSON fit to be stored. Scrubbing removes; what survives is stored in the clear.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "kestro/gui/session/json.hpp"

namespace kestro::session {

/// The members of the dock layout format, without a panel's content ("body" and "badge").
inline constexpr auto DOCK_KEYS = std::to_array<std::string_view>({
    "id",       "x",         "y",         "root",       "type",        "title",       "ratio",       "first",
    "group",    "width",     "second",    "active",     "panels",      "height",      "version",     "floating",
    "closable", "collapsed", "min_width", "min_height", "orientation", "accent_role", "collapsible", "collapsed_axis",
});

inline constexpr auto SECRET_WORDS = std::to_array<std::string_view>({
    "pass",        "password",   "passwd",     "passphrase",    "token",   "secret", "api_key",
    "api-key",     "apikey",     "credential", "auth",          "private", "cookie", "session_key",
    "session-key", "access_key", "access-key", "client_secret", "bearer",
});

/// Whether the key holds one of `SECRET_WORDS`, in any case.
bool is_secret_key(std::string_view key);

// Both of these keep 200 elements of a list, and drop what lies too deep and numbers that are not finite. A dropped
// member is left out, a dropped element becomes null, and a dropped `value` gives nothing.

/// Removes the members with secret keys. Keeps 6 levels, 500 characters of a text and 80 of a key.
std::optional<SessionJson> scrub_extra_json(SessionJson value, std::size_t depth = 0);

/// Removes the members that are not in `DOCK_KEYS`. Keeps 32 levels and 120 characters of a text.
std::optional<SessionJson> sanitize_dock_json(SessionJson value, std::size_t depth = 0);

}  // namespace kestro::session
