// Routes an application's notifications to the desktop, or else to toasts, and keeps its tray badge in step.
#pragma once

#include "kestro/gui/tray/freedesktop_adapter.hpp"
#include "kestro/gui/tray/notification_centre.hpp"
#include "kestro/gui/tray/tray_item.hpp"

namespace kestro::tray {

struct Delivery {
    NotificationId id = 0;
    std::string route;  ///< "desktop", "toast", "dnd" or "dropped"
};

struct DeliveryRecord : Delivery {
    std::string detail;
};

struct TrayHost {
    NotificationCentre centre;
    toasts::ToastStack toasts;
    std::optional<FreedesktopAdapter> adapter;  ///< without one, everything goes to toasts
    std::optional<TrayItem> tray;
    std::vector<DeliveryRecord> deliveries;  ///< oldest first
    std::map<NotificationId, toasts::ToastId> toast_ids;

    /// Fails only when the centre refuses the post.
    [[nodiscard]] Result<Delivery> deliver(std::string title, std::string body, NotificationBuilder builder = {});
    /// Shows it as a toast, in place of its earlier one.
    void toast_fallback(const Notification& notification);
    /// Returns the notifications that expired.
    std::vector<Notification> tick(double dt);
    void update_badge();
};

}  // namespace kestro::tray
