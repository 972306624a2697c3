/*
 * Checks how notifications travel to the desktop over the session bus, from the command line that
 * is built, through the reply that is parsed, to delivery by a running daemon. Most tests replace
 * the command runner and the environment lookup, so no bus is needed. The last two run real
 * processes: one a tool that hangs, the other a private bus with its own notification daemon,
 * where the start order of display, bus and daemon matters.
 */
#include <chrono>

#include <sys/stat.h>

#include <gmock/gmock.h>

#include "kestro/base/text.hpp"
#include "kestro/gui/tray/tray_host.hpp"
#include "kestro/testing/python.hpp"
#include "kestro/testing/scoped_env.hpp"
#include "kestro/testing/temp_dir.hpp"
#include "kestro/testing/x_server.hpp"

namespace kestro::tray {
namespace {

using testing::HasSubstr;

// Makes a runner that ignores its arguments and gives a fixed answer. The output is captured by
// copy because the runner outlives the temporary it is often built from.
CommandRunner answering(const CommandOutput& output) {
    return [output](const Argv&) { return output; };
}

TEST(BusCalls, WriteNotifyForBothTools) {
    // The values are picked for their escaping and limits. The title's backslash and quote are
    // each escaped and the count is appended as " (3)", while 1e12 seconds exceeds an int32 of
    // milliseconds and is capped at 2147483647.
    Notification notification{.title = R"(\')",
                              .actions = {{"open", "Open"}},
                              .timeout = 1e12,
                              .count = 3,
                              .server_id = 17,
                              .resident = true};
    FreedesktopAdapter adapter("");
    EXPECT_EQ(join(adapter.notify_argv(notification), " "),
              "gdbus call --session --dest org.freedesktop.Notifications --object-path /org/freedesktop/Notifications "
              R"(--method org.freedesktop.Notifications.Notify 'Veltrano' 17 '' '\\\' (3)' '' ['open', 'Open'] )"
              "{'resident': <true>, 'urgency': <byte 1>, 'x-veltrano-count': <int32 3>} 2147483647");

    adapter.tool = "dbus-send";
    // This is 0.1 ms, which must become 1 and not 0, since the notification protocol reads 0 as
    // "never expire".
    notification.timeout = 0.0001;
    EXPECT_THAT(join(adapter.notify_argv(notification), " "),
                testing::EndsWith("array:string:open,Open dict:string:variant:urgency,byte:1 int32:1"));

    // dbus-send separates array items with commas, so a label that contains one cannot be passed
    // that way and the call falls back to gdbus although the other tool is set.
    notification.actions[0].label = "Yes, please";
    EXPECT_EQ(adapter.notify_argv(notification).front(), "gdbus");
}

TEST(BusCalls, ReadMonitorLines) {
    // A truncated signal or a missing reason gives no event. The id 4294967296 is one more than a
    // uint32 holds; it voids the whole line, even though a well-formed NotificationClosed follows.
    // Reason 2 has a name here, while 5 is reported as unknown.
    const std::pair<std::string_view, std::optional<MonitorEvent>> cases[] = {
        {"/org: x.ActionInvoked (uint32 12, 'open')", {{"action", 12, "open"}}},
        {"ActionInvoked (uint32 12, 'open", {}},
        {"ActionInvoked (uint32 4294967296, 'a') NotificationClosed (uint32 7, uint32 2)", {}},
        {"NotificationClosed (uint32 7, uint32 2)", {{"closed", 7, "dismissed-by-user"}}},
        {"NotificationClosed (uint32 7, uint32 5)", {{"closed", 7, "unknown"}}},
        {"NotificationClosed (uint32 7)", {}},
    };
    for (const auto& [line, event] : cases) {
        EXPECT_EQ(parse_monitor_line(line), event) << line;
    }
}

TEST(FreedesktopAdapter, ReportsWhatTheToolAnswered) {
    // An id is accepted from either tool's layout, even with a sign and spaces, but not beyond
    // uint32. On failure the detail is the trimmed text of the command, and with no text at all
    // the exit code stands in for it.
    const std::pair<CommandOutput, std::string_view> cases[] = {
        {{"method return\n   uint32 7\n"}, "delivered id=7 server replied with id"},
        {{"( +5 ,)"}, "delivered id=5 server replied with id"},
        {{"(uint32 4294967296,)"}, "error id=0 unparsable server reply: (uint32 4294967296,)"},
        {{"oops ", 3, " \n"}, "error id=0 oops"},
        {{"", -1}, "error id=0 exit -1"},
    };
    for (const auto& [output, line] : cases) {
        Notification notification;
        EXPECT_EQ(delivery_line(FreedesktopAdapter("app", answering(output)).send(notification, false)), line);
    }
}

TEST(FreedesktopAdapter, ProbesSayWhatIsMissing) {
    const test::TempDir tools;
    std::string bus;
    const EnvGetter env = [&](std::string_view name) { return name == "PATH" ? tools.path() : bus; };
    FreedesktopAdapter adapter("app", answering({"", 1}), env);
    EXPECT_THAT(adapter.probe(false).reason, HasSubstr("no DBUS_SESSION_BUS_ADDRESS"));

    bus = "unix:path=/nowhere";
    // The address is set now, yet probe(false) repeats the earlier answer because it is
    // remembered. Passing true looks again, and the reason changes.
    EXPECT_THAT(adapter.probe(false).reason, HasSubstr("no DBUS_SESSION_BUS_ADDRESS"));
    EXPECT_EQ(adapter.probe(true).status_line(), "UNVERIFIED: no gdbus/dbus-send tooling found");

    // An empty file with the right name is enough for the tool to be found; the canned runner
    // answers with code 1, so the file is not executed.
    tools.write("gdbus", "");
    EXPECT_EQ(adapter.probe(true).status_line(), "UNVERIFIED: session bus probe failed: 1 [gdbus]");
    EXPECT_EQ(probe_status_notifier(answering({"  (true,)\n"}), env).facts.at("watcher"), "true");
}

TEST(FreedesktopAdapter, AToolThatNeverAnswersCostsSecondsNotMinutes) {
    const test::TempDir tools;
    // exec replaces the shell with sleep, so ending the started process also ends the sleep
    // instead of leaving it behind.
    const std::string gdbus = tools.write("gdbus", "#!/bin/sh\nexec sleep 60\n");
    ASSERT_EQ(chmod(gdbus.c_str(), 0755), 0);
    // The adapter looks up the tool through env, but the process is started with the real PATH, so
    // both must lead to the script. The old PATH stays behind it because the script needs sleep.
    const test::ScopedEnv path("PATH", tools.path() + ":" + env_value("PATH").value_or(""));
    const EnvGetter env = [&](std::string_view name) { return name == "PATH" ? tools.path() : "unix:path=/bus"; };
    FreedesktopAdapter adapter("app", run_bus_command, env);
    Notification notification;

    const auto start = std::chrono::steady_clock::now();
    const DeliveryStatus checked = adapter.send(notification, true);
    EXPECT_EQ(delivery_line(checked),
              "unavailable id=0 session bus probe failed: gdbus gave no answer within 5 seconds");
    EXPECT_EQ(delivery_line(adapter.send(notification, false)), "error id=0 gdbus gave no answer within 5 seconds");
    // The checked send stops after its failed probe and the unchecked one waits once, so two waits
    // of 5 seconds make 10. A third wait would make 15 and break the limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(14));
}

TEST(FreedesktopAdapter, DeliversToARealDaemon) {
    const test::XServer display;
    const test::TempDir dir;
    // A bus of our own, which starts no service by itself.
    const std::string config = dir.write("bus.conf", "<busconfig><listen>unix:dir=" + dir.path() + R"(</listen>
        <policy context="default"><allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/></policy>
        </busconfig>)");
    // Staying in the foreground keeps the bus a child of this test, and the first line it prints
    // is the address that clients need.
    test::BackgroundProcess bus({"dbus-daemon", "--config-file", config, "--nofork", "--print-address"});
    const test::ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.await_first_line());

