/*
 * Tests the task runner with real worker threads. Workers run the submitted work and queue their
 * reports; the task records and hooks change when the test calls pump, so tests can hold a task in
 * a known state by not pumping. Where timing matters, a gate keeps a worker busy until the test
 * lets it go, and waits have a time limit so that a fault ends in a failure instead of a hang. The
 * last test throws random operations at the runner and checks what must hold however the threads
 * interleave.
 */
#include "kestro/gui/tasks/runner.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <random>
#include <thread>

#include <pthread.h>

#include <gtest/gtest.h>

#include "kestro/base/deadline.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/testing/misuse_message.hpp"

namespace kestro::tasks {
namespace {

using enum TaskState;
using Texts = std::vector<std::string>;

// Upper limit in seconds for waits that should end much sooner.
constexpr double kPatience = 30.0;

TaskResult succeed(const TaskCtx& /*context*/) {
    return "ok";
}

TaskResult fail(const TaskCtx& /*context*/) {
    return std::unexpected(TaskError::failed("reset"));
}

/// Work that holds its worker, deaf to cancellation, until it is let go.
struct Gate {
    // Both tokens serve as one-time signals: cancel raises the signal and wait returns true once
    // it is raised. Copies share it, so the test can talk to the copy of the gate that the job
    // holds. This one tells the test that a worker has begun.
    CancelToken entered;
    CancelToken opened;

