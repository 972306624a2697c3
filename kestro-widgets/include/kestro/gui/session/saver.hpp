// Saving a session by itself once its changes have come to rest.
#pragma once

#include <cstdint>
#include <optional>

#include "kestro/base/callback.hpp"
#include "kestro/base/result.hpp"
#include "kestro/gui/session/store.hpp"

namespace kestro::session {

/// Times are milliseconds on the caller's clock. A state whose save fails stays pending, so the next `poll` or
/// `flush` tries again.
class SessionSaver {
public:
    SessionSaver(SessionStore session_store, double debounce_ms);

    /// Replaces the pending state and starts the wait anew.
    void mark_dirty(SessionState state, double now);

    /// Saves when the last change lies `debounce_ms` back. No report means that nothing was due.
    [[nodiscard]] Result<std::optional<SaveReport>> poll(double now);
    /// Saves without waiting. No report means that nothing was pending.
    [[nodiscard]] Result<std::optional<SaveReport>> flush();
    /// A state must be pending.
    [[nodiscard]] Result<SaveReport> save_pending();

    double debounce_ms() const { return debounce_ms_; }
    const std::optional<SessionState>& pending() const { return pending_; }
    /// The first and the latest mark since the last successful save.
    std::optional<double> first_change() const { return first_change_; }
    std::optional<double> last_change() const { return last_change_; }
    const std::optional<SaveReport>& last_report() const { return last_report_; }
    std::uint64_t saves() const { return saves_; }

    SessionStore store;
    Callback<void(const SaveReport&)> on_saved;

private:
    double debounce_ms_;
    std::optional<SessionState> pending_;
    std::optional<double> first_change_;
    std::optional<double> last_change_;
    std::optional<SaveReport> last_report_;
    std::uint64_t saves_ = 0;
};

}  // namespace kestro::session
