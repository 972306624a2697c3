// Background tasks on a bounded pool of threads. The owning thread keeps every record; workers only report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/callback.hpp"
#include "kestro/base/result.hpp"
#include "kestro/gui/tasks/context.hpp"
#include "kestro/gui/tasks/task.hpp"
#include "kestro/gui/toasts/toast_stack.hpp"

namespace kestro::tasks {

struct TaskJob;
class WorkerPool;

/// Called on the owning thread with a copy of the task. They may submit, cancel and retry.
struct TaskHooks {
    Callback<void(const Task&)> on_progress;
    Callback<void(const Task&)> on_done;
    Callback<void(const Task&)> on_failed;
    Callback<void(const Task&)> on_cancelled;
};

struct TaskOptions {
    RetryPolicy retry;
    TaskHooks hooks;
    bool indeterminate = false;  ///< the work reports no fraction
};

/// A record with no work behind it.
struct FrozenTask {
    std::string_view name;
    TaskState state = TaskState::Queued;
    std::optional<double> progress;
    std::string_view message;
    std::optional<std::string_view> error;
    std::optional<std::string_view> result;
    std::uint32_t attempt = 0;
    std::uint32_t max_attempts = 1;
    double age = 0.0;            ///< seconds since it was created
    std::optional<double> rate;  ///< counts only beside a progress
};

struct AppliedEvent {
    std::string_view kind;  ///< "started", "progress", "retrying", "done", "failed" or "cancelled"
    TaskId id = 0;

    bool operator==(const AppliedEvent&) const = default;
};

/// Threads start with the first submission. Destroying the runner neither cancels nor waits: the queued work still
/// runs, unobserved.
class TaskRunner {
public:
    explicit TaskRunner(std::size_t max_workers = 2);
    TaskRunner(TaskRunner&&) noexcept;
    TaskRunner& operator=(TaskRunner&&) noexcept;
    ~TaskRunner();

    /// Submissions are refused while this many tasks are queued.
    std::optional<std::size_t> max_queued;

    /// Gets one toast for each outcome.
    std::optional<kestro::toasts::ToastStack> toasts;

    void set_toasts(toasts::ToastStack stack);

    [[nodiscard]] Result<TaskId> submit(std::string name, TaskWork work, TaskOptions options = {});

    /// A task that no worker has taken ends at once; any other is asked to stop. False when nothing changed.
    bool cancel(TaskId id);

    /// Runs a finished task again from its first attempt, also after a shutdown.
    [[nodiscard]] Result<TaskId> retry(TaskId id);

    /// Refuses submissions from now on; the workers end after the jobs that are queued. Only the first call counts.
    void shutdown(bool join, bool cancel_all);

    /// Applies what the workers have reported, then runs the hooks and posts the toasts. Never blocks.
    std::vector<AppliedEvent> pump();

    /// Runs the hook and posts the toast of a finished task.
    void log_outcome(TaskId id);

    TaskId insert_frozen(const FrozenTask& frozen);

    /// Null for an unknown id; valid until a task is added. Its state is the runner's to change.
    Task* task_mut(TaskId id);

    /// In the order of their submission.
    const std::vector<Task>& tasks() const { return tasks_; }

    /// By the state's text, with all six present.
    std::map<std::string, std::size_t> state_counts() const;

    std::size_t max_workers() const;
    std::size_t peak_running() const;
    bool is_shut_down() const { return shut_down_; }

private:
    struct Submission {
        std::shared_ptr<TaskJob> job;  ///< of the latest run; null for a frozen task
        TaskHooks hooks;
    };

    double now() const;
    TaskId next_id() const { return tasks_.size() + 1; }
    std::size_t count_in(TaskState state) const;
    std::shared_ptr<TaskJob> post_job(TaskId id, TaskWork work, const RetryPolicy& policy);
    void announce(const Task& outcome);

    std::unique_ptr<WorkerPool> pool_;
    // Tasks are never removed, so both lists are indexed by id - 1.
    std::vector<Task> tasks_;
    std::vector<Submission> submissions_;
    std::size_t queued_ = 0;  ///< tasks in the Queued state, so that a submission need not count them
    bool shut_down_ = false;
};

}  // namespace kestro::tasks
