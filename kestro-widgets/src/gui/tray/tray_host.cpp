#include "kestro/gui/tray/tray_host.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace kestro::tray {
namespace {

DeliveryRecord route(TrayHost& host, Notification notification) {
    std::string detail = "no desktop adapter";
    if (host.adapter) {
        const DeliveryStatus sent = host.adapter->send(notification, true);
        if (sent.delivered()) {
            return {{notification.id, "desktop"}, delivery_line(sent)};
        }
        detail = fmt::format("desktop {}: {}", sent.status, sent.detail);
    }
    host.toast_fallback(notification);
    return {{notification.id, "toast"}, detail};
}

}  // namespace

Result<Delivery> TrayHost::deliver(std::string title, std::string body, NotificationBuilder builder) {
    const std::uint64_t suppressed = centre.suppressed();
    const Result<NotificationId> id = centre.post(std::move(title), std::move(body), std::move(builder));
    if (!id) {
        return failure(id.error());
    }
    if (const Notification* live = centre.find(*id)) {
        deliveries.push_back(route(*this, *live));
    } else if (centre.suppressed() > suppressed) {
        deliveries.push_back({{*id, "dnd"}, "suppressed by do-not-disturb"});
    } else {
        deliveries.push_back({{*id, "dropped"}, "the queue is full"});
    }
    update_badge();
    return Delivery{*id, deliveries.back().route};
}

void TrayHost::toast_fallback(const Notification& notification) {
    if (const auto earlier = toast_ids.find(notification.id); earlier != toast_ids.end()) {
        toasts.close(earlier->second);
    }
    toasts::ToastOptions options{
        .kind = notification.urgency == Urgency::Critical ? toasts::ToastKind::Error : toasts::ToastKind::Info,
        .timeout = notification.timeout ? TimeoutSpec::seconds(*notification.timeout) : TimeoutSpec::never()};
    if (!notification.actions.empty()) {
        options.action_label = notification.actions.front().label;
    }
    const std::string message = notification.label() + (notification.body.empty() ? "" : ": " + notification.body);
    toast_ids[notification.id] = toasts.push(message, std::move(options));
}

std::vector<Notification> TrayHost::tick(double dt) {
    std::vector<Notification> expired = centre.tick(dt);
    toasts.tick(dt);
    update_badge();
    return expired;
}

void TrayHost::update_badge() {
    if (!tray) {
        return;
    }
    tray->set_badge(centre.unread());
    if (centre.unread() > 0) {
        const bool critical = std::ranges::count(centre.active(), Urgency::Critical, &Notification::urgency) > 0;
        tray->status = critical ? TrayStatus::NeedsAttention : TrayStatus::Active;
    }
}

}  // namespace kestro::tray
