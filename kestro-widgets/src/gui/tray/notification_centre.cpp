/*
 * Keeps live notifications in active_ and queued_, and finished ones in history_. post updates a
 * live notification that shares its replace key or coalesce tag, or else adds a new one, which
 * place shows, queues or, under do-not-disturb, files directly in history. close serves expiry and
 * actions alike, and fills the freed slot from the front of the queue. Time runs only through
 * tick, and only for what is shown.
 */
#include "kestro/gui/tray/notification_centre.hpp"

#include <algorithm>
#include <cmath>

#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"

namespace kestro::tray {
namespace {

constexpr const char* kBadTimeout = "timeout must be > 0 or None";

Result<> check_post(std::string_view title, const std::vector<NotificationAction>& actions) {
    if (title.empty()) {
        return failure("title must be non-empty");
    }
    // Works on a sorted copy because adjacent_find compares neighbours only: "b, a, b" becomes "a,
    // b, b". The actions themselves keep their order.
    std::vector<std::string> ids(actions.size());
    std::ranges::transform(actions, ids.begin(), &NotificationAction::id);
    std::ranges::sort(ids);
    if (std::ranges::adjacent_find(ids) != ids.end()) {
        return failure("duplicate action ids " + quote_list(ids));
    }
    return {};
}

std::optional<Notification> take(std::vector<Notification>& list, NotificationId id) {
    const auto found = std::ranges::find(list, id, &Notification::id);
    if (found == list.end()) {
        return std::nullopt;
    }
    Notification taken = std::move(*found);
    list.erase(found);
    return taken;
}

}  // namespace

Result<NotificationId> NotificationCentre::post(std::string title, std::string body, NotificationBuilder builder) {
    if (const Result<> valid = check_post(title, builder.actions); !valid) {
        return failure(valid.error());
    }
    if (builder.replace_key == "auto") {
        // An identical repeat gets the same key and so replaces its predecessor. The '\0'
        // separators keep title "ab" with body "c" apart from title "a" with body "bc".
        builder.replace_key = app_name + '\0' + title + '\0' + body;
    }
    Notification* const replaced = find_by(&Notification::replace_key, builder.replace_key);
    // The replace key has priority; the tag is tried only if no live notification has that key.
    Notification* const live = replaced ? replaced : find_by(&Notification::coalesce_tag, builder.coalesce_tag);
    if (!live) {
        return add(std::move(title), std::move(body), std::move(builder));
    }

    const std::optional<double> timeout = builder.timeout.resolve(default_timeout);
    // Tested before the live notification is touched, so a refused update leaves it as it was.
    if (timeout && !(*timeout > 0)) {
        return failure(kBadTimeout);
    }
    const NotificationId id = live->id;
    live->title = std::move(title);
    live->body = std::move(body);
    live->count = saturating_add(live->count, 1);
    // Resetting `remaining` as well starts the countdown afresh with each update.
    live->timeout = live->remaining = timeout;
    if (replaced) {
        live->icon = builder.icon.empty() ? live->icon : builder.icon;
        live->urgency = builder.urgency;
        live->actions = std::move(builder.actions);
    } else {
        // Merging never lowers the urgency and keeps the existing actions, unlike a replacement.
        // Sorting comes last because it moves queue elements, after which `live` may point at a
        // different notification; the id was copied beforehand for the return.
        live->urgency = std::max(live->urgency, builder.urgency);
        sort_queue();
    }
    return id;
}

Notification* NotificationCentre::find_by(Key Notification::* field, const Key& key) {
    for (std::vector<Notification>* list : {&active_, &queued_}) {
        // The test of `key` keeps an unset key from matching notifications whose own field is
        // unset.
        if (const auto found = std::ranges::find(*list, key, field); key && found != list->end()) {
            return &*found;
        }
    }
    return nullptr;
}

Result<NotificationId> NotificationCentre::add(std::string title, std::string body, NotificationBuilder builder) {
    // The number is used up even if the timeout is then refused, so ids can have gaps. It also
    // serves as `sequence`, which records the order of arrival.
    const NotificationId id = next_id_++;
    const std::optional<double> timeout = builder.timeout.resolve(default_timeout);
    if (timeout && !(std::isfinite(*timeout) && *timeout > 0)) {
        return failure(kBadTimeout);
    }
    place({.id = id,
           .sequence = id,
           .app_name = app_name,
           .title = std::move(title),
           .body = std::move(body),
           .icon = std::move(builder.icon),
           .actions = std::move(builder.actions),
           .category = std::move(builder.category),
           .replace_key = std::move(builder.replace_key),
           .coalesce_tag = std::move(builder.coalesce_tag),
           .timeout = timeout,
           .remaining = timeout,
           .replaces_id = builder.replaces_id,
           .transient = builder.transient,
           .resident = builder.resident,
           .urgency = builder.urgency});
    return id;
}

void NotificationCentre::place(Notification notification) {
    if (do_not_disturb && !(notification.urgency == Urgency::Critical && critical_bypasses_dnd)) {
        // A suppressed post still succeeds for its sender, who gets an id that is found in history
        // only.
        ++suppressed_;
        push_history(std::move(notification), "dnd");
    } else if (active_.size() < max_visible) {
        show(std::move(notification));
    } else {
        notification.placement = Placement::Queued;
        queued_.push_back(std::move(notification));
        sort_queue();
        // After sorting, the back holds the least urgent notification and, among equals, the
        // newest. The one just added can therefore be the one dropped.
        for (; queued_.size() > max_queued; queued_.pop_back()) {
            ++dropped_;
            push_history(std::move(queued_.back()), "dropped");
        }
    }
}

void NotificationCentre::show(Notification notification) {
    notification.placement = Placement::Shown;
    // The countdown begins on display, so time spent in the queue does not count.
    notification.remaining = notification.timeout;
    active_.push_back(std::move(notification));
}

void NotificationCentre::sort_queue() {
    std::ranges::sort(queued_, [](const Notification& a, const Notification& b) {
        // Sequence numbers are unique, so no two elements tie and the unstable sort still gives
        // one definite order.
        return a.urgency != b.urgency ? a.urgency > b.urgency : a.sequence < b.sequence;
    });
}

void NotificationCentre::push_history(Notification notification, std::string reason,
                                      std::optional<std::string> detail) {
    notification.placement = Placement::Closed;
    history_.push_back({std::move(notification), std::move(reason), std::move(detail)});
    while (history_.size() > history_limit) {
        history_.pop_front();
    }
}

bool NotificationCentre::close(NotificationId id, std::string reason, std::optional<std::string> detail) {
    std::optional<Notification> closed = take(active_, id);
    if (!closed) {
        closed = take(queued_, id);
    }
    if (!closed) {
        return false;
    }
    push_history(std::move(*closed), std::move(reason), std::move(detail));
    // The queue must be in order before promotion, which takes from the front: most urgent first,
    // then oldest.
    sort_queue();
    for (; active_.size() < max_visible && !queued_.empty(); queued_.erase(queued_.begin())) {
        show(std::move(queued_.front()));
    }
    return true;
}

std::vector<Notification> NotificationCentre::tick(double dt) {
    std::vector<Notification> expired;
    if (!std::isfinite(dt) || dt <= 0) {
        return expired;
    }
    for (Notification& shown : active_) {
        if (shown.remaining && (*shown.remaining -= dt) <= 0) {
            // Copies are collected first because close erases from active_ and may append to it,
            // which would break this loop. It also means that notifications promoted by those
            // closings lose no time in this tick. With 1.0 left, a dt of 2.0 gives -1 and expires;
            // an unset `remaining` never does.
            expired.push_back(shown);
        }
    }
    for (const Notification& each : expired) {
        close(each.id, "expired");
    }
    return expired;
}

std::optional<NotificationAction> NotificationCentre::invoke_action(NotificationId id, std::string_view action_id) {
    const Notification* notification = find(id);
    const NotificationAction* action = notification ? notification->action(action_id) : nullptr;
    if (!action) {
        return std::nullopt;
    }
    // Copied because close moves the notification away and would leave `action` dangling. Resident
    // notifications stay live after an action.
    NotificationAction invoked = *action;
    if (!notification->resident) {
        close(id, "action", invoked.id);
    }
    return invoked;
}

// Searches live notifications only, not history. The pointer is good until the lists next change.
const Notification* NotificationCentre::find(NotificationId id) const {
    for (const std::vector<Notification>* list : {&active_, &queued_}) {
        if (const auto found = std::ranges::find(*list, id, &Notification::id); found != list->end()) {
            return &*found;
        }
    }
    return nullptr;
}

}  // namespace kestro::tray
