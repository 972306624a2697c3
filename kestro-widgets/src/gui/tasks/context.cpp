/*
 * Lets running work learn that it should stop, and lets it report to the thread that owns the
 * records. Copies of a token share one flag, which nothing here lowers again. Messages and
 * progress go into the event queue and reach the record only when that is drained.
 */
#include "kestro/gui/tasks/context.hpp"

#include <condition_variable>
#include <mutex>

#include "kestro/base/deadline.hpp"

#include "gui/tasks/events.hpp"

namespace kestro::tasks {

struct CancelToken::State {
    std::mutex mutex;
    std::condition_variable changed;
    bool cancelled = false;
};

CancelToken::CancelToken() : state_(std::make_shared<State>()) {}

void CancelToken::cancel() const {
    const std::lock_guard lock(state_->mutex);
    state_->cancelled = true;
    state_->changed.notify_all();
}

bool CancelToken::is_cancelled() const {
    const std::lock_guard lock(state_->mutex);
    return state_->cancelled;
}

std::expected<void, TaskError> CancelToken::check() const {
    if (is_cancelled()) {
        return std::unexpected(TaskError::cancelled());
    }
    return {};
}

// True at once if the flag is already up, false when the time runs out first.
bool CancelToken::wait(double seconds) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_until(lock, deadline_after(seconds), [this] { return state_->cancelled; });
}

void TaskCtx::message(std::string text) const {
    events_.send(id_, report::Progress{.keep_progress = true, .message = std::move(text)});
}

// A missing fraction turns the task's progress to unknown, while a missing text leaves its message
// alone.
void TaskCtx::progress(std::optional<double> fraction, std::optional<std::string> text) const {
    events_.send(id_, report::Progress{.fraction = fraction, .message = std::move(text)});
}

}  // namespace kestro::tasks