    TaskResult operator()(const TaskCtx& /*context*/) const {
        entered.cancel();
        // The limit frees the worker if a failing test never opens the gate.
        opened.wait(kPatience);
        return "through";
    }
};

// Pumps before each check, since the records change there. ASSERT_LT only leaves this helper:
// after a timeout the test is marked as failed but its remaining lines still run.
template <typename Condition>
void pump_until(TaskRunner& runner, Condition holds) {
    const Clock::time_point deadline = deadline_after(kPatience);
    for (runner.pump(); !holds(); runner.pump()) {
        ASSERT_LT(Clock::now(), deadline);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// Waits until no task has anything left to do. A task retried from a hook is no longer final, so
// the loop goes on for its new run as well.
void settle(TaskRunner& runner) {
    pump_until(runner, [&] {
        return std::ranges::all_of(runner.tasks(), [](const Task& task) { return is_final(task.state); });
    });
}

Texts history_of(const Task& task) {
    Texts steps;
    for (const TaskHistoryEntry& entry : task.history) {
        steps.push_back(entry.state + ":" + entry.message);
    }
    return steps;
}

TEST(TaskRunner, RunsWorkOnANamedThreadAndAnnouncesItAtThePump) {
    TaskRunner runner(1);
    runner.set_toasts({});
    Texts calls;
    // Hooks run inside pump on the test's own thread, so they can fill the vector without a lock.
    const TaskHooks hooks{
        .on_progress = [&](const Task&) { calls.emplace_back("progress"); },
        .on_done = [&](const Task& task) { calls.push_back(*task.result); },
    };
    const auto work = [](const TaskCtx& context) -> TaskResult {
        context.progress(0.5);
        context.message("half");
        // Linux limits thread names to 16 bytes including the terminating zero.
        std::array<char, 16> name{};
        pthread_getname_np(pthread_self(), name.data(), name.size());
        return name.data();
    };
    EXPECT_EQ(runner.submit("Export", work, {.hooks = hooks}), 1U);
    // Waits for the worker without cancelling. The work is finished at this point, yet the task
    // still reads as queued because nothing has been pumped; pumping earlier would make the event
    // list below depend on timing.
    runner.shutdown(true, false);
    EXPECT_EQ(runner.tasks()[0].state, Queued);
    EXPECT_EQ(runner.pump(),
              (std::vector<AppliedEvent>{{"started", 1}, {"progress", 1}, {"progress", 1}, {"done", 1}}));
    // The pump lists two progress events, but on_progress has run once.
    EXPECT_EQ(calls, (Texts{"progress", "veltrano-task-1"}));
    EXPECT_EQ(runner.toasts->visible().at(0).debug_text(), R"(Toast(1, "Export done", Success))");
}

TEST(TaskRunner, RetriesByPolicyAndContainsExceptions) {
    TaskRunner runner(1);
    runner.set_toasts({});
    ASSERT_TRUE(runner.submit("Sync", fail, {.retry = {.max_attempts = 2, .base = 0.0}}));
    // An exception that escaped the thread would end the whole program, so the worker has to turn
    // it into a failed result whose text reaches the toast.
    ASSERT_TRUE(runner.submit("Throw", [](const TaskCtx&) -> TaskResult { throw std::runtime_error("boom"); }));
    settle(runner);
    EXPECT_EQ(history_of(runner.tasks()[0]),
              (Texts{"queued:", "running:attempt 1", "retrying:reset", "running:attempt 2", "failed:failed"}));
    EXPECT_EQ(runner.toasts->visible().at(0).debug_text(), R"(Toast(1, "Sync failed: reset", Error))");
    EXPECT_EQ(runner.toasts->visible().at(1).message, "Throw failed: boom");
}

TEST(TaskRunner, CancellingInterruptsASleepAndABackoff) {
    TaskRunner runner;
    const auto sleeper = [](const TaskCtx& context) -> TaskResult {
        // Sleeps without end, so only a cancel can wake it; check then supplies the error that
        // marks the result as cancelled. The worker stays occupied, so the second task needs
        // another one.
        context.sleep(kInfinity);
        return std::unexpected(context.check().error());
    };
    ASSERT_TRUE(runner.submit("sleep", sleeper));
    ASSERT_TRUE(runner.submit("backoff", fail, {.retry = {.max_attempts = 2, .base = 99.0}}));
    // Makes sure the second task has failed once and is waiting before it is cancelled. Its 99
    // seconds are capped at 30.
    pump_until(runner, [&] { return runner.tasks()[0].state == Running && runner.tasks()[1].error; });
    EXPECT_EQ(runner.tasks()[1].message, "attempt 1 failed; retrying in 30.00s");
    // Cancels and waits for the workers. Without the interruption this would last through the
    // backoff and never return for the sleeper.
    runner.shutdown(true, true);
    // The cancel marks the records at once, but the final state arrives with the next pump.
    EXPECT_EQ(runner.state_counts().at("cancelling"), 2U);
    runner.pump();
    EXPECT_EQ(runner.tasks()[0].message, "cancelled by request");
    EXPECT_EQ(runner.tasks()[1].message, "cancelled during backoff");
}

TEST(TaskRunner, EachJobIsClaimedByTheCancelOrByTheWorker) {
    TaskRunner runner(1);
    const Gate gate;
    ASSERT_TRUE(runner.submit("begun", gate));
    ASSERT_TRUE(runner.submit("waiting", succeed));
    // Waits for the worker itself instead of pumping, so the first task has begun while its record
    // still says queued.
    ASSERT_TRUE(gate.entered.wait(kPatience));
    // The worker already holds the first job, so the cancel can only be requested. The second is
    // still waiting, so the cancel takes it and it ends on the spot. Repeated cancels and unknown
    // ids are refused.
    EXPECT_TRUE(runner.cancel(1));
    EXPECT_TRUE(runner.cancel(2));
    EXPECT_FALSE(runner.cancel(1) || runner.cancel(2) || runner.cancel(0) || runner.cancel(3));
    EXPECT_EQ(runner.tasks()[1].message, "cancelled before start");
    EXPECT_EQ(runner.retry(2), 2U);
    gate.opened.cancel();
    settle(runner);
    // The gate ignored the cancel and returned a value, which is thrown away. The late start
    // report adds no running step after the cancel request.
    EXPECT_EQ(history_of(runner.tasks()[0]),
              (Texts{"queued:", "cancelling:cancel requested", "cancelled:cancelled (result discarded)"}));
    // The queue entry from before the cancel must not run beside the retry, so there is a single
    // running step.
    EXPECT_EQ(history_of(runner.tasks()[1]), (Texts{"queued:", "cancelled:cancelled queued", "queued:manual retry",
                                                    "running:attempt 1", "done:done"}));
}

TEST(TaskRunner, RefusesWhatItCannotDo) {
    EXPECT_EQ(test::misuse_message([] { return TaskRunner(0); }), "max_workers must be >= 1");
    TaskRunner runner;
    runner.max_queued = 2;
    // A frozen task starts out queued by default and takes one of the two places.
    EXPECT_EQ(runner.insert_frozen({.name = "frozen"}), 1U);
    EXPECT_EQ(runner.submit("a", succeed), 2U);
    // Nothing is pumped in this test, so "a" counts as queued even if a worker has already
    // finished it. The refused task gets no id, which leaves 3 unknown.
    EXPECT_EQ(runner.submit("b", succeed).error(), "max_queued=2 reached");
    EXPECT_EQ(runner.retry(3).error(), "unknown task 3");
    EXPECT_EQ(runner.retry(2).error(), "task 2 is still queued");
    // The missing callable is checked before the state, since this task is queued as well.
    EXPECT_EQ(runner.retry(1).error(), "task 1 has no callable (frozen)");
    runner.shutdown(true, true);
    EXPECT_EQ(runner.tasks()[0].state, Cancelled);
    EXPECT_EQ(runner.submit("c", succeed).error(), "runner is shut down");
}

TEST(TaskRunner, TheQueueLimitCountsOnlyTasksStillQueued) {
    TaskRunner runner(1);
    runner.max_queued = 1;
    const Gate gate;
    ASSERT_TRUE(runner.submit("held", gate));
    // The held task gives up its place in the queue when its start is pumped, so the test waits
    // for that before it fills the queue again.
    pump_until(runner, [&] { return runner.tasks()[0].state == Running; });
    ASSERT_TRUE(runner.submit("waiting", succeed));
    EXPECT_EQ(runner.submit("refused", succeed).error(), "max_queued=1 reached");
    // Cancelling a queued task frees its place at once.
    EXPECT_TRUE(runner.cancel(2));
    EXPECT_EQ(runner.submit("after a cancel", succeed), 3U);
    EXPECT_EQ(runner.retry(2), 2U) << "a retry is not held to the limit, but it counts";
    EXPECT_EQ(runner.submit("refused again", succeed).error(), "max_queued=1 reached");
    gate.opened.cancel();
    settle(runner);
    // Id 4 follows 3 directly: refused tasks use up no ids.
    EXPECT_EQ(runner.submit("once they ran", succeed), 4U);
}

TEST(TaskRunner, AHookThatRetriesAnotherTaskDoesNotHideItsOutcome) {
    TaskRunner runner(1);
    int failures = 0;
    ASSERT_TRUE(
        runner.submit("a", succeed, {.hooks = {.on_done = [&](const Task&) { EXPECT_TRUE(runner.retry(2)); }}}));
    ASSERT_TRUE(runner.submit("b", fail, {.hooks = {.on_failed = [&](const Task&) { ++failures; }}}));
    // Lets both tasks finish before the first pump, so their outcomes are handled together and the
    // retry resets "b" before its own hook has been called.
    runner.shutdown(true, false);
    settle(runner);
    // One failure for the first run, which the reset record must not swallow, and one for the
    // retry.
    EXPECT_EQ(failures, 2);
}

TEST(TaskRunner, QueuedWorkOutlivesItsRunner) {
    // The gates are declared outside the block because they have to outlive the runner.
    const Gate first;
    const Gate second;
    {
        TaskRunner runner(1);
        ASSERT_TRUE(runner.submit("first", first));
        ASSERT_TRUE(runner.submit("second", second));
    }
    // The runner is gone while its single worker is still held by the first gate, so the second
    // job cannot have begun.
    EXPECT_FALSE(second.entered.is_cancelled());
    // Opened before the first, so the second job is not held up once it starts.
    second.opened.cancel();
    first.opened.cancel();
    EXPECT_TRUE(second.entered.wait(kPatience));
}

TEST(CancelToken, WaitsToItsDeadline) {
    const CancelToken token;
    // Taken before the wait begins, so a wait that lasts its full time cannot end before it.
    const Clock::time_point deadline = deadline_after(0.01);
    // The token is never cancelled, so each wait must report false, including those with a
    // negative or undefined time.
    EXPECT_FALSE(token.wait(0.01) || token.wait(-1.0) || token.wait(kNaN));
    EXPECT_GE(Clock::now(), deadline);
}

/// Shared with work that may outlive the runner.
struct Load {
    // Workers on several threads update both fields, hence the atomics.
    std::atomic<std::size_t> running = 0;
    std::atomic<bool> exceeded = false;
};

/// Its call count is unguarded on purpose: overlapping calls would be a data race.
TaskWork erratic_work(const std::shared_ptr<Load>& load, std::size_t limit, std::size_t first_call) {
    return [load, limit, calls = first_call](const TaskCtx& context) mutable -> TaskResult {
        // Uses the value after its own increment, so the count includes this call and may reach
        // the limit but not pass it.
        if (++load->running > limit) {
            load->exceeded = true;
        }
        context.progress(0.5, "busy");
        context.sleep(0.0002 * static_cast<double>(++calls % 3));
        // Has to come before the throw, which would otherwise skip it and leave the count too high
        // for good.
        --load->running;
        // Checked before the failure below, so call 28, divisible by both 7 and 4, throws.
        if (calls % 7 == 0) {
            throw std::runtime_error("boom");
        }
        return calls % 4 == 0 ? fail(context) : succeed(context);
    };
}

void run_random_operations(unsigned seed) {
    std::mt19937 random(seed);
    const auto load = std::make_shared<Load>();
    // Counts accepted runs per task, from submits as well as retries, to compare with the outcomes
    // the hooks report.
    std::map<TaskId, int> runs;
    std::map<TaskId, int> outcomes;
    const auto count = [&](const Task& task) { ++outcomes[task.id]; };
    // Progress gets no hook; the other three share one counter, so a run adds one however it ends.
    const TaskOptions options{{.max_attempts = 2, .base = 0.0001}, {nullptr, count, count, count}};
    const auto note_run = [&](const Result<TaskId>& id) {
        if (id) {
            ++runs[*id];
        }
    };
    // Held in an optional so it can be destroyed before the function ends. The seed gives it one
    // to four workers.
    std::optional<TaskRunner> runner(1 + seed % 4);
    for (int step = 0; step < 200; ++step) {
        // Ranges from 0 to the number of tasks; 0 belongs to no task, so refusals are tried too.
        const TaskId id = random() % (runner->tasks().size() + 1);
        switch (random() % 6) {
            case 0:
            case 1: note_run(runner->submit("t", erratic_work(load, runner->max_workers(), random()), options)); break;
            case 2: runner->cancel(id); break;
            case 3: note_run(runner->retry(id)); break;
            case 4: runner->pump(); break;
            default: std::this_thread::yield();
        }
        // Shuts down partway through, waiting or cancelling as the seed decides. The remaining
        // steps then meet a closed runner, whose refusals are not counted as runs.
        if (step == 120) {
            runner->shutdown(seed % 3 == 0, seed % 7 < 3);
        }
    }
    // Every fifth seed skips this, so the runner is also destroyed with work still pending.
    if (seed % 5 != 0) {
        settle(*runner);
        // Equal maps mean that no run lost its outcome and none reported twice.
        EXPECT_EQ(outcomes, runs);
    }
    EXPECT_LE(runner->peak_running(), runner->max_workers());
    runner.reset();
    const Clock::time_point deadline = deadline_after(kPatience);
    // Each job holds a share of the load. Once this function's share is the last, no worker can
    // still raise the flag checked below. The runner has to go first, because it keeps the work of
    // its tasks for retries.
    while (load.use_count() > 1) {
        ASSERT_LT(Clock::now(), deadline) << "the workers still hold jobs";
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_FALSE(load->exceeded);
}

TEST(TaskRunner, RandomOperationsGiveEachRunOneOutcomeWithinTheWorkerLimit) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        // Adds the seed to failures reported inside the helper. It fixes the operations, but not
        // how the threads interleave.
        SCOPED_TRACE(seed);
        run_random_operations(seed);
    }
}

}  // namespace
}  // namespace kestro::tasks
