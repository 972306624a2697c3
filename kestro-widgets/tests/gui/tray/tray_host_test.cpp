/*
 * Follows notifications from posting to history, and from there to the toasts, tray badge and
 * drawn panel that reflect them. NotificationCentre decides what is shown, queued, replaced or
 * refused; TrayHost adds the route of a delivery and keeps the tray item in step. Time moves by
 * explicit ticks, and the demo scenarios serve as ready-made states for the summary lines and the
 * drawing.
 */
#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/gui/tray/demo.hpp"
#include "kestro/gui/tray/panel.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::tray {
namespace {

// Joins the labels in list order, so one string comparison checks content, order and repeat counts
// such as "t (3)".
std::string labels(const std::vector<Notification>& list) {
    std::string text;
    for (const Notification& notification : list) {
        text += notification.label() + ';';
    }
    return text;
}

TEST(NotificationCentre, QueuesByUrgencyAndCountsDownOnlyWhatIsShown) {
    NotificationCentre centre;
    centre.max_visible = 1;
    centre.max_queued = 2;
    for (const char* title : {"a", "b", "c"}) {
        ASSERT_TRUE(centre.post(title, ""));
    }
    // With "a" shown and "b" and "c" waiting, the queue is full. The critical "d" goes to the
    // front and the last in line, "c", is dropped into the history.
    ASSERT_TRUE(
        centre.post("d", "", NotificationBuilder{.urgency = Urgency::Critical}.action("open", "").action("", "x")));
    EXPECT_EQ(labels(centre.queued()), "d;b;");

    // An infinite step is ignored; otherwise it would expire everything that is shown.
    EXPECT_TRUE(centre.tick(kInfinity).empty());
    EXPECT_EQ(labels(centre.tick(6)), "a;");
    // While queued, "d" lost no time: the tick of 6 that expired "a" leaves it with all of its own
    // 6.
    EXPECT_EQ(centre.find(4)->remaining, 6);
    EXPECT_FALSE(centre.invoke_action(4, ""));
    // Running an action also closes the notification, which frees the place for "b".
    EXPECT_TRUE(centre.invoke_action(4, "open"));
    EXPECT_EQ(labels(centre.active()), "b;");
    EXPECT_EQ(notification_row_text(centre.history().front()), "#3 c [dropped]");
    EXPECT_EQ(notification_row_text(centre.history().back()), "#4 d [action] via open");
}

TEST(NotificationCentre, ReplacesAndCoalesces) {
    NotificationCentre centre;
    // The key "auto" is not matched as a plain name but stands for the title and body. The next
    // post has another body and so becomes a notification of its own, while the later "t", "b"
    // post finds this one again.
    const auto first =
        centre.post("t", "b", {.urgency = Urgency::Critical, .replace_key = "auto", .coalesce_tag = "tag"});
    EXPECT_NE(centre.post("t", "other", {.replace_key = "auto"}), first);
    EXPECT_EQ(centre.post("u", "", {.urgency = Urgency::Low, .coalesce_tag = "tag"}), first);
    // Coalescing a low post into a critical one does not lower its urgency, whereas the
    // replacement below does. Both raise the count, which ends at 3.
    EXPECT_EQ(centre.find(*first)->urgency, Urgency::Critical);
    EXPECT_EQ(centre.post("t", "b", {.urgency = Urgency::Low, .replace_key = "auto"}), first);
    EXPECT_EQ(centre.find(*first)->urgency, Urgency::Low);
    EXPECT_EQ(labels(centre.active()), "t (3);t;");
}

TEST(NotificationCentre, ARefusedPostChangesNoNotification) {
    NotificationCentre centre;
    ASSERT_TRUE(centre.post("kept", "", {.replace_key = "k"}));
    EXPECT_EQ(centre.post("", "").error(), "title must be non-empty");
    // The message lists the ids sorted, not in the order they were added.
    EXPECT_EQ(centre.post("t", "", NotificationBuilder().action("b", "").action("a", "").action("b", "")).error(),
              R"(duplicate action ids ["a", "b", "b"])");
    // The key matches the notification already shown, so the timeout has to be checked before
    // anything is replaced.
    EXPECT_EQ(centre.post("t", "", {.timeout = TimeoutSpec::seconds(kNaN), .replace_key = "k"}).error(),
              "timeout must be > 0 or None");
    EXPECT_FALSE(centre.post("t", "", {.timeout = TimeoutSpec::seconds(kInfinity)}));
    EXPECT_EQ(labels(centre.active()), "kept;");
    // "kept" has id 1, so the refused posts used up one id between them. Ids may have gaps and
    // must not be taken as a count.
    EXPECT_EQ(centre.post("t", ""), 3);
}

TEST(TrayHost, LogsEachRouteAndKeepsTheBadge) {
    TrayHost host = demo_tray_menu();
    host.centre.max_visible = 1;
    host.centre.max_queued = 0;
    ASSERT_TRUE(host.deliver("Disk", "full", {.replace_key = "k"}));
    // Replacing the notification also replaces its toast: one stays visible, with the new toast id
    // 2, the count in its text, and the critical urgency shown as Error.
    EXPECT_EQ(host.deliver("Disk", "full", {.urgency = Urgency::Critical, .replace_key = "k"})->route, "toast");
    ASSERT_EQ(host.toasts.visible().size(), 1);
    EXPECT_EQ(host.toasts.visible()[0].debug_text(), R"(Toast(2, "Disk (2): full", Error))");

    EXPECT_EQ(host.deliver("lost", "")->route, "dropped");
    host.centre.do_not_disturb = true;
    EXPECT_EQ(host.deliver("missed", "")->route, "dnd");
    EXPECT_EQ(host.tray->status, TrayStatus::NeedsAttention);
    // The badge counts the shown "Disk" and the "missed" one held back by do-not-disturb, but not
    // the dropped "lost".
    EXPECT_EQ(host.tray->properties("/m").back().second, "(dialog-information, [], Veltrano, Veltrano -- 2 unread)");

    host.tick(6);
    // "Disk" has expired and leaves the count, while the notification nobody saw stays in it.
    EXPECT_EQ(host.tray->badge, "1");
    EXPECT_EQ(host.tray->status, TrayStatus::Active);
    EXPECT_EQ(host.tray->set_badge(100), "99+");
}

TEST(TrayItem, ActivatesAndExportsItsMenu) {
    // Copies the item, because the host it belongs to is a temporary that is gone after this
    // statement.
    TrayItem item = *demo_tray_menu().tray;
    // A submenu's parent, a separator and an unknown id cannot be activated.
    EXPECT_FALSE(item.activate_menu_item("theme") || item.activate_menu_item("sep") || item.activate_menu_item("?"));
    EXPECT_EQ(item.activate_menu_item("theme-light"), "theme-light");

    const MenuLayoutNode root = item.menu_layout();
    const MenuLayoutNode& themes = root.children.at(2);
    EXPECT_EQ(themes.children_display, "submenu");
    EXPECT_EQ(themes.children.at(0).toggle_state, 0);
    EXPECT_EQ(themes.children.at(1).toggle_state, 1);
    EXPECT_EQ(root.children.at(3).item_type, "separator");
    EXPECT_EQ(root.children.back().id, 7);
}

TEST(TrayScenarios, EndInTheirStates) {
    // The badge is the active count plus what do-not-disturb held back: 1 + 2 = 3 for "dnd". In
    // "history" the two closed entries add nothing, so it stays at 1.
    const std::pair<std::string, std::string> cases[] = {
        {"default", "active=2 queued=0 history=0 badge=2 dnd=false"},
        {"menu", "active=1 queued=0 history=0 badge=1 dnd=false"},
        {"critical", "active=2 queued=0 history=0 badge=2 dnd=false"},
        {"dnd", "active=1 queued=0 history=2 badge=3 dnd=true"},
        {"coalesced", "active=2 queued=0 history=0 badge=2 dnd=false"},
        {"history", "active=1 queued=0 history=2 badge=1 dnd=false"},
    };
    for (const auto& [name, state] : cases) {
        EXPECT_EQ(tray_scenario_line(name, tray_scenario(name)->host),
                  "scenario=" + name + ' ' + state + " last-route=toast");
    }

    test::RecordingPainter painter;
    draw_shell_bar(painter, {}, {0, 0, 600, 400}, "", "", tray_scenario("dnd")->host, true);
    for (const char* text :
         {"tray [3]", "history: #1 Chat message [dnd]; #2", "menu> [x] Do not disturb", "menu> ---"}) {
        EXPECT_TRUE(painter.find_text(text)) << text;
    }
}

TEST(ShellBar, DrawsMenuAndFooterOnlyWhereTheyFit) {
    for (const int side : {0, 20, 1'000'000}) {
        // A fresh painter for each size is essential here, since text recorded at one size would
        // otherwise be found at the next.
        test::RecordingPainter page;
        tray_page(page, {}, {0, 0, side, side});
        EXPECT_EQ(static_cast<bool>(page.find_text("desktop delivery UNVERIFIED")), side > 20) << side;

        test::RecordingPainter panel;
        draw_shell_bar(panel, {}, {0, 0, side, side}, "", "", tray_scenario("dnd")->host, true);
        EXPECT_EQ(static_cast<bool>(panel.find_text("menu> Quit")), side > 20) << side;
    }
}

}  // namespace
}  // namespace kestro::tray
