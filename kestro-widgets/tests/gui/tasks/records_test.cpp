/*
 * Checks the parts of the task code that need no running work: the retry policy, how reports
 * change a task record, sample tasks inserted in a fixed state, and the text the panel draws.
 * Reports are applied with made-up times, so rates and estimates come out exactly. The panel tests
 * draw into a recording painter and look for the resulting strings.
 */
#include <gtest/gtest.h>

#include "kestro/gui/tasks/demo.hpp"
#include "kestro/gui/tasks/panel.hpp"
#include "kestro/testing/recording_painter.hpp"

#include "gui/tasks/events.hpp"

namespace kestro::tasks {
namespace {

using enum TaskState;

TEST(RetryPolicy, ChecksItsRulesInOrderAndCapsTheDelay) {
    // All three arguments are wrong here, so the message shows which rule is checked first. NaN
    // has to be refused as well, although it does not compare as less than any limit.
    EXPECT_EQ(RetryPolicy::create(0, -1.0, 0.5).error(), "max_attempts must be >= 1");
    EXPECT_EQ(RetryPolicy::create(1, kNaN, 0.5).error(), "delays must be >= 0");
    EXPECT_EQ(RetryPolicy::create(1, 0.0, kNaN).error(), "factor must be >= 1");
    const RetryPolicy policy = RetryPolicy::create(9, 0.5, 2.0).value();
    EXPECT_EQ(policy.delay_after(1), 0.5);
    // The delay doubles with each attempt: 0.5 * 2^5 = 16 after the sixth. After the seventh it
    // would be 32 and is capped at 30.
    EXPECT_EQ(policy.delay_after(6), 16.0);
    EXPECT_EQ(policy.delay_after(7), 30.0);
}

TEST(TaskRecord, ProgressOnlyRisesAndItsRateIsSmoothed) {
    Task task{.max_attempts = 3};
    // Returns whether the report changed the task.
    const auto progress = [&](double time, std::optional<double> fraction) {
        return apply_report(task, time, report::Progress{.fraction = fraction});
    };
    apply_report(task, 10.0, report::Started{2});
    EXPECT_EQ(task.message, "running (attempt 2/3)");
    EXPECT_FALSE(progress(11.0, kNaN));
    EXPECT_TRUE(progress(12.0, 0.2));
    EXPECT_FALSE(progress(13.0, 0.1));
    EXPECT_TRUE(progress(14.0, 0.5));
    // The first rate is 0.2 / (12 - 10) = 0.1 and the next step gives (0.5 - 0.2) / (14 - 12) =
    // 0.15, blended as 0.7 * 0.1 + 0.3 * 0.15 = 0.115. The refused report at 13 must not serve as
    // a starting point, or the step would be measured over one second.
    EXPECT_NEAR(task.rate.value(), 0.115, 1e-12);
    // A report that carries only a message has to ask to keep the progress, because one without a
    // fraction clears it, as the next report shows.
    EXPECT_TRUE(apply_report(task, 15.0, report::Progress{.keep_progress = true, .message = "half"}));
    EXPECT_EQ(task.progress, 0.5);
    EXPECT_TRUE(progress(16.0, std::nullopt));
    EXPECT_FALSE(task.progress || task.rate);
    // After clearing, progress may start again, and a fraction above 1 is cut to 1.
    EXPECT_TRUE(progress(17.0, 1.5));
    EXPECT_EQ(task.progress, 1.0);
}

TEST(TaskRecord, FrozenTasksGetAPlausiblePast) {
    TaskRunner runner;
    runner.insert_frozen({.name = "PDF", .state = Done, .progress = 0.5, .attempt = 1, .age = 20.0, .rate = 0.25});
    runner.insert_frozen({.name = "Scan", .state = Running, .progress = 0.5, .attempt = 1, .rate = 0.25});
    runner.insert_frozen({.state = Cancelled, .progress = 0.0});
    runner.insert_frozen({.state = Cancelled, .progress = 0.23});
    const std::vector<Task>& tasks = runner.tasks();
    // The made-up times have to lie within the task's age of 20 seconds: a step at 10 and the
    // finish at 19.
    EXPECT_NEAR(tasks[0].history.at(1).time - tasks[0].created_at, 10.0, 1e-9);
    EXPECT_NEAR(tasks[0].finished_at.value() - tasks[0].created_at, 19.0, 1e-9);
    EXPECT_EQ(tasks[0].display_text(), "#1 PDF done progress=Some(0.5) attempt 1/1 eta=None");
    // The estimate is what remains divided by the rate, (1 - 0.5) / 0.25 = 2. The finished task
    // has the same numbers but gets no estimate.
    EXPECT_EQ(tasks[1].display_text(), "#2 Scan running progress=Some(0.5) attempt 1/1 eta=Some(2.0)");
    EXPECT_EQ(tasks[2].history.size(), 2U);
    // A task cancelled with some progress gets one history entry more than a task cancelled at
    // zero.
    EXPECT_EQ(tasks[3].history.size(), 3U);
    // Only three states occur above, so the counts also list states that no task is in.
    EXPECT_EQ(runner.state_counts().size(), 6U);
}

TEST(TaskRecord, DisplaysTinyNumbersWithoutAnExponent) {
    // Default formatting would turn this value into 1e-05.
    const Task task{.id = 1, .name = "Copy", .state = Running, .progress = 0.00001, .attempt = 1};
    EXPECT_EQ(task.display_text(), "#1 Copy running progress=Some(0.00001) attempt 1/1 eta=None");
}

TEST(TaskPanel, PageListsTheSampleAtAnySize) {
    test::RecordingPainter painter;
    // One painter collects the output of all three sizes, so a text counts as found if any of them
    // drew it.
    for (const int size : {0, 20, 1'000'000}) {
        async_tasks_page(painter, {}, {0, 0, size, size});
    }
    for (const char* text :
         {"Index workspace [running] 62% eta 8s - scanning crates", "Fetch thumbnails [running] spinner eta -- - wait",
          "Sync backup [failed] 30% eta -- - connection reset", "aggregate 48%; cancel is cooperative"}) {
        EXPECT_NE(painter.find_text(text), nullptr) << text;
    }
}

TEST(TaskPanel, EstimatesAreRoundedBeforeTheyAreSplit) {
    const struct {
        double seconds;
        std::string_view text;
    } cases[] = {{59.4, "eta 59s"}, {59.6, "eta 1m00s"}, {119.6, "eta 2m00s"}, {125.0, "eta 2m05s"}};
    for (const auto& [seconds, text] : cases) {
        TaskRunner runner;
        // With no progress made, a rate of 1 / seconds gives an estimate of exactly that many
        // seconds. Splitting 119.6 before rounding would give 1m60s; rounding to 120 first gives
        // 2m00s.
        runner.insert_frozen({.state = Running, .progress = 0.0, .rate = 1.0 / seconds});
        test::RecordingPainter painter;
        draw_async_tasks(painter, {}, {0, 0, 600, 300}, "", "", runner);
        EXPECT_NE(painter.find_text(text), nullptr) << text;
    }
}

TEST(TaskPanel, SaysSoWhenThereAreNoTasks) {
    test::RecordingPainter painter;
    draw_async_tasks(painter, {}, {0, 0, 600, 300}, "", "", TaskRunner());
    EXPECT_NE(painter.find_text("(no tasks)"), nullptr);
    // With no tasks there is no average to show, so dashes stand in for the percentage.
    EXPECT_NE(painter.find_text("aggregate --;"), nullptr);
}

TEST(TaskScenarios, AreFoundByExactName) {
    EXPECT_FALSE(scenario_task_runner("Mixed", 2));
    const TaskRunner runner = scenario_task_runner("mixed", 0).value();
    // A worker count of 0 is raised to 1 here, whereas TaskRunner itself refuses it. Three tasks
    // count as running beside that one worker, so the sample's states do not take up workers.
    EXPECT_EQ(runner.max_workers(), 1U);
    EXPECT_EQ(runner.state_counts().at("running"), 3U);
}

}  // namespace
}  // namespace kestro::tasks
