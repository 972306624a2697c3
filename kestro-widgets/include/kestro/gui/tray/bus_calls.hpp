// The notification service's calls as command lines for gdbus and dbus-send, and the texts that come back. No shell
// ever reads these arguments.
#pragma once

#include <map>

#include "kestro/gui/tray/notification.hpp"

namespace kestro::tray {

using Argv = std::vector<std::string>;

inline constexpr std::string_view kNotificationService = "org.freedesktop.Notifications";

/// The arguments of the Notify method.
struct NotifyCall {
    struct Hint {
        std::string type;
        std::string value;
    };

    std::string app_name;
    std::string icon;
    std::string summary;
    std::string body;
    std::vector<std::string> actions;  ///< id, label, id, label
    std::map<std::string, Hint> hints;
    std::int32_t expire_timeout_ms = 0;  ///< 0 for never
    std::uint32_t replaces_id = 0;
};

/// A notification that was delivered before replaces its own popup.
NotifyCall notify_call(const Notification& notification, const std::string& app_name);

std::string gvariant_string(std::string_view text);
std::string gvariant_hint_entry(std::string_view name, std::string_view type, std::string_view value);

/// A call of a method on the session bus, of a service whose object path and interface follow from its name.
Argv gdbus_call_argv(std::string_view service, std::string_view method, const Argv& arguments = {});
Argv gdbus_notify_argv(const Notification& notification, const std::string& app_name);
/// Has no hint but the urgency, and cannot carry an action with a comma.
Argv dbus_send_notify_argv(const Notification& notification, const std::string& app_name);

/// The id in either tool's reply to Notify.
std::optional<std::uint32_t> parse_notify_reply(std::string_view reply);

struct MonitorEvent {
    std::string kind;      ///< "action" or "closed"
    std::uint32_t id = 0;  ///< the server's
    std::string detail;    ///< the action's key, or why it closed

    bool operator==(const MonitorEvent&) const = default;
};

/// The ActionInvoked or NotificationClosed signal in a line that a bus monitor printed.
std::optional<MonitorEvent> parse_monitor_line(std::string_view line);

}  // namespace kestro::tray
