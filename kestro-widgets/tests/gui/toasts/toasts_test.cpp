/*
 * Checks the toast queue, its fades and the demo page without a real clock: time passes only when
 * a test calls tick with a step of its choice. Ids follow the order of pushes, so later
 * expectations depend on how many toasts were pushed before.
 */
#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/gui/toasts/demo.hpp"
#include "kestro/gui/toasts/panel.hpp"
#include "kestro/gui/toasts/toast_host.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::toasts {
namespace {

TEST(ToastStack, QueuesDropsExpiresAndPromotes) {
    ToastStack stack(1, 1, 5.0);
    int expired = 0;
    stack.push("first", {.on_expire = [&] { ++expired; }});
    stack.push("lost");
    // One toast may be visible and one queued, so this third push finds the queue full. The
    // waiting "lost" gives way, not the visible "first", which is why id 3 is promoted below.
    stack.push("last");
    EXPECT_EQ(stack.dropped(), 1U);

    stack.tick(kNaN);
    stack.tick(1.5);
    // The NaN step changed nothing: 5 - 1.5 leaves 3.5, and 3.5 / 5 = 0.7.
    EXPECT_DOUBLE_EQ(stack.visible().at(0).remaining_fraction(), 0.7);
    EXPECT_EQ(stack.tick(3.5).size(), 1U);
    EXPECT_EQ(expired, 1);
    // The promoted toast starts with its full 5.0; the step that expired its predecessor is not
    // charged to it.
    EXPECT_EQ(std::pair(stack.visible().at(0).id, stack.visible().at(0).remaining), std::pair(3UL, std::optional(5.0)));
}

TEST(ToastStack, AnActionMayPushAndEscapeClosesTheNewest) {
    ToastStack stack;
    stack.push("stays", {.timeout = ToastTimeout::never()});
    // The inner push yields id 2 before the action runs, and the action then pushes id 3 while the
    // stack is still handling toast 2.
    stack.invoke_action(stack.push("deleted", ToastOptions{}.with_action("Undo", [&] { stack.push("restored"); })));
    EXPECT_EQ(stack.handle_key(NamedKey::Escape), 3U);
    EXPECT_TRUE(stack.tick(1e9).empty());

    test::RecordingPainter painter;
    draw_toast_stack(painter, {}, {0, 0, 400, 300}, "", "", stack);
    EXPECT_TRUE(painter.find_text("stays"));
    EXPECT_FALSE(painter.find_text("restored"));
}

TEST(ToastHost, APromotedToastFadesInToo) {
    ToastHost host(1, false);
    const ToastId first = host.push("a", ToastKind::Info);
    const ToastId queued = host.push("b", ToastKind::Info);
    host.tick(0.14);
    EXPECT_EQ(host.fade_of(first), 0.5);
    host.tick(4);
    EXPECT_EQ(host.fade_of(first) + host.fade_of(queued), 0);
    host.tick(0.14);
    EXPECT_EQ(host.fade_of(queued), 0.5);

    ToastHost still(1, true);
    EXPECT_EQ(still.fade_of(still.push("a", ToastKind::Info)), 1);
}

TEST(ToastHost, TheStackTicksBeforeTheFadesAdvance) {
    // The tick that expires the first toast promotes the second, whose fade then advances with it.
    ToastHost host(1, false);
    const ToastId first = host.push("a", ToastKind::Info);
    const ToastId promoted = host.push("b", ToastKind::Info);
    host.tick(4.0);
    EXPECT_EQ(host.fade_of(first), 0);
    EXPECT_EQ(host.fade_of(promoted), 1);

    // A negative step lowers a fade without bound.
    ToastHost shown(2, false);
    const ToastId id = shown.push("c", ToastKind::Info);
    shown.tick(0.28);
    shown.tick(-0.56);
    EXPECT_EQ(shown.fade_of(id), -1);
}

TEST(ToastStack, AChangeFromInsideItsCallbackNotifiesNobody) {
    ToastStack stack;
    int changes = 0;
    stack.on_change = [&](const ToastStack& /*changed*/) {
        ++changes;
        // Clearing changes the stack again, and reporting that too would make this callback call
        // itself. Two pushes therefore count two changes, and close(1) finds nothing left to
        // close.
        stack.clear();
    };
    stack.push("one");
    stack.push("two");
    EXPECT_FALSE(stack.close(1));
    EXPECT_EQ(changes, 2);
}

TEST(UndoToastPage, ShowsItsScenarioAndPaintsAtAnySize) {
    test::RecordingPainter painter;
    for (const int side : {0, 20, 1'000'000}) {
        undo_toast_page(painter, {}, {0, 0, side, side});
    }
    for (const char* text : {"Undo Move GtkEntry_001 | dirty=true", "Deleted GtkButton_003", "queued=0 dropped=0"}) {
        EXPECT_TRUE(painter.find_text(text)) << text;
    }
}

}  // namespace
}  // namespace kestro::toasts
