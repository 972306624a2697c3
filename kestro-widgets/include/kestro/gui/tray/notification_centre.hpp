// Decides which notifications are shown, which wait and which are lost, and remembers the closed ones.
#pragma once

#include <deque>

#include "kestro/gui/tray/notification.hpp"

namespace kestro::tray {

/// It has no timer of its own: the host calls `tick`. A notification is live while it is shown or queued.
class NotificationCentre {
public:
    NotificationCentre() = default;
    explicit NotificationCentre(std::string application) : app_name(std::move(application)) {}

    /// The id of the notification that was made, replaced or merged into. A new one may be suppressed or dropped at
    /// once.
    [[nodiscard]] Result<NotificationId> post(std::string title, std::string body, NotificationBuilder builder = {});
    /// Counts the shown notifications down by `dt` seconds and returns those that expired.
    std::vector<Notification> tick(double dt);
    /// False for an id that is not live. Queued notifications move up.
    bool close(NotificationId id, std::string reason, std::optional<std::string> detail = {});
    bool dismiss(NotificationId id) { return close(id, "dismissed"); }
    /// Closes the notification, unless it is resident.
    std::optional<NotificationAction> invoke_action(NotificationId id, std::string_view action_id);

    /// Null unless it is live; valid until the centre next changes.
    const Notification* find(NotificationId id) const;
    const std::vector<Notification>& active() const { return active_; }
    /// The most urgent first, and of those the oldest.
    const std::vector<Notification>& queued() const { return queued_; }
    /// Oldest first.
    const std::deque<HistoryEntry>& history() const { return history_; }
    std::uint64_t dropped() const { return dropped_; }
    std::uint64_t suppressed() const { return suppressed_; }
    /// Every suppressed notification counts as missed.
    std::uint64_t missed() const { return suppressed_; }
    std::uint64_t unread() const { return active_.size() + queued_.size() + missed(); }

    std::string app_name = "Veltrano";
    std::optional<double> default_timeout = 6.0;
    std::size_t max_visible = 3;
    std::size_t max_queued = 16;
    std::size_t history_limit = 50;
    bool do_not_disturb = false;
    bool critical_bypasses_dnd = true;

private:
    using Key = std::optional<std::string>;

    Notification* find_by(Key Notification::* field, const Key& key);
    Result<NotificationId> add(std::string title, std::string body, NotificationBuilder builder);
    void place(Notification notification);
    void show(Notification notification);
    void sort_queue();
    void push_history(Notification notification, std::string reason, std::optional<std::string> detail = {});

    std::vector<Notification> active_;
    std::vector<Notification> queued_;
    std::deque<HistoryEntry> history_;
    NotificationId next_id_ = 1;
    std::uint64_t dropped_ = 0;
    std::uint64_t suppressed_ = 0;
};

}  // namespace kestro::tray
