// What workers report to the owning thread, and what each report does to a task's record.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kestro/base/deadline.hpp"
#include "kestro/gui/tasks/task.hpp"

namespace kestro::tasks {
namespace report {

struct Started {
    std::uint32_t attempt = 1;
};

struct Progress {
    bool keep_progress = false;
    std::optional<double> fraction;
    std::optional<std::string> message;
};

struct Retrying {
    std::uint32_t attempt = 1;  ///< the one that failed
    double delay = 0.0;
    std::string error;
};

struct Done {
    std::string result;
};

struct Failed {
    std::string error;
};

struct Cancelled {
    std::string reason;
};

}  // namespace report

using Report =
    std::variant<report::Started, report::Progress, report::Retrying, report::Done, report::Failed, report::Cancelled>;

/// The report's name in lower case.
std::string_view kind_text(const Report& what);

/// True when a progress report changed what the task shows.
bool apply_report(Task& task, double time, const Report& what);

struct TaskEvent {
    TaskId id = 0;
    double time = 0.0;
    Report what;
};

/// The runner's clock and its queue of events. Safe to use from any thread.
class EventSink {
public:
    /// Seconds since the sink was made.
    double now() const;

    void send(TaskId id, Report what);
    std::vector<TaskEvent> take_all();

    /// Nobody listens any more: later events are dropped.
    void close();

private:
    Clock::time_point origin_ = Clock::now();
    std::mutex mutex_;
    std::vector<TaskEvent> events_;
    bool closed_ = false;
};

}  // namespace kestro::tasks
