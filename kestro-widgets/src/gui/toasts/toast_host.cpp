/*
 * Couples a toast stack with a fade-in level for each toast, keyed by id. A push adds an entry,
 * and each tick first ages the stack and then brings the entries in line with what is visible.
 */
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
    // A NaN step would turn every fade into NaN for good, because std::min keeps a NaN first
    // argument.
    if (std::isnan(dt)) {
        return;
    }
    stack.tick(dt);
    // A toast that waited in the queue past a tick lost its entry there and begins its fade when promoted.
    const std::vector<Toast>& visible = stack.visible();
    std::erase_if(fades_, [&](const auto& entry) {
        return std::ranges::find(visible, entry.first, &Toast::id) == visible.end();
    });
    for (auto& [id, fade] : fades_) {
        // A step of 0.07 s adds 0.25, so a fade is complete after 0.28 s.
        fade = std::min(fade + dt / kFadeSeconds, 1.0);
    }
    // This follows the advance, so a toast given its entry here starts at the initial level.
    for (const Toast& toast : visible) {
        fades_.try_emplace(toast.id, initial_fade());
    }
}

double ToastHost::fade_of(ToastId id) const {
    const auto found = fades_.find(id);
    return found == fades_.end() ? 0.0 : found->second;
}

double ToastHost::initial_fade() const {
    return animator.prefs().reduced_motion ? 1.0 : 0.0;
}

}  // namespace kestro::toasts
