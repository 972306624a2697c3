#include "kestro/gui/toasts/toast_host.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestro::toasts {
namespace {

constexpr double kTimeoutSeconds = 4.0;
constexpr double kFadeSeconds = 0.28;

}  // namespace

ToastHost::ToastHost(std::size_t max_visible, bool reduced_motion)
    : stack(max_visible, ToastStack::kDefaultMaxQueued, kTimeoutSeconds), animator(reduced_motion) {}

ToastId ToastHost::push(std::string message, ToastKind kind) {
    const ToastId id = stack.push(std::move(message), {.kind = kind});
    fades_.emplace(id, initial_fade());
    return id;
}

void ToastHost::tick(double dt) {
    if (std::isnan(dt)) {
        return;
    }
    // The step counts for the toasts that were visible during it, not for those that it promotes.
    match_fades_to_visible();
    for (auto& [id, fade] : fades_) {
        fade = std::min(fade + dt / kFadeSeconds, 1.0);
    }
    stack.tick(dt);
    match_fades_to_visible();
}

double ToastHost::fade_of(ToastId id) const {
    const auto found = fades_.find(id);
    return found == fades_.end() ? 0.0 : found->second;
}

double ToastHost::initial_fade() const {
    return animator.prefs().reduced_motion ? 1.0 : 0.0;
}

void ToastHost::match_fades_to_visible() {
    const std::vector<Toast>& visible = stack.visible();
    std::erase_if(fades_, [&](const auto& entry) {
        return std::ranges::find(visible, entry.first, &Toast::id) == visible.end();
    });
    for (const Toast& toast : visible) {
        fades_.try_emplace(toast.id, initial_fade());
    }
}

}  // namespace kestro::toasts
