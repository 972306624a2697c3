/*
 * Turns notifications into argument lists for gdbus and dbus-send, and reads back what those tools
 * print. notify_call gathers the fields once, then each argv builder spells them in its tool's
 * syntax: GVariant text for gdbus, type-prefixed values for dbus-send. In the other direction,
 * parse_notify_reply extracts the server's id and parse_monitor_line turns a signal line into an
 * event. No command is run here.
 */
#include "kestro/gui/tray/bus_calls.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/text_filters.hpp"

namespace kestro::tray {
namespace {

// Works for services whose object path mirrors their name: "org.freedesktop.DBus" becomes
// "/org/freedesktop/DBus".
std::string object_path(std::string_view service) {
    return '/' + replace_all(service, ".", "/");
}

/// What follows the first `marker`.
std::optional<std::string_view> after(std::string_view text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    return at == std::string_view::npos ? std::nullopt : std::optional(text.substr(at + marker.size()));
}

std::optional<std::uint32_t> leading_number(std::string_view text) {
    return parse_int<std::uint32_t>(leading_digits(text));
}

// The code is the index into the table, so 2 gives "dismissed-by-user". A missing code or one
// above 4 falls back to entry 0.
std::string close_reason(std::optional<std::uint32_t> code) {
    constexpr const char* kReasons[] = {"unknown", "expired", "dismissed-by-user", "closed-by-call", "undefined"};
    return kReasons[code && *code < std::size(kReasons) ? *code : 0];
}

}  // namespace

NotifyCall notify_call(const Notification& notification, const std::string& app_name) {
    const std::string& name = app_name.empty() ? notification.app_name : app_name;
    // An explicit replaces_id wins over server_id, the id kept from an earlier delivery. Sending
    // the same notification again therefore replaces its popup, while 0 in both asks the server
    // for a new one.
    NotifyCall call{.app_name = name.empty() ? "Veltrano" : name,
                    .icon = notification.icon,
                    .summary = notification.label(),
                    .body = notification.body,
                    .replaces_id = notification.replaces_id != 0 ? notification.replaces_id : notification.server_id};
    for (const NotificationAction& action : notification.actions) {
        // Notify takes actions as one flat list in which id and label alternate.
        call.actions.insert(call.actions.end(), {action.id, action.label});
    }
    call.hints["urgency"] = {"byte", std::to_string(std::to_underlying(notification.urgency))};
    if (!notification.category.empty()) {
        call.hints["category"] = {"string", notification.category};
    }
    if (notification.transient) {
        call.hints["transient"] = {"boolean", "true"};
    }
    if (notification.resident) {
        call.hints["resident"] = {"boolean", "true"};
    }
    if (notification.count > 1) {
        call.hints["x-veltrano-count"] = {"int32", std::to_string(notification.count)};
    }
    if (notification.timeout) {
        // Seconds become milliseconds, so 2.5 gives 2500. The floor of 1 matters because 0 means
        // "never expires" to the server, and a tiny timeout such as 0.0002 would round to it.
        call.expire_timeout_ms = std::max(round_to<std::int32_t>(*notification.timeout * 1000), 1);
    }
    return call;
}

std::string gvariant_string(std::string_view text) {
    // Backslashes must be doubled first; the other way round, those added in front of quotes would
    // be doubled too and the quote would end the string early.
    return '\'' + replace_all(replace_all(text, "\\", "\\\\"), "'", "\\'") + '\'';
}

// Numbers carry their type word, as in 'urgency': <byte 2>, because a bare number would be read as
// int32. Booleans stay bare, and other types are quoted as strings.
std::string gvariant_hint_entry(std::string_view name, std::string_view type, std::string_view value) {
    if (type == "int32" || type == "byte") {
        return fmt::format("{}: <{} {}>", gvariant_string(name), type, value);
    }
    return fmt::format("{}: <{}>", gvariant_string(name),
                       type == "boolean" ? std::string(value) : gvariant_string(value));
}

// The service name doubles as the interface name in front of the method. Arguments are appended
// unchanged, so callers must pass them already written as GVariant text.
Argv gdbus_call_argv(std::string_view service, std::string_view method, const Argv& arguments) {
    Argv argv{"gdbus",
              "call",
              "--session",
              "--dest",
              std::string(service),
              "--object-path",
              object_path(service),
              "--method",
              fmt::format("{}.{}", service, method)};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
}

Argv gdbus_notify_argv(const Notification& notification, const std::string& app_name) {
    NotifyCall call = notify_call(notification, app_name);
    // Each id and label is quoted before the join, which keeps a comma inside a label from
    // splitting it. The call is a local copy, so the notification keeps its plain text.
    std::ranges::transform(call.actions, call.actions.begin(), gvariant_string);
    std::vector<std::string> hints;
    for (const auto& [name, hint] : call.hints) {
        hints.push_back(gvariant_hint_entry(name, hint.type, hint.value));
    }
    // Arguments are matched by position, so this order has to stay that of the Notify signature.
    return gdbus_call_argv(kNotificationService, "Notify",
                           {
                               gvariant_string(call.app_name),
                               std::to_string(call.replaces_id),
                               gvariant_string(call.icon),
                               gvariant_string(call.summary),
                               gvariant_string(call.body),
                               '[' + join(call.actions, ", ") + ']',
                               '{' + join(hints, ", ") + '}',
                               std::to_string(call.expire_timeout_ms),
                           });
}

Argv dbus_send_notify_argv(const Notification& notification, const std::string& app_name) {
    const NotifyCall call = notify_call(notification, app_name);
    // Commas separate array elements here and cannot be escaped, which is why
    // FreedesktopAdapter::notify_argv picks gdbus when an action contains one. Of the hints only
    // the urgency is passed on; notify_call sets it in each call, so at() finds it.
    return {
        "dbus-send",
        "--session",
        "--print-reply",
        fmt::format("--dest={}", kNotificationService),
        object_path(kNotificationService),
        fmt::format("{}.Notify", kNotificationService),
        "string:" + call.app_name,
        fmt::format("uint32:{}", call.replaces_id),
        "string:" + call.icon,
        "string:" + call.summary,
        "string:" + call.body,
        "array:string:" + join(call.actions, ","),
        "dict:string:variant:urgency,byte:" + call.hints.at("urgency").value,
        fmt::format("int32:{}", call.expire_timeout_ms),
    };
}

std::optional<std::uint32_t> parse_notify_reply(std::string_view reply) {
    // Covers both "uint32 7" from dbus-send and "(uint32 7,)" from gdbus.
    if (const auto id = leading_number(trim_start(after(reply, "uint32").value_or("")))) {
        return id;
    }
    const std::string_view tuple = trim(reply);
    if (!tuple.starts_with('(') || !tuple.ends_with(",)")) {
        return std::nullopt;
    }
    // Handles a tuple without the type word: "(7,)" has 4 characters, and taking 1 from position 1
    // leaves "7". The two checks above guarantee at least 3 characters, so the subtraction cannot
    // wrap.
    return parse_int<std::uint32_t>(trim(tuple.substr(1, tuple.size() - 3)));
}

std::optional<MonitorEvent> parse_monitor_line(std::string_view line) {
    if (const auto arguments = after(line, "ActionInvoked (uint32 ")) {
        const auto id = leading_number(*arguments);
        // "7, 'open')" splits into "7, ", "open" and ")", so the action id is piece 1. Three
        // pieces prove that both quotes are there.
        const std::vector<std::string_view> between_quotes = split(*arguments, '\'');
        if (id && between_quotes.size() >= 3) {
            return MonitorEvent{"action", *id, std::string(between_quotes[1])};
        }
    } else if (const auto closed = after(line, "NotificationClosed (uint32 ")) {
        const auto id = leading_number(*closed);
        // The first uint32 was the notification id, the second is the reason: "7, uint32 2)"
        // closes 7 as "dismissed-by-user".
        if (const auto reason = after(*closed, "uint32 "); id && reason) {
            return MonitorEvent{"closed", *id, close_reason(leading_number(*reason))};
        }
    }
    return std::nullopt;
}

}  // namespace kestro::tray
