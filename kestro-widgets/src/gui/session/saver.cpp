#include "kestro/gui/session/saver.hpp"

#include <utility>

#include "kestro/base/misuse.hpp"

namespace kestro::session {

SessionSaver::SessionSaver(SessionStore session_store, double debounce_ms)
    : store(std::move(session_store)), debounce_ms_(debounce_ms) {
    require(debounce_ms >= 0.0, "debounce_ms must be >= 0");
}

void SessionSaver::mark_dirty(SessionState state, double now) {
    pending_ = std::move(state);
    first_change_ = first_change_.value_or(now);
    last_change_ = now;
}

Result<std::optional<SaveReport>> SessionSaver::poll(double now) {
    if (last_change_ && now - *last_change_ >= debounce_ms_) {
        return flush();
    }
    return std::nullopt;
}

Result<std::optional<SaveReport>> SessionSaver::flush() {
    if (!pending_) {
        return std::nullopt;
    }
    auto report = save_pending();
    if (!report) {
        return failure(report.error());
    }
    return std::move(*report);
}

Result<SaveReport> SessionSaver::save_pending() {
    if (!pending_) {
        misuse("no session is pending");
    }
    auto report = store.save(*pending_);
    if (report) {
        pending_.reset();
        first_change_.reset();
        last_change_.reset();
        last_report_ = *report;
        ++saves_;
        on_saved(*report);
    }
    return report;
}

}  // namespace kestro::session
