/*
 * Carries reports from workers to the owning thread and turns them into changes to a task's
 * record. Workers stamp and queue events through the sink; the runner takes the whole batch and
 * passes the events to apply_report one by one. The lock covers the queue and not the records, so
 * those belong to the owning thread alone. Progress reports also feed a smoothed rate, from which
 * the task works out its eta.
 */
#include "gui/tasks/events.hpp"

#include <array>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/overloaded.hpp"

namespace kestro::tasks {
namespace {

// Indexed by the variant's position, so the order must follow Report; the assertion below checks
// only the count.
constexpr std::array kKindTexts{"started", "progress", "retrying", "done", "failed", "cancelled"};
static_assert(kKindTexts.size() == std::variant_size_v<Report>);

constexpr double kNewRateWeight = 0.3;
constexpr double kOldRateWeight = 0.7;

void start_attempt(Task& task, double time, std::uint32_t attempt) {
    task.attempt = attempt;
    // Kept from the first attempt on; only a manual retry clears it.
    task.started_at = task.started_at.value_or(time);
    task.restart_progress(time);
    task.error.reset();
    // A cancel may be requested before the start report is applied, and must not be undone by it.
    if (task.state != TaskState::Cancelling) {
        task.set_state(TaskState::Running, time, fmt::format("attempt {}", attempt));
    }
    task.message =
        task.max_attempts > 1 ? fmt::format("running (attempt {}/{})", attempt, task.max_attempts) : "running";
}

/// Progress never goes down.
void advance(Task& task, double time, double fraction) {
    // NaN counts as 0, which the next line lifts back to the progress already reached.
    const double reported = std::isnan(fraction) ? 0.0 : clamp_to(fraction, 0.0, 1.0);
    const double progress = max_skip_nan(reported, task.progress.value_or(0.0));
    task.progress = progress;
    // Without a gain the old sample stays, so the next gain is measured over the full time since
    // the last one.
    if (task.sample && progress <= task.sample->progress) {
        return;
    }
    if (task.sample && time > task.sample->time) {
        // Going from 0.2 at 10s to 0.4 at 12s is 0.1 a second; with an old rate of 0.05 the new
        // one is 0.3 * 0.1 + 0.7 * 0.05 = 0.065.
        const double momentary = (progress - task.sample->progress) / (time - task.sample->time);
        task.rate = task.rate ? kNewRateWeight * momentary + kOldRateWeight * *task.rate : momentary;
    }
    task.sample = ProgressSample{progress, time};
}

bool update_progress(Task& task, double time, const report::Progress& update) {
    const bool new_message = update.message && *update.message != task.message;
    if (new_message) {
        task.message = *update.message;
    }
    const std::optional<double> before = task.progress;
    // A message-only update feeds the old fraction back in, which leaves progress and rate as they
    // were.
    if (const std::optional<double> fraction = update.keep_progress ? before : update.fraction) {
        advance(task, time, *fraction);
    } else {
        task.progress.reset();
        task.rate.reset();
        task.sample.reset();
    }
    return new_message || task.progress != before;
}

// The task's state does not change during a backoff, so the history entry is written directly and
// not through set_state.
void announce_retry(Task& task, double time, const report::Retrying& retry) {
    task.error = retry.error;
    task.message = fmt::format("attempt {} failed; retrying in {}s", retry.attempt, format_fixed(retry.delay, 2));
    task.history.push_back({"retrying", time, retry.error});
}

void finish(Task& task, double time, TaskState state, std::string_view reason = {}) {
    task.message = reason.empty() ? state_text(state) : reason;
    task.set_state(state, time, task.message);
}

}  // namespace

std::string_view kind_text(const Report& what) {
    return kKindTexts.at(what.index());
}

// Other kinds of report change the record too but give false, so the runner's progress hook does
// not fire for them.
bool apply_report(Task& task, double time, const Report& what) {
    bool progressed = false;
    task.updated_at = time;
    std::visit(Overloaded{
                   [&](const report::Started& started) { start_attempt(task, time, started.attempt); },
                   [&](const report::Progress& update) { progressed = update_progress(task, time, update); },
                   [&](const report::Retrying& retry) { announce_retry(task, time, retry); },
                   [&](const report::Done& done) {
                       task.result = done.result;
                       task.progress = 1.0;
                       finish(task, time, TaskState::Done);
                   },
                   [&](const report::Failed& failed) {
                       task.error = failed.error;
                       finish(task, time, TaskState::Failed);
                   },
                   [&](const report::Cancelled& stop) { finish(task, time, TaskState::Cancelled, stop.reason); },
               },
               what);
    return progressed;
}

double EventSink::now() const {
    return std::chrono::duration<double>(Clock::now() - origin_).count();
}

void EventSink::send(TaskId id, Report what) {
    // Read before the lock, so that waiting for the queue does not shift the time. Events of
    // different threads may therefore be queued slightly out of time order.
    const double time = now();
    const std::lock_guard lock(mutex_);
    if (!closed_) {
        events_.push_back({id, time, std::move(what)});
    }
}

std::vector<TaskEvent> EventSink::take_all() {
    const std::lock_guard lock(mutex_);
    return std::exchange(events_, {});
}

void EventSink::close() {
    const std::lock_guard lock(mutex_);
    closed_ = true;
}

}  // namespace kestro::tasks
