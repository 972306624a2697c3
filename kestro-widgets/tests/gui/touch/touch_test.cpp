/*
 * Feeds hand-made pointer events, clock values and rectangles to the touch helpers and compares
 * what they report. Pointer events carry their own timestamps, so gestures, velocities and long
 * presses come out the same on any machine. The scroller is likewise stepped by explicit ticks,
 * and the audit works on plain rectangles.
 */
#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/gui/touch/demo.hpp"
#include "kestro/gui/touch/gesture_recognizer.hpp"
#include "kestro/gui/touch/input_devices.hpp"
#include "kestro/gui/touch/momentum_scroller.hpp"
#include "kestro/gui/touch/target_audit.hpp"
#include "kestro/testing/recording_painter.hpp"
#include "kestro/testing/temp_dir.hpp"

namespace kestro::touch {
namespace {

using enum PointerKind;
using enum GestureKind;
using Events = std::vector<PointerEvent>;
using Texts = std::vector<std::string>;

// Collects gestures through the callback instead of the return value of handle, so the result
// holds the gestures of the whole sequence in the order they were reported.
std::vector<Gesture> recognized(const Events& events) {
    std::vector<Gesture> gestures;
    auto recognizer = GestureRecognizer::with_defaults();
    recognizer.on_gesture = [&](const Gesture& gesture) { gestures.push_back(gesture); };
    for (const PointerEvent& event : events) {
        recognizer.handle(event);
    }
    return gestures;
}

TEST(Gestures, AreToldApartByTimeAndDistance) {
    // The cases sit around the limits: a 5 px slip in 120 ms is still a tap, a 400 ms hold is too
    // long for a tap and too short for a long press, and a pan needs more than 10 px, so 10 does
    // nothing and 10.01 starts it. The same 180 px drag ends in a swipe at 1 px/ms but not at 0.1
    // px/ms.
    const std::pair<Events, std::vector<GestureKind>> cases[] = {
        {{{Down, 1, 100, 100, 0}, {Up, 1, 104, 103, 120}}, {Tap}},
        {tap_events(0, 0, 0, 1, 400), {}},
        {long_press_events(0, 0, 0, 1, 600), {LongPress}},
        {{{Down, 1, 0, 0, 0}, {Move, 1, 10, 0, 5}, {Move, 1, 10.01, 0, 9}}, {Pan}},
        {{{Down, 1, 0, 0, 0}, {Cancel, 1, 0, 0, 5}, {Up, 1, 0, 0, 9}}, {}},
        {drag_events(0, 0, 180, 0, 0, 1, 180, 3), {Pan, Pan, Swipe}},
        {drag_events(0, 0, 180, 0, 0, 1, 1800, 3), {Pan, Pan}},
    };
    for (const auto& [events, kinds] : cases) {
        std::vector<GestureKind> found;
        for (const Gesture& gesture : recognized(events)) {
            found.push_back(gesture.kind);
        }
        EXPECT_EQ(found, kinds) << events.back().t;
    }
    // The drag is given as offsets: 180 across and 20 down make a length of 181.1, and over 180 ms
    // that is 1.01 px/ms. The larger horizontal part decides the direction.
    EXPECT_EQ(recognized(drag_events(60, 80, 180, 20, 0, 1, 180, 6)).back().describe(), "swipe right 181px 1.01px/ms");
    // Screen y grows downwards, so a negative y means up.
    EXPECT_EQ(direction_name(1, -1), "up-right");
}

TEST(Gestures, PinchEndsWithItsLastScaleAndAWrappedRotation) {
    const Gesture end = recognized(pinch_events(200, 200, 0, 80, 160, 190, 200, 8)).back();
    EXPECT_EQ(std::pair(end.kind, end.phase), std::pair(Pinch, std::string_view("end")));
    // The finger distance grows from 80 to 160, hence scale 2. The turn of 190 degrees is reported
    // as 190 - 360 = -170.
    EXPECT_NEAR(end.scale, 2, 1e-9);
    EXPECT_NEAR(end.rotation, -170, 1e-9);
}

TEST(Gestures, AHeldPointerFiresOnceFromTheClock) {
    auto recognizer = GestureRecognizer::with_defaults();
    recognizer.handle({Down, 1, 0, 0, 0});
    EXPECT_TRUE(recognizer.tick(499).empty());
    EXPECT_EQ(recognizer.tick(600).at(0).kind, LongPress);
    // The long press has used up this pointer, so lifting it adds neither a tap nor a second long
    // press.
    EXPECT_TRUE(recognizer.handle({Up, 1, 0, 0, 700}).empty());
    EXPECT_EQ(GestureConfig{.tap_max_ms = 500}.validate(), failure("long_press_ms must exceed tap_max_ms"));
}

TEST(MomentumScroller, GlidesToRestSnapsAndIgnoresNaN) {
    MomentumScroller scroller(0, 0, 600);
    EXPECT_FALSE(scroller.fling(12));
    EXPECT_TRUE(scroller.fling(900));
    EXPECT_EQ(scroller.tick(kNaN), 0);
    // Speed decays as 900 * exp(-t / 325) and the glide stops once it is below 12. After 87 ticks
    // of 16 ms it is still 12.4, after 88 it is 11.8. The distance is 900 * 0.325 * (1 - 0.0131) =
    // 288.657.
    EXPECT_EQ(scroller.settle(16, 10'000), 88U);
    EXPECT_NEAR(scroller.offset(), 288.657, 1e-3);

    // With room up to 600 the glide rests near 288.7 and snaps to the nearest multiple of 50,
    // which is 300. With the bound at 280 it stops there, and snapping must not push it past the
    // bound.
    for (const auto& [bound, rest] : {std::pair{600, 300}, {280, 280}}) {
        auto snapping = MomentumScroller::with_params(0, 0, bound, 325, 12, 50);
        snapping.fling(900);
        snapping.settle(16, 10'000);
        EXPECT_EQ(snapping.offset(), rest);
    }
}

TEST(TargetAudit, ReportsSizeSpacingAndOverlap) {
    const std::vector<TouchTarget> targets{{"ok", {0, 0, 96, 48}},
                                           {"tiny", {120, 0, 24, 44}},
                                           {"near", {147, 47, 48, 48}},
                                           {"touching", {195, 47, 48, 48}}};
    const auto reports = audit_targets(targets, 44, 8);
    // The gap is measured corner to corner: 147 - 144 = 3 across and 47 - 44 = 3 down give 4.2,
    // shown as 4.
    EXPECT_EQ(reports[1].problems, (Texts{"width 24 < 44px minimum", "only 4px from near (< 8px spacing)"}));
    // The hit area widens around the centre: 120 + 12 - 22 = 110, with a width of 44.
    EXPECT_EQ(reports[1].hit_rect, (RectF{110, 0, 44, 44}));
    // "near" ends at 147 + 48 = 195, exactly where this target begins; a shared edge already
    // counts as overlap.
    EXPECT_EQ(reports[3].problems, Texts{"overlaps near"});
    EXPECT_EQ(audit_summary(reports).passed, 1U);
}

TEST(InputDevices, AreFoundByName) {
    const test::TempDir dir;
    const std::string listing = dir.write("devices", "N: Name=\"Keyboard\"\n\nI: Bus=3\nN: Name=\"WACOM Intuos\"\n");
    EXPECT_EQ(scan_input_devices(listing), Texts{"WACOM Intuos"});
    // A listing that does not exist gives an empty result, not an error.
    EXPECT_EQ(scan_input_devices(dir.path("none")), Texts{});
}

TEST(Gestures, VelocityComesFromTheWindowOrElseTheLastTwoSamples) {
    // The first case uses the samples of the last 100 ms, ends included: (120 - 20) / 100 = 1.0.
    // In the second only the newest sample is that recent, so the last two are used: 100 / 200 =
    // 0.5. In the third, timestamps run backwards and the Down at 250 is the one in the window:
    // 100 / 50 = 2.0. The fourth has no elapsed time and must give 0 instead of dividing by it.
    const std::pair<Events, double> cases[] = {
        {{{Down, 1, 0, 0, 0}, {Move, 1, 20, 0, 200}, {Move, 1, 30, 0, 250}, {Move, 1, 120, 0, 300}}, 1.0},
        {{{Down, 1, 0, 0, 0}, {Move, 1, 20, 0, 100}, {Move, 1, 120, 0, 300}}, 0.5},
        {{{Down, 1, 0, 0, 250}, {Move, 1, 20, 0, 10}, {Move, 1, 30, 0, 20}, {Move, 1, 100, 0, 300}}, 2.0},
        {{{Down, 1, 0, 0, 5}, {Move, 1, 20, 0, 5}}, 0.0},
    };
    for (const auto& [events, vx] : cases) {
        EXPECT_EQ(recognized(events).back().vx, vx);
    }
}

TEST(TouchPage, ShowsItsScenarioAndPaintsAtAnySize) {
    test::RecordingPainter painter;
    for (const int side : {0, 20, 1'000'000}) {
        touch_page(painter, {}, {0, 0, side, side});
    }
    for (const char* text : {"pinch scale=1.75 rot=24deg end (placeholder)", "offset 289px in 88 ticks",
                             "2 pass, 1 fail (width 24 < 44px minimum; height 24 < 44px minimum)"}) {
        EXPECT_TRUE(painter.find_text(text)) << text;
    }
}

}  // namespace
}  // namespace kestro::touch
