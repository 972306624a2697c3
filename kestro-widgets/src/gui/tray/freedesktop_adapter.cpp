/*
 * Delivers notifications to the desktop's notification service by running gdbus or dbus-send, and
 * finds out whether such a service is present. send builds the command, consults the cached probe
 * if asked to, runs the command and stores the id from the reply in the notification, so that a
 * later send can replace the popup. Commands and environment lookups go through the injected
 * runner_ and env_. Failed calls come back as a status with a reason.
 */
#include "kestro/gui/tray/freedesktop_adapter.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/text.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::tray {
namespace {

constexpr std::string_view kTrayWatcher = "org.kde.StatusNotifierWatcher";
constexpr std::size_t kExcerptLength = 120;

std::string bus_address(const EnvGetter& env) {
    return env("DBUS_SESSION_BUS_ADDRESS").value_or("");
}

bool is_installed(std::string_view program, const EnvGetter& env) {
    // An unset PATH and an empty one are treated alike: both search the three usual directories.
    const std::string path = env("PATH").value_or("");
    return find_in_path_list(program, path.empty() ? "/usr/local/bin:/usr/bin:/bin" : path);
}

/// What a tool that failed had to say.
std::string complaint(const CommandOutput& output, std::string_view otherwise) {
    // Standard error takes precedence over standard output, and text made only of whitespace
    // counts as silence. The caller's wording is the last resort.
    for (const std::string_view text : {trim(output.stderr_text), trim(output.stdout_text)}) {
        if (!text.empty()) {
            return std::string(text);
        }
    }
    return std::string(otherwise);
}

// A failure means the question could not be put, whereas false means the bus answered that nobody
// owns the name. gdbus prints the answer as a tuple, "(true,)" or "(false,)".
Result<bool> name_has_owner(const CommandRunner& runner, std::string_view name) {
    const CommandOutput output =
        runner(gdbus_call_argv("org.freedesktop.DBus", "NameHasOwner", {gvariant_string(name)}));
    if (output.code != 0) {
        return failure(complaint(output, std::to_string(output.code)));
    }
    return trim_start(output.stdout_text).starts_with("(true");
}

std::string service_verdict(const Result<bool>& owned) {
    if (!owned) {
        return fmt::format("session bus probe failed: {}", owned.error());
    }
    return *owned ? fmt::format("{} has a name owner on the session bus", kNotificationService)
                  : fmt::format(
                        "session bus present but no {} service (no notification daemon); desktop delivery UNVERIFIED",
                        kNotificationService);
}

std::string flag_text(bool flag) {
    return flag ? "true" : "false";
}

}  // namespace

CommandOutput run_bus_command(const std::vector<std::string>& argv) {
    return run_command_within(argv, kBusCallTimeLimit);
}

std::string NotifierProbe::status_line() const {
    const std::string line = fmt::format("{}: {}", available ? "available" : "UNVERIFIED", reason);
    return probe_tool.empty() ? line : fmt::format("{} [{}]", line, probe_tool);
}

std::string delivery_line(const DeliveryStatus& delivery) {
    return fmt::format("{} id={} {}", delivery.status, delivery.server_id, delivery.detail);
}

FreedesktopAdapter::FreedesktopAdapter(std::string app_name, CommandRunner runner, EnvGetter env)
    : app_name_(std::move(app_name)), runner_(std::move(runner)), env_(std::move(env)) {}

// The argv is part of each outcome, even when nothing was run, so the caller can show the command.
// server_id changes only on success; after a failed resend the earlier id is still there.
DeliveryStatus FreedesktopAdapter::send(Notification& notification, bool check_service) {
    const Argv argv = notify_argv(notification);
    // The second probe(false) reads the cache, so it costs no further bus call. A service that
    // starts after the first probe is noticed only once someone calls probe(true).
    if (check_service && !probe(false).available) {
        return {"unavailable", probe(false).reason, argv};
    }
    const CommandOutput output = runner_(argv);
    if (output.code != 0) {
        return {"error", complaint(output, fmt::format("exit {}", output.code)), argv};
    }
    // Exit code 0 alone does not count as delivery: the reply must also contain an id. Otherwise
    // an excerpt of the output, cut to kExcerptLength, goes into the detail.
    const std::optional<std::uint32_t> id = parse_notify_reply(output.stdout_text);
    if (!id) {
        return {"error", "unparsable server reply: " + take_chars(trim(output.stdout_text), kExcerptLength), argv};
    }
    notification.server_id = *id;
    return {"delivered", "server replied with id", argv, *id};
}

