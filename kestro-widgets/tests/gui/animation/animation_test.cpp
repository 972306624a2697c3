/*
 * Drives tweens, timelines, the animator and the animated panel by hand-fed time steps, so no
 * clock is involved and the results can be compared exactly in most places. Time enters through
 * tick and comes out through update callbacks that write into local variables. Containers own
 * their animations through unique pointers, so tests that need one later keep a reference or look
 * it up among the entries. Several tests change a container from inside a callback that its own
 * tick has set off.
 */
#include <random>

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/gui/animation/animated_panel.hpp"
#include "kestro/gui/animation/demo.hpp"
#include "kestro/gui/animation/timeline.hpp"
#include "kestro/testing/misuse_message.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::animation {
namespace {

/// From 0 to 1 at a constant speed, shown in `value`.
std::unique_ptr<Tween> ramp(double seconds, double& value) {
    // The callback keeps a reference to the caller's variable, which therefore has to outlive the
    // tween. The easing is set because the default curve is not linear.
    auto tween = std::make_unique<Tween>(0, 1, seconds);
    tween->easing("linear").on_update = [&value](double shown) { value = shown; };
    return tween;
}

// Inputs of -1 and 2 lie outside the curve's range and must give its end values. The small
// tolerance allows for rounding in the formulas.
TEST(Easing, EveryCurveRunsFromZeroToOneAndClamps) {
    for (const std::string_view name : easing_names()) {
        const Easing curve = parse_easing(name).value();
        EXPECT_NEAR(curve(-1), 0, 1e-12) << name;
        EXPECT_NEAR(curve(2), 1, 1e-12) << name;
    }
    // This curve overshoots: near 0.58 it peaks at about 1.1 before it settles at 1. The bounce
    // below touches 1 for the first time at 1 / 2.75.
    EXPECT_NEAR(ease_out_back(0.58), 1.1, 1e-4);
    EXPECT_NEAR(ease_out_bounce(1 / 2.75), 1, 1e-12);
    EXPECT_EQ(parse_easing("ease"), &ease_in_out_cubic);
    EXPECT_EQ(parse_easing("Linear"), failure("unknown easing \"Linear\""));
    // Interpolation does not clamp: at 2 the first component is 0 + 2 × 10 = 20 and the second 10
    // + 2 × 20 = 50.
    EXPECT_EQ(interpolate(std::vector{0.0, 10.0}, std::vector{10.0, 30.0}, 2), (std::vector{20.0, 50.0}));
    EXPECT_EQ(interpolate(std::vector{0.0}, {}, 0), failure("interpolate length mismatch"));
}

TEST(Tween, ReportsEachValueAndThenItsEnd) {
    std::vector<double> seen;
    Tween tween(0, 10, 1);
    tween.delay(0.5).on_update = [&](double value) { seen.push_back(value); };
    tween.on_complete = [&] { seen.push_back(-1); };
    // The first step stays within the delay and reports nothing. The second ends 0.25 past it,
    // where the default curve gives 10 × (1 - 0.75³) = 5.78125. The fifth reaches the end, and
    // neither the sixth nor finish reports again.
    for (const double dt : {0.25, 0.5, 0.25, 0.25, 0.25, 0.25}) {
        tween.tick(dt);
    }
    tween.finish();
    EXPECT_EQ(seen, (std::vector{5.78125, 8.75, 9.84375, 10.0, -1.0}));
    EXPECT_EQ(test::misuse_message([] { Tween(0, 1, 1).tick(kNaN); }), "dt must be finite >= 0");
}

TEST(Tween, RepeatsAlternatesAndReverses) {
    Tween twice(0, 10, 1);
    // After 1.25 s the second pass is a quarter done and runs backward, so the value is 7.5. It
    // ends at 0, where an alternating pair of passes comes back to its start.
    twice.easing("linear").repeat(2).alternate(true).tick(1.25);
    EXPECT_EQ(twice.value(), 7.5);
    twice.tick(0.75);
    EXPECT_EQ(std::pair(twice.value(), twice.state()), std::pair(0.0, TweenState::Finished));

    Tween endless(0, 10, 1);
    // No count means no end, hence the infinite duration. 2.5 s is halfway through the third pass.
    endless.easing("linear").repeat(std::nullopt).tick(2.5);
    EXPECT_EQ(std::tuple(endless.value(), endless.progress(), endless.duration()), std::tuple(5.0, 0.5, kInfinity));

    Tween once(0, 10, 1);
    once.easing("linear").tick(0.5);
    // Turned around at 5, the tween covers a quarter of the range in the next 0.25 s and arrives
    // at 2.5.
    once.reverse();
    once.tick(0.25);
    EXPECT_EQ(once.value(), 2.5);
}

TEST(Timeline, HandsEachEntryItsShareOfAStep) {
    std::array<double, 3> values{};
    Animations steps;
    for (std::size_t i = 0; const double seconds : {1.0, 2.0, 0.5}) {
        steps.push_back(ramp(seconds, values[i++]));
    }
    // Of the 1.5 s step the first entry uses 1.0 and the second gets the remaining 0.5, a quarter
    // of its 2 s. The third has not begun.
    Timeline timeline = Timeline::sequence(std::move(steps));
    timeline.tick(1.5);
    EXPECT_EQ(timeline.duration(), 3.5);
    EXPECT_EQ(values, (std::array{1.0, 0.25, 0.0}));
}

TEST(Timeline, EveryFiniteOneEndsUnderRandomSteps) {
    // A fixed seed lets a failing round be repeated. Delays, lengths and steps run from 0 to 1.1
    // s, so entries with no length and steps of zero occur too.
    std::mt19937 random(1);
    const auto tenths = [&] { return static_cast<double>(random() % 12) / 10; };
    for (int round = 0; round < 300; ++round) {
        std::array<double, 4> values{};
        Timeline timeline;
        for (double& value : values) {
            timeline.add(tenths(), ramp(tenths(), value));
        }
        // The margin keeps rounding in the summed time from ending the loop a step early, and
        // gives a timeline of zero length at least one tick.
        for (double time = 0, dt = 0; time < timeline.duration() + 0.01; time += dt) {
            timeline.tick(dt = tenths());
        }
        ASSERT_EQ(timeline.state(), TweenState::Finished) << round;
        ASSERT_EQ(values, (std::array{1.0, 1.0, 1.0, 1.0})) << round;
    }
}

/// An animation of the application's own that lasts one second and ends only when told; it logs its calls.
struct Custom final : Animation {
    // The log belongs to the test, so the calls can be read after the timeline has taken ownership
    // of the object.
    std::string& log;
    bool active = true;
    explicit Custom(std::string& calls) : log(calls) {}
    void tick(double dt) override { log += "tick " + std::to_string(dt) + " "; }
    void finish() override { log += "finish "; }
    void cancel(bool /*jump*/) override { log += "cancel "; }
    double duration() const override { return 1; }
    bool respects_reduced_motion() const override { return true; }
    bool is_active() const override { return active; }
};

TEST(Timeline, FinishesOnlyRunningTweensAtTheirEnd) {
    std::string calls;
    double paused_value = 0;
    double instant_value = 0;
    auto paused = ramp(1, paused_value);
    paused->pause();
    auto custom = std::make_unique<Custom>(calls);
    // Moving the pointer into the timeline leaves the object where it is, so this reference stays
    // valid.
    Custom& own = *custom;
    Timeline timeline;
    timeline.add(0, std::move(custom));
    timeline.add(0, std::move(paused));
    timeline.add(0.5, ramp(0, instant_value));
    // The step is 2 s, but the custom entry is given just the 1 s it lasts, and no finish call. It
    // still says it is active and the tween is still paused, so the timeline goes on running past
    // its nominal end.
    timeline.tick(2);
    EXPECT_EQ(calls, "tick 1.000000 ");
    EXPECT_EQ(instant_value, 1);
    EXPECT_EQ(std::pair(paused_value, timeline.state()), std::pair(0.0, TweenState::Running));
    own.active = false;
    dynamic_cast<Tween&>(*timeline.entries()[1].animation).cancel(false);
    // A step of no length is enough for the timeline to notice that its entries have ended.
    timeline.tick(0);
    EXPECT_EQ(timeline.state(), TweenState::Finished);

    // Steps of 1.2 s reach the nested tween's end at 0.4 + 0.7 + 1.1 only up to rounding.
    double nested_value = 0;
    Timeline nested;
    nested.add(0.7, ramp(1.1, nested_value));
    Timeline outer;
    outer.add(0.4, std::make_unique<Timeline>(std::move(nested)));
    // The first step brings the nested timeline to 0.8 s, and the second is cut to the roughly 1.0
    // s it has left. The value must still be exactly 1, not a hair below.
    outer.tick(1.2);
    outer.tick(1.2);
    EXPECT_EQ(std::pair(nested_value, outer.state()), std::pair(1.0, TweenState::Finished));
}

TEST(Animator, ClampsItsStepAndLetsCallbacksChangeIt) {
    Animator animator;
    int wakes = 0;
    animator.wake = [&] { ++wakes; };
    double first = 0;
    double second = 0;
    auto opener = ramp(0.1, first);
    // The opener runs first, so it cancels the second ramp before that has moved and adds a new
    // one that writes to the same variable. Zero after the tick shows that neither was advanced in
    // this frame.
    opener->on_complete = [&] {
        animator.cancel_all(false);
        animator.add(ramp(1, second));
    };
    animator.add(std::move(opener));
    animator.add(ramp(1, second));
    // Adding to an animator that already has work does not wake it again.
    EXPECT_EQ(wakes, 1);

    const TickReport report = animator.tick(0.25);
    EXPECT_EQ(std::tuple(report.active, report.clamped, first, second), std::tuple(1U, true, 1.0, 0.0));
    EXPECT_FALSE(animator.tick(0.1).clamped);
    EXPECT_EQ(second, 0.1);
    EXPECT_EQ(animator.stats().frames, 2U);
}

// The second ramp is running when the preference arrives and the third is added afterwards; both
// jump to their end, while the one that opted out moves on by its 0.1 s.
TEST(Animator, ReducedMotionFinishesWhatRespectsIt) {
    Animator animator;
    std::array<double, 3> values{};
    auto essential = ramp(1, values[0]);
    essential->set_respects_reduced_motion(false);
    animator.add(std::move(essential));
    animator.add(ramp(1, values[1]));
    animator.set_prefs({"host", true});
    animator.add(ramp(1, values[2]));
    EXPECT_EQ(animator.tick(0.1).active, 1U);
    EXPECT_EQ(values, (std::array{0.1, 1.0, 1.0}));
}

TEST(FrameLog, RanksTheLast240Frames) {
    FrameLog log;
    // Of the values 300 down to 1 the log keeps the last 240, so the maximum is 240 although all
    // 300 frames are counted. Sorted, index 0.95 × 240 = 228 counted from zero holds 229.
    for (int frame = 300; frame > 0; --frame) {
        log.record(frame, false);
    }
    const FrameStats stats = log.stats();
    EXPECT_EQ(std::tuple(stats.frames, stats.last_ms, stats.p95_ms, stats.max_ms), std::tuple(300U, 1.0, 229.0, 240.0));
}

TEST(AnimatedPanel, SlidesInAndJumpsUnderReducedMotion) {
    AnimatedPanel panel("p", false);
    panel.show();
    EXPECT_TRUE(panel.is_visible());
    // The panel counts as visible as soon as it is shown, but takes no hits before it has begun to
    // appear.
    EXPECT_FALSE(panel.hit_test(10, 10, {0, 0, 10, 10}));
    panel.tick(0.14);
    // At an eased progress of 0.875 the rest of the 28 pixel slide is 0.125 × 28 = 3.5.
    EXPECT_EQ(panel.visual(), (PanelVisual{0.875, 3.5, 0, 1}));
    EXPECT_TRUE(panel.hit_test(10, 10, {0, 0, 10, 10}));

    EXPECT_FALSE(panel.set_transition("fade", "inward"));
    ASSERT_TRUE(panel.set_transition("scale", "up"));
    panel.animator.set_prefs({"host", true});
    panel.toggle();
    EXPECT_EQ(panel.visual(), (PanelVisual{0, 0, 0, 0.92}));
}

TEST(AnimatedPanel, TheAxisItDoesNotSlideAlongStaysAtRest) {
    struct Case {
        const char* direction;
        double progress;
        double dx;
        double dy;
    };
    // At progress 2 the offset is (1 - 2) × 28 = -28 for "down", with the sign turned for "left".
    // The infinite and NaN rows show that the other axis is not found by multiplying by zero,
    // which would give NaN.
    const std::array cases{
        Case{"right", kInfinity, -kInfinity, 0}, Case{"left", kNaN, kNaN, 0}, Case{"down", 2, 0, -28},
        Case{"up", -kInfinity, 0, -kInfinity},   Case{"left", 2, 28, 0},
    };
    for (const Case& c : cases) {
        AnimatedPanel panel("p", false);
        ASSERT_TRUE(panel.set_transition("slide", c.direction));
        panel.animate_to(c.progress);
        panel.stop(true);
        const PanelVisual visual = panel.visual();
        for (const auto& [seen, expected] : {std::pair(visual.dx, c.dx), std::pair(visual.dy, c.dy)}) {
            EXPECT_TRUE(std::isnan(expected) ? std::isnan(seen) : seen == expected) << c.direction << c.progress;
            // Minus zero compares equal to zero, so its sign needs a check of its own.
            EXPECT_FALSE(expected == 0 && std::signbit(seen)) << c.direction << " gives -0 at " << c.progress;
        }
    }
}

TEST(Tween, CancelShowsTheEndOnlyWithJumpAndNeverCompletes) {
    for (const bool jump : {false, true}) {
        std::string calls;
        Tween tween(0, 10, 1);
        tween.easing("linear").tick(0.5);
        // The callbacks are set after the first tick so that its update stays out of the log. Once
        // cancelled, the tween ignores the second cancel and the finish: without a jump it stays
        // at 5.
        tween.on_update = [&](double /*value*/) { calls += "update "; };
        tween.on_cancel = [&] { calls += "cancel"; };
        tween.on_complete = [&] { calls += "complete"; };
        tween.cancel(jump);
        tween.cancel(true);
        tween.finish();
        EXPECT_EQ(calls, jump ? "update cancel" : "cancel");
        EXPECT_EQ(tween.value(), jump ? 10 : 5);
    }
}

TEST(Timeline, ACallbackMayAddToItOrCancelIt) {
    double first = 0;
    double added = 0;
    Timeline timeline;
    auto opener = ramp(1, first);
    // The entry is added while the timeline is stepping and starts at 1 s, just as the first one
    // ends, so the timeline must not settle as finished. Its own end then cancels the timeline,
    // and that outcome wins over finishing.
    opener->on_complete = [&] {
        auto closer = ramp(1, added);
        closer->on_complete = [&] { timeline.cancel(false); };
        timeline.add(1, std::move(closer));
    };
    timeline.add(0, std::move(opener));
    timeline.tick(1);
    timeline.tick(0.5);
    EXPECT_EQ(added, 0.5);
    timeline.tick(0.5);
    EXPECT_EQ(timeline.state(), TweenState::Cancelled);
}

TEST(AnimationsPage, ShowsItsScenarioAndPaintsAtAnySize) {
    test::RecordingPainter painter;
    // One painter gathers the text of the three sizes, so a line has to appear at one of them at
    // least.
    for (const int side : {0, 20, 1'000'000}) {
        animations_page(painter, {}, {0, 0, side, side});
    }
    for (const char* text : {"ease-out-back      at 0.5 = 1.088", "ease-out-bounce    at 0.5 = 0.766",
                             "panel entering p=0.88 opacity=0.88"}) {
        EXPECT_TRUE(painter.find_text(text)) << text;
    }
}

}  // namespace
}  // namespace kestro::animation
