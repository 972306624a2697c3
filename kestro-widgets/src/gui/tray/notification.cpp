/*
 * Provides display text for notifications and handles their actions; label() feeds the history
 * rows, the shell bar and the summary sent over the bus.
 */
#include "kestro/gui/tray/notification.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace kestro::tray {

std::string_view urgency_name(Urgency urgency) {
    constexpr std::string_view kNames[] = {"low", "normal", "critical"};
    // The enum value is the index, so the names must stay in the order of Urgency.
    return kNames[std::to_underlying(urgency)];
}

Result<NotificationAction> NotificationAction::create(std::string id, std::string label) {
    if (id.empty()) {
        return failure("action id must be non-empty");
    }
    return NotificationAction{std::move(id), std::move(label)};
}

NotificationBuilder NotificationBuilder::action(std::string id, std::string label) && {
    // An action with an empty id is left out and the chain goes on without it.
    if (Result<NotificationAction> added = NotificationAction::create(std::move(id), std::move(label))) {
        actions.push_back(std::move(*added));
    }
    return std::move(*this);
}

std::string Notification::label() const {
    // A count of 3 gives "New message (3)"; 0 and 1 show the bare title.
    return count < 2 ? title : fmt::format("{} ({})", title, count);
}

const NotificationAction* Notification::action(std::string_view action_id) const {
    // The pointer refers into `actions` and lasts only until that vector changes.
    const auto found = std::ranges::find(actions, action_id, &NotificationAction::id);
    return found == actions.end() ? nullptr : &*found;
}

std::string notification_row_text(const HistoryEntry& entry) {
    return fmt::format("#{} {} [{}]{}", entry.notification.id, entry.notification.label(), entry.reason,
                       entry.detail ? " via " + *entry.detail : "");
}

}  // namespace kestro::tray