    TrayHost host{.adapter = FreedesktopAdapter("test")};
    EXPECT_EQ(host.deliver("early", "")->route, "toast");
    EXPECT_THAT(host.deliveries.back().detail, HasSubstr("desktop unavailable: session bus present but no"));

    const test::BackgroundProcess daemon({"dunst", "-config", dir.write("dunstrc", "")});
    // The daemon takes its name on the bus some time after it starts, so the probe is repeated
    // afresh until it succeeds.
    ASSERT_TRUE(test::eventually([&] { return host.adapter->probe(true).available; }));
    EXPECT_EQ(host.deliver("late", "")->route, "desktop");

    // The body mixes both quote characters, a real newline and a backslash followed by n, so that
    // any slip in quoting changes the text the daemon stores.
    Notification notification{
        .title = "Odd", .body = "it's \"a\"\nb\\n", .actions = {{"open", "Open"}}, .category = "im"};
    ASSERT_TRUE(host.adapter->send(notification, true).delivered());
    EXPECT_GT(notification.server_id, 0);
    EXPECT_EQ(run_command(FreedesktopAdapter::close_argv(notification.server_id)).code, 0);

    // The daemon's history holds what was closed.
    std::string history;
    ASSERT_TRUE(test::eventually([&] {
        history =
            run_command({"gdbus", "call", "--session", "--dest", std::string(kNotificationService), "--object-path",
                         "/org/freedesktop/Notifications", "--method", "org.dunstproject.cmd0.NotificationListHistory"})
                .stdout_text;
        return history.contains("Odd");
    }));
    // The reply prints the body as a quoted literal that Python can evaluate, which undoes the
    // escaping independently of the code under test. The empty end keeps print from adding a
    // newline to the comparison.
    EXPECT_EQ(test::run_python(R"py(
import ast, re, sys
print(ast.literal_eval(re.search(r"'body': <(.*?)>, '", sys.stdin.read())[1]), end="")
)py",
                               history),
              notification.body);
}

}  // namespace
}  // namespace kestro::tray
