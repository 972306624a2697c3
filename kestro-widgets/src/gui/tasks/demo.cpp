/*
 * Builds runners full of made-up tasks, so that the panel can be drawn without running any work.
 * Table rows go through insert_frozen, which writes a record and posts no job, so no threads are
 * started. A scenario is found by name and its table copied into a new runner, which the caller
 * then owns.
 */
#include "kestro/gui/tasks/demo.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "kestro/gui/tasks/panel.hpp"

namespace kestro::tasks {
namespace {

using enum TaskState;

// name, state, progress, message, error, result, attempt, max_attempts, age, rate
constexpr std::array kSampleTasks{
    FrozenTask{"Index workspace", Running, 0.62, "scanning crates", {}, {}, 1, 1, 12, 0.05},
    FrozenTask{"Fetch thumbnails", Running, {}, "waiting on network", {}, {}, 1, 3, 8, {}},
    FrozenTask{"Export PDF", Done, 1.0, "done", {}, "report.pdf", 1, 1, 20, {}},
    FrozenTask{"Sync backup", Failed, 0.3, "failed", "connection reset", {}, 3, 3, 30, {}},
    FrozenTask{"Render previews", Queued, 0.0, "queued", {}, {}, 0, 1, 2, {}},
};

// The panel's aggregate for this table is 54%: (0.62 + 1.0 + 0.0) / 3, as the scan has no known
// progress and has not ended.
constexpr std::array kDefaultTasks{
    FrozenTask{"Index documents", Running, 0.62, "step 25/40", {}, {}, 1, 1, 18, 0.035},
    FrozenTask{"Scan network shares", Running, {}, "scanning... step 31", {}, {}, 1, 1, 14, {}},
    FrozenTask{"Export report", Done, 1.0, "done", {}, "report.pdf (3 pages)", 1, 1, 30, {}},
    FrozenTask{"Thumbnail batch", Queued, 0.0, "waiting for a worker", {}, {}, 0, 1, 4, {}},
};

// The second row is in attempt 2 of 3; with 0.6 left at a rate of 0.05, its eta is 12s.
constexpr std::array kMixedTasks{
    FrozenTask{"Index documents", Running, 0.62, "step 31/50", {}, {}, 1, 1, 18, 0.035},
    FrozenTask{"Thumbnail batch", Running, 0.4, "attempt 2/3 after failure", {}, {}, 2, 3, 22, 0.05},
    FrozenTask{"Scan network shares", Running, {}, "scanning... step 47", {}, {}, 1, 1, 14, {}},
    FrozenTask{"Backup snapshot", Queued, 0.0, "waiting for a worker", {}, {}, 0, 1, 6, {}},
    FrozenTask{"Import archive", Failed, 0.3, "failed", "RuntimeError: simulated failure at step 6", {}, 1, 1, 40, {}},
    FrozenTask{"Export report", Done, 1.0, "done", {}, "report.pdf (3 pages)", 1, 1, 55, {}},
};

// A failed task keeps the fraction it had reached, so the aggregate here is (0.3 + 0.42 + 0.48 +
// 1.0) / 4, or 55%.
constexpr std::array kFailedTasks{
    FrozenTask{"Import archive", Failed, 0.3, "failed", "RuntimeError: simulated failure at step 6", {}, 1, 1, 40, {}},
    FrozenTask{
        "Sync catalogue", Failed, 0.42, "failed", "ConnectionError: catalogue host unreachable", {}, 2, 2, 65, {}},
    FrozenTask{"Export report", Running, 0.48, "step 14/30", {}, {}, 1, 1, 10, 0.04},
    FrozenTask{"Index documents", Done, 1.0, "done", {}, "1,248 documents", 1, 1, 80, {}},
};

// The transcode was cancelled at 0.23 and gets a "running" entry in its history; the cleanup stood
// at 0.0 and gets none. A cancelling task is not final, so the export still shows an eta: 0.19 /
// 0.06 reads 3s.
constexpr std::array kCancelledTasks{
    FrozenTask{"Long transcode", Cancelled, 0.23, "cancelled by request", {}, {}, 1, 1, 26, {}},
    FrozenTask{"Index documents", Running, 0.55, "step 33/60", {}, {}, 1, 1, 16, 0.03},
    FrozenTask{"Queued cleanup", Cancelled, 0.0, "cancelled before start", {}, {}, 0, 1, 8, {}},
    FrozenTask{"Export report", Cancelling, 0.81, "cancelling...", {}, {}, 1, 1, 20, 0.06},
};

struct Scenario {
    std::string_view name;
    // A view only; the tables it points to last as long as the program.
    std::span<const FrozenTask> tasks;
};

constexpr std::array kScenarios{
    Scenario{"default", kDefaultTasks},
    Scenario{"mixed", kMixedTasks},
    Scenario{"failed", kFailedTasks},
    Scenario{"cancelled", kCancelledTasks},
};

TaskRunner frozen_runner(std::span<const FrozenTask> tasks, std::size_t max_workers) {
    TaskRunner runner(max_workers);
    for (const FrozenTask& task : tasks) {
        runner.insert_frozen(task);
    }
    return runner;
}

}  // namespace

TaskRunner sample_task_runner() {
    return frozen_runner(kSampleTasks, 2);
}

std::optional<TaskRunner> scenario_task_runner(std::string_view name, std::size_t max_workers) {
    // The name must match exactly, case included.
    const auto* scenario = std::ranges::find(kScenarios, name, &Scenario::name);
    if (scenario == kScenarios.end()) {
        return std::nullopt;
    }
    // The runner's constructor requires at least one worker, so 0 is raised to 1.
    return frozen_runner(scenario->tasks, std::max<std::size_t>(max_workers, 1));
}

// Makes a new runner for each call, so the ages in the table count back from the moment of
// drawing.
void async_tasks_page(Painter& painter, const PanelPalette& palette, const Rect& rect) {
    draw_async_tasks(painter, palette, rect, "23 Async tasks", "bounded pool, cooperative cancel, retry backoff",
                     sample_task_runner());
}

}  // namespace kestro::tasks
