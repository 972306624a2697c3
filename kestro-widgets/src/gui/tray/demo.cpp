/*
 * Fills tray hosts with a fixed menu and sample notifications. tray_scenario looks a name up in
 * kScenarios, builds a fresh host with demo_tray_menu and lets the chosen function post into it,
 * so scenarios share no state. tray_scenario_line condenses a host into one line of text, while
 * tray_page draws the host from demo_notifications with its menu closed.
 */
#include "kestro/gui/tray/demo.hpp"

#include <fmt/core.h>

#include "kestro/gui/tray/panel.hpp"

namespace kestro::tray {
namespace {

// The result is unwrapped without a test, so scenarios must post valid input, for example a title
// that is not empty.
NotificationId send(TrayHost& host, std::string title, std::string body, NotificationBuilder builder = {}) {
    return host.deliver(std::move(title), std::move(body), std::move(builder)).value().id;
}

// Returned by value because action() can be called only on a temporary; that lets callers chain
// actions directly.
NotificationBuilder lasting_alarm() {
    return {.urgency = Urgency::Critical, .timeout = TimeoutSpec::never()};
}

void play_default(TrayHost& host) {
    send(host, "Build finished", "kestro: 42 tests OK", NotificationBuilder().action("open", "Open log"));
    send(host, "CPU temperature", "82 C on core 3 (threshold 80)");
}

void play_menu(TrayHost& host) {
    send(host, "Backup complete", "snapshot zip written, keep-7 ok");
}

void play_critical(TrayHost& host) {
    send(host, "Disk almost full", "/ is at 97% -- 3.1 GB free",
         lasting_alarm().action("clean", "Clean up").action("ignore", "Ignore"));
    send(host, "Update available", "Veltrano 1.0.1 is ready");
}

void play_do_not_disturb(TrayHost& host) {
    // Has to be set before the posts, since the centre decides at posting time. The two chat
    // messages go straight to history, while the critical one may pass if critical_bypasses_dnd is
    // set.
    host.centre.do_not_disturb = true;
    host.tray.value().activate_menu_item("dnd");
    send(host, "Chat message", "suppressed while DND is on");
    send(host, "Chat message 2", "also suppressed");
    send(host, "Disk almost full", "critical bypasses DND", lasting_alarm());
}

void play_coalesced(TrayHost& host) {
    for (int number = 1; number <= 5; ++number) {
        // The shared tag makes posts 2 to 5 update the first while it is live, so one notification
        // remains, with the last body and a count raised four times.
        send(host, "New message", fmt::format("message {} from monitor", number), {.coalesce_tag = "chat"});
    }
    for (int repeat = 0; repeat < 2; ++repeat) {
        // The second round finds the first by its key and replaces it instead of adding another.
        send(host, "Deploy done", "v1.0.0 live", {.replace_key = "deploy"});
    }
}

void play_history(TrayHost& host) {
    send(host, "Old alert", "will expire", {.timeout = TimeoutSpec::seconds(1.0)});
    host.centre.dismiss(send(host, "Dismissed alert", "user closed it"));
    // Two seconds outlast the 1 second timeout of "Old alert". The step comes before the last post
    // so that "Current" does not lose any of its time.
    host.tick(2.0);
    send(host, "Current", "still active");
}

// One row per scenario: the name to look up, the function that posts, and whether the menu is to
// be drawn open. A new row is enough to make a scenario available.
constexpr struct {
    std::string_view name;
    void (*play)(TrayHost&);
    bool menu_open;
} kScenarios[] = {
    {"default", play_default, false},     {"menu", play_menu, true},
    {"critical", play_critical, false},   {"dnd", play_do_not_disturb, true},
    {"coalesced", play_coalesced, false}, {"history", play_history, false},
};

}  // namespace

TrayHost demo_tray_menu() {
    using enum MenuItemKind;
    const std::vector<TrayMenuItem> themes{
        {.id = "theme-dracula", .label = "Dracula", .kind = Radio, .radio_group = "theme", .checked = true},
        {.id = "theme-light", .label = "GitHub Light", .kind = Radio, .radio_group = "theme"},
    };
    TrayHost host;
    // play_do_not_disturb activates the "dnd" entry by its id, so the two must stay in step.
    host.tray.emplace().menu = {
        {.id = "open", .label = "Open Veltrano", .icon = "dialog-information"},
        {.id = "dnd", .label = "Do not disturb", .kind = Check},
        {.id = "theme", .label = "Theme", .kind = Submenu, .children = themes},
        {.id = "sep", .kind = Separator},
        {.id = "quit", .label = "Quit"},
    };
    return host;
}

TrayHost demo_notifications() {
    TrayHost host = demo_tray_menu();
    send(host, "Build finished", "widget batch 3 of 3", NotificationBuilder().action("open", "Open"));
    send(host, "Disk almost full", "/home at 92%", {.urgency = Urgency::Critical});
    send(host, "3 updates available", "", {.urgency = Urgency::Low, .coalesce_tag = "updates"});
    return host;
}

// Names must match exactly; an unknown one gives nullopt before any host is built.
std::optional<TrayScenario> tray_scenario(std::string_view name) {
    for (const auto& scenario : kScenarios) {
        if (scenario.name == name) {
            TrayHost host = demo_tray_menu();
            scenario.play(host);
            return TrayScenario{std::move(host), scenario.menu_open};
        }
    }
    return std::nullopt;
}

std::string tray_scenario_line(std::string_view name, const TrayHost& host) {
    const NotificationCentre& centre = host.centre;
    // The route is that of the latest delivery, or "none" if the host has not delivered anything.
    return fmt::format("scenario={} active={} queued={} history={} badge={} dnd={} last-route={}", name,
                       centre.active().size(), centre.queued().size(), centre.history().size(), centre.unread(),
                       centre.do_not_disturb, host.deliveries.empty() ? "none" : host.deliveries.back().route);
}

void tray_page(Painter& painter, const PanelPalette& palette, const Rect& page) {
    draw_shell_bar(painter, palette, page, "22 Tray / notifications", "centre + freedesktop adapter + toast fallback",
                   demo_notifications(), false);
}

}  // namespace kestro::tray
