/*
 * Keeps the task records and decides when their states change, while a worker pool runs the work.
 * Submitting writes a record and posts a job; workers answer with events, which reach the records
 * only in pump, so the owner has to keep calling it. An id is a position plus one in two lists of
 * equal length, records and submissions, and nothing is removed from either. The count of queued
 * tasks is kept by hand wherever a task enters or leaves that state. Hooks and toasts run on the
 * caller's thread, from pump or cancel.
 */
#include "kestro/gui/tasks/runner.hpp"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"

#include "gui/tasks/worker_pool.hpp"

namespace kestro::tasks {
namespace {

using enum TaskState;

/// Makes up the past of a frozen task.
void write_frozen_history(Task& task, const FrozenTask& frozen, double now) {
    const std::string note = "frozen";
    // A task aged 12 was queued 12 seconds ago and began running 6 seconds ago.
    const double halfway = now - frozen.age / 2.0;
    task.set_state(Queued, now - frozen.age, note);
    // A cancelled task whose progress is zero or unknown is taken as cancelled before it started.
    const bool ran = frozen.state == Cancelled ? frozen.progress > 0.0 : frozen.state != Queued;
    if (ran) {
        task.history.push_back({"running", halfway, note});
    }
    if (is_final(frozen.state)) {
        // The end lies a quarter of the age back, but at most one second: 0.5s for an age of 2, 1s
        // for an age of 20.
        task.set_state(frozen.state, now - min_skip_nan(frozen.age * 0.25, 1.0), note);
    } else {
        task.state = frozen.state;
        task.history.push_back({std::string(state_text(frozen.state)), halfway, note});
    }
}

}  // namespace

TaskRunner::TaskRunner(std::size_t max_workers) : pool_(std::make_unique<WorkerPool>(max_workers)) {
    // The pool starts no threads until a job is posted, so this check can follow its construction.
    require(max_workers >= 1, "max_workers must be >= 1");
}

// Defined here, where WorkerPool is complete, as unique_ptr needs in order to delete it.
TaskRunner::TaskRunner(TaskRunner&&) noexcept = default;
TaskRunner& TaskRunner::operator=(TaskRunner&&) noexcept = default;
TaskRunner::~TaskRunner() = default;

void TaskRunner::set_toasts(toasts::ToastStack stack) {
    toasts = std::move(stack);
}

Result<TaskId> TaskRunner::submit(std::string name, TaskWork work, TaskOptions options) {
    if (shut_down_) {
        return failure("runner is shut down");
    }
    // A task counts as queued until pump has applied its start, even if a worker already has it.
    if (max_queued && queued_ >= *max_queued) {
        return failure(fmt::format("max_queued={} reached", *max_queued));
    }
    Task task{.id = next_id(),
              .name = std::move(name),
              .progress = options.indeterminate ? std::nullopt : std::optional(0.0),
              .indeterminate = options.indeterminate,
              .max_attempts = options.retry.max_attempts,
              .created_at = now()};
    task.set_state(Queued, task.created_at, "");
    ++queued_;
    // A worker may begin before the record is stored below, but its events wait in the sink until
    // pump looks for the record.
    submissions_.push_back({post_job(task.id, std::move(work), options.retry), std::move(options.hooks)});
    return tasks_.emplace_back(std::move(task)).id;
}

bool TaskRunner::cancel(TaskId id) {
    Task* task = task_mut(id);
    if (task == nullptr || task->state == Cancelling || is_final(task->state)) {
        return false;
    }
    // The record lags behind the workers, so only the claim can tell that the work has not begun.
    TaskJob* job = submissions_[id - 1].job.get();
    // A successful claim takes the job away from the workers, so it will not run and the record
    // can be closed at once. If a worker claimed it first, the task goes to cancelling and ends
    // with that worker's report. A frozen task has no job to claim.
    const bool never_started = task->state == Queued && task->attempt == 0 && (job == nullptr || job->claim());
    if (job != nullptr) {
        job->token.cancel();
    }
    // Must come before set_state, which overwrites the state tested here.
    if (task->state == Queued) {
        --queued_;
    }
    if (never_started) {
        task->set_state(Cancelled, now(), "cancelled queued");
        task->message = "cancelled before start";
        log_outcome(id);
    } else {
        task->set_state(Cancelling, now(), "cancel requested");
        task->message = "cancelling...";
    }
    return true;
}

// The task starts over under its old id, with its hooks and history kept.
Result<TaskId> TaskRunner::retry(TaskId id) {
    Task* task = task_mut(id);
    if (task == nullptr) {
        return failure(fmt::format("unknown task {}", id));
    }
    std::shared_ptr<TaskJob>& job = submissions_[id - 1].job;
    if (!job) {
        return failure(fmt::format("task {} has no callable (frozen)", id));
    }
    if (!is_final(task->state)) {
        return failure(fmt::format("task {} is still {}", id, state_text(task->state)));
    }
    const double time = now();
    // A new job is needed, because the old one has been claimed and its token may be cancelled.
    job = post_job(id, job->work, job->policy);
    task->attempt = 0;
    task->result.reset();
    task->error.reset();
    task->started_at.reset();
    task->finished_at.reset();
    task->restart_progress(time);
    task->message = "re-queued";
    task->set_state(Queued, time, "manual retry");
    ++queued_;
    return id;
}

void TaskRunner::shutdown(bool join, bool cancel_all) {
    // Set before the cancels, so that a hook they run cannot submit more work. A second call does
    // nothing, whatever its arguments.
    if (std::exchange(shut_down_, true)) {
        return;
    }
    if (cancel_all) {
        for (TaskId id = 1, end = next_id(); id < end; ++id) {
            cancel(id);
        }
    }
    // Comes after the cancels, because a join waits for both queued and running jobs to end.
    pool_->stop(join);
}

std::vector<AppliedEvent> TaskRunner::pump() {
    std::vector<AppliedEvent> applied;
    std::vector<TaskId> changed;
    std::unordered_set<TaskId> seen;
    // Copies, since a hook may retry a task whose outcome has yet to be announced.
    std::vector<Task> outcomes;
    for (const TaskEvent& event : pool_->events().take_all()) {
        Task* task = task_mut(event.id);
        // A closed record stays as it is; later reports for it are dropped.
        if (task == nullptr || is_final(task->state)) {
            continue;
        }
        const bool was_queued = task->state == Queued;
        // A task is listed once however many of its reports changed it, so its progress hook runs
        // at most once a pump and gets the latest record.
        if (apply_report(*task, event.time, event.what) && seen.insert(event.id).second) {
            changed.push_back(event.id);
        }
        if (was_queued && task->state != Queued) {
            --queued_;
        }
        if (is_final(task->state)) {
            outcomes.push_back(*task);
        }
        applied.push_back({kind_text(event.what), event.id});
    }
    for (const TaskId id : changed) {
        if (const auto& on_progress = submissions_[id - 1].hooks.on_progress) {
            // A copy, since the hook may submit a task and thereby move the records in memory.
            on_progress(Task(tasks_[id - 1]));
        }
    }
    // Announced after the whole batch is applied, so that hooks find the records and the queued
    // count settled.
    for (const Task& outcome : outcomes) {
        announce(outcome);
    }
    return applied;
}

void TaskRunner::log_outcome(TaskId id) {
    if (const Task* task = task_mut(id)) {
        announce(Task(*task));
    }
}

// No worker reports on such a task, so it keeps its state unless it is cancelled.
TaskId TaskRunner::insert_frozen(const FrozenTask& frozen) {
    const double time = now();
    Task task{.id = next_id(),
              .name = std::string(frozen.name),
              .message = std::string(frozen.message),
              .progress = frozen.progress,
              .indeterminate = !frozen.progress,
              .attempt = frozen.attempt,
              .max_attempts = frozen.max_attempts,
              .created_at = time - frozen.age,
              .result = std::optional<std::string>(frozen.result),
              .error = std::optional<std::string>(frozen.error)};
    if (frozen.state != Queued) {
        task.started_at = task.created_at;
    }
    if (frozen.progress) {
        task.sample = ProgressSample{*frozen.progress, time};
        task.rate = frozen.rate;
    }
    write_frozen_history(task, frozen, time);
    if (task.state == Queued) {
        ++queued_;
    }
    // An empty entry keeps submissions in step with the records; its missing job is what makes
    // retry refuse the task.
    submissions_.emplace_back();
    return tasks_.emplace_back(std::move(task)).id;
}

Task* TaskRunner::task_mut(TaskId id) {
    return id >= 1 && id <= tasks_.size() ? &tasks_[id - 1] : nullptr;
}

// States without tasks are listed too, with a count of 0.
std::map<std::string, std::size_t> TaskRunner::state_counts() const {
    std::map<std::string, std::size_t> counts;
    for (const TaskState state : {Queued, Running, Cancelling, Done, Failed, Cancelled}) {
        counts.emplace(state_text(state), count_in(state));
    }
    return counts;
}

std::size_t TaskRunner::max_workers() const {
    return pool_->size();
}

std::size_t TaskRunner::peak_running() const {
    return pool_->peak_running();
}

double TaskRunner::now() const {
    return pool_->events().now();
}

std::size_t TaskRunner::count_in(TaskState state) const {
    return static_cast<std::size_t>(std::ranges::count(tasks_, state, &Task::state));
}

std::shared_ptr<TaskJob> TaskRunner::post_job(TaskId id, TaskWork work, const RetryPolicy& policy) {
    auto job = std::make_shared<TaskJob>();
    job->id = id;
    job->work = std::move(work);
    job->policy = policy;
    // Comes last, as a worker may read the job the moment it is posted.
    pool_->post(job);
    return job;
}

void TaskRunner::announce(const Task& outcome) {
    const auto notify = [&](const Callback<void(const Task&)>& hook, toasts::ToastKind kind, std::string_view verdict) {
        hook(outcome);
        if (toasts) {
            toasts->push(fmt::format("{} {}", outcome.name, verdict), {.kind = kind});
        }
    };
    const TaskHooks& hooks = submissions_[outcome.id - 1].hooks;
    if (outcome.state == Done) {
        notify(hooks.on_done, toasts::ToastKind::Success, "done");
    } else if (outcome.state == Failed) {
        notify(hooks.on_failed, toasts::ToastKind::Error, "failed: " + outcome.error.value_or(""));
    } else if (outcome.state == Cancelled) {
        notify(hooks.on_cancelled, toasts::ToastKind::Warning, "cancelled");
    }
}

}  // namespace kestro::tasks
