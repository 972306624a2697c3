// The owning thread's share of running many short tasks.
#include "kestro/gui/tasks/runner.hpp"

#include "comparison.hpp"

namespace kestro::tasks {
namespace {

// Does next to nothing, so the cost of queueing and delivery dominates.
TaskResult short_work(const TaskCtx& context) {
    context.progress(0.5);
    return "ok";
}

void submit_and_pump(benchmark::State& state, std::size_t count) {
    for (auto _ : state) {
        TaskRunner runner;
        // The limit equals the number of tasks submitted. The runner is shut down within the pass,
        // so each pass builds a new one.
        runner.max_queued = count;
        for (std::size_t i = 0; i < count; ++i) {
            benchmark::DoNotOptimize(runner.submit("task", short_work));
        }
        runner.shutdown(true, false);
        benchmark::DoNotOptimize(runner.pump());
    }
}

const bench::Scaling kSubmitAndPump("10,000 tasks under a queue limit", 10'000, submit_and_pump);

}  // namespace
}  // namespace kestro::tasks
