// The record of one background task. Times are seconds since its runner was made.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/result.hpp"

namespace kestro::tasks {

using TaskId = std::uint64_t;

enum class TaskState : std::uint8_t { Queued, Running, Cancelling, Done, Failed, Cancelled };

/// The state's name in lower case.
std::string_view state_text(TaskState state);

constexpr bool is_final(TaskState state) {
    return state >= TaskState::Done;
}

struct TaskHistoryEntry {
    std::string state;  ///< a state's text, or "retrying"
    double time = 0.0;
    std::string message;
};

/// The report from which the next rate is measured.
struct ProgressSample {
    double progress = 0.0;
    double time = 0.0;
};

struct Task {
    TaskId id = 0;
    std::string name;
    TaskState state = TaskState::Queued;
    std::string message;
    std::optional<double> progress;  ///< 0..1; nothing while no fraction is known
    bool indeterminate = false;      ///< every start leaves `progress` unknown instead of 0
    std::optional<double> rate;      ///< smoothed progress per second
    std::optional<ProgressSample> sample;
    std::uint32_t attempt = 0;  ///< from 1; 0 before the first
    std::uint32_t max_attempts = 1;
    double created_at = 0.0;
    double updated_at = 0.0;
    std::optional<double> started_at;
    std::optional<double> finished_at;
    std::optional<std::string> result;
    std::optional<std::string> error;       ///< of the latest failed attempt
    std::vector<TaskHistoryEntry> history;  ///< oldest first

    /// `note` goes into the history; `message` is left alone.
    void set_state(TaskState new_state, double time, std::string note);

    /// Forgets the progress and its rate, as for work that begins at `time`.
    void restart_progress(double time);

    /// Seconds to completion; nothing for a finished task or one that is not known to advance.
    std::optional<double> eta() const;

    /// `#3 Export PDF done progress=Some(1.0) attempt 1/1 eta=None`
    std::string display_text() const;
};

/// How often and how soon a failed attempt is repeated.
struct RetryPolicy {
    std::uint32_t max_attempts = 1;
    double base = 0.5;    ///< seconds after the first failure
    double factor = 2.0;  ///< growth with each further failure
    double cap = 30.0;    ///< the longest delay, in seconds

    [[nodiscard]] static Result<RetryPolicy> create(std::uint32_t max_attempts, double base, double factor);

    /// Seconds to wait once attempt number `attempt`, counted from 1, has failed.
    double delay_after(std::uint32_t attempt) const;
};

}  // namespace kestro::tasks
