// What a task's work sees on its worker thread: cancellation, and the way to report progress.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "kestro/base/callback.hpp"
#include "kestro/gui/tasks/task.hpp"

namespace kestro::tasks {

class EventSink;

/// Why an attempt gave no result.
class TaskError {
public:
    static TaskError cancelled() { return {true, "cancelled"}; }
    static TaskError failed(std::string text) { return {false, std::move(text)}; }

    bool is_cancelled() const { return cancelled_; }
    const std::string& text() const { return text_; }

private:
    TaskError(bool cancelled, std::string text) : cancelled_(cancelled), text_(std::move(text)) {}

    bool cancelled_;
    std::string text_;
};

/// A request to stop, which is never taken back. Copies share it, across threads too.
class CancelToken {
public:
    CancelToken();

    void cancel() const;
    bool is_cancelled() const;

    /// Fails once the token is cancelled.
    [[nodiscard]] std::expected<void, TaskError> check() const;

    /// Blocks for `seconds` or until the token is cancelled, and says whether it is.
    bool wait(double seconds) const;

private:
    struct State;

    std::shared_ptr<State> state_;
};

/// Lives for one attempt.
class TaskCtx {
public:
    TaskCtx(EventSink& events, CancelToken token, TaskId id, std::uint32_t attempt)
        : events_(events), token_(std::move(token)), id_(id), attempt_(attempt) {}
    TaskCtx(const TaskCtx&) = delete;
    TaskCtx& operator=(const TaskCtx&) = delete;

    TaskId id() const { return id_; }
    std::uint32_t attempt() const { return attempt_; }
    const CancelToken& token() const { return token_; }

    bool is_cancelled() const { return token_.is_cancelled(); }
    [[nodiscard]] std::expected<void, TaskError> check() const { return token_.check(); }

    /// True means that the work should stop.
    bool sleep(double seconds) const { return token_.wait(seconds); }

    /// Changes the status line and keeps the progress.
    void message(std::string text) const;

    /// Without a fraction the task's progress is no longer known.
    void progress(std::optional<double> fraction, std::optional<std::string> text = std::nullopt) const;

private:
    EventSink& events_;
    CancelToken token_;
    TaskId id_;
    std::uint32_t attempt_;
};

using TaskResult = std::expected<std::string, TaskError>;

/// Every attempt calls the same object, one at a time, so it may keep state. An exception fails the attempt.
using TaskWork = Callback<TaskResult(const TaskCtx&)>;

}  // namespace kestro::tasks
