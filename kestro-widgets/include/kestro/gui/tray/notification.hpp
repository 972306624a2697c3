// One desktop notification, and how an application asks for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/result.hpp"
#include "kestro/gui/toasts/toast_stack.hpp"

namespace kestro::tray {

using NotificationId = std::uint64_t;

/// The numbers are those of the desktop's urgency hint.
enum class Urgency : std::uint8_t { Low, Normal, Critical };

/// "low", "normal" or "critical".
std::string_view urgency_name(Urgency urgency);

enum class Placement : std::uint8_t { Unplaced, Shown, Queued, Closed };

/// The owner's default, never, or so many seconds: the same choice as for a toast.
using TimeoutSpec = toasts::ToastTimeout;

struct NotificationAction {
    std::string id;
    std::string label;

    [[nodiscard]] static Result<NotificationAction> create(std::string id, std::string label);
};

/// All of a post but its title and body.
struct NotificationBuilder {
    Urgency urgency = Urgency::Normal;
    TimeoutSpec timeout = TimeoutSpec::stack_default();
    std::string icon;
    std::vector<NotificationAction> actions;
    /// A later post with this key takes its place. "auto" makes one of the title and the body.
    std::optional<std::string> replace_key;
    /// Later posts with this tag are merged into it.
    std::optional<std::string> coalesce_tag;
    bool resident = false;  ///< stays when an action is invoked

    // Only passed on to the desktop.
    std::string category;
    std::uint32_t replaces_id = 0;
    bool transient = false;

    /// With one more action, unless its id is empty.
    NotificationBuilder action(std::string id, std::string label) &&;
};

struct Notification {
    NotificationId id = 0;
    std::uint64_t sequence = 0;  ///< the order of posting
    std::string app_name;
    std::string title;
    std::string body;
    std::string icon;
    std::vector<NotificationAction> actions;
    std::string category;
    std::optional<std::string> replace_key;
    std::optional<std::string> coalesce_tag;
    std::optional<double> timeout;    ///< seconds; without one it never expires
    std::optional<double> remaining;  ///< counts down only while it is shown
    std::uint32_t replaces_id = 0;
    std::uint32_t count = 1;      ///< of the posts that it stands for
    std::uint32_t server_id = 0;  ///< the desktop's, once it was delivered
    bool transient = false;
    bool resident = false;
    Urgency urgency = Urgency::Normal;
    Placement placement = Placement::Unplaced;

    /// The title, and the count when that is above 1.
    std::string label() const;
    /// Null when it has no such action.
    const NotificationAction* action(std::string_view action_id) const;
};

struct HistoryEntry {
    Notification notification;
    std::string reason;                 ///< "expired", "dismissed", "action", "dnd", "dropped" or a caller's own
    std::optional<std::string> detail;  ///< the id of the action
};

/// "#1 Build finished [action] via open"
std::string notification_row_text(const HistoryEntry& entry);

}  // namespace kestro::tray
