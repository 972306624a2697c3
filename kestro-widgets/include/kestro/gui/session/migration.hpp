// Bringing the session documents of older builds up to the current version.
#pragma once

#include "kestro/base/result.hpp"
#include "kestro/gui/session/json.hpp"

namespace kestro::session {

struct MigratedSession {
    SessionJson document;
    int found_version = 0;
};

/// Fails only on the version. Members of the wrong kind are carried over for `SessionState::from_json` to judge.
[[nodiscard]] Result<MigratedSession> migrate_session(SessionJson document);

}  // namespace kestro::session