NotifierProbe FreedesktopAdapter::probe(bool refresh) {
    if (refresh || !probe_cache_) {
        probe_cache_ = probe_anew();
    }
    return *probe_cache_;
}

NotifierProbe FreedesktopAdapter::probe_anew() const {
    const std::string bus = bus_address(env_);
    const bool has_gdbus = which("gdbus");
    const bool has_dbus_send = which("dbus-send");
    NotifierProbe probe{
        .facts = {
            {"bus", bus}, {"gdbus", flag_text(has_gdbus)}, {"dbus-send", flag_text(has_dbus_send)}, {"gio", "false"}}};
    // The bus address is tested first because neither tool can reach a session bus without one.
    // Only a positive answer obtained through gdbus makes the service available; a failed query
    // gives false, and dbus-send on its own changes just the reason. A checked send therefore
    // needs gdbus even if `tool` names dbus-send.
    if (bus.empty()) {
        probe.reason = "no DBUS_SESSION_BUS_ADDRESS (no session bus in this environment)";
    } else if (has_gdbus) {
        const Result<bool> owned = name_has_owner(runner_, kNotificationService);
        probe.reason = service_verdict(owned);
        probe.probe_tool = "gdbus";
        probe.available = owned.value_or(false);
    } else {
        probe.reason = has_dbus_send
                           ? "bus present but no gdbus to verify the notification service; delivery UNVERIFIED"
                           : "no gdbus/dbus-send tooling found";
    }
    return probe;
}

bool FreedesktopAdapter::which(std::string_view program) const {
    return is_installed(program, env_);
}

Argv FreedesktopAdapter::notify_argv(const Notification& notification) const {
    // dbus-send would split an action at a comma, so one comma in an id or label switches to
    // gdbus. The same happens when dbus-send is not installed; whether gdbus is installed is not
    // tested here.
    const bool has_comma = std::ranges::any_of(notification.actions, [](const NotificationAction& action) {
        return action.id.contains(',') || action.label.contains(',');
    });
    return tool == "dbus-send" && !has_comma && which(tool) ? dbus_send_notify_argv(notification, app_name_)
                                                            : gdbus_notify_argv(notification, app_name_);
}

// Expects the id assigned by the server, as stored in server_id, not the centre's own notification
// id.
Argv FreedesktopAdapter::close_argv(std::uint32_t server_id) {
    return gdbus_call_argv(kNotificationService, "CloseNotification", {std::to_string(server_id)});
}

Argv FreedesktopAdapter::capabilities_argv() {
    return gdbus_call_argv(kNotificationService, "GetCapabilities");
}

NotifierProbe probe_status_notifier(const CommandRunner& runner, const EnvGetter& env) {
    // The order saves work: the runner is called only with a bus address and gdbus at hand. A
    // query that fails counts as no watcher.
    const bool watcher =
        !bus_address(env).empty() && is_installed("gdbus", env) && name_has_owner(runner, kTrayWatcher).value_or(false);
    // `available` keeps its default even when a watcher answers; the finding is carried by the
    // reason and the "watcher" fact.
    return {
        .reason = watcher
                      ? "watcher present but no AppIndicator/Ayatana typelib; SNI service would be hand-rolled"
                      : fmt::format("no {} owner on the session bus (no tray host); real tray registration UNVERIFIED",
                                    kTrayWatcher),
        .probe_tool = "sni-probe",
        .facts = {{"AppIndicator3", "false"},
                  {"AyatanaAppIndicator3", "false"},
                  {"GtkStatusIcon", "false"},
                  {"watcher", flag_text(watcher)}},
    };
}

bool find_in_path_list(std::string_view name, std::string_view list) {
    return search_path_list(name, list).has_value();
}

}  // namespace kestro::tray
