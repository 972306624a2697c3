// Calling a host's callback so that it cannot call itself.
#pragma once

#include <utility>

#include "kestro/base/callback.hpp"
#include "kestro/base/scope_guard.hpp"

namespace kestro {

/// Empties the slot while its callback runs, so what the callback does to the slot's owner is not reported to it.
/// The callback then returns to the slot, unless it has put another there. It must not destroy the owner.
template <typename Signature, typename... Args>
void call_detached(Callback<Signature>& slot, Args&&... args) {
    const Callback<Signature> running = std::exchange(slot, nullptr);
    const ScopeGuard put_back([&] {
        if (!slot) {
            slot = running;
        }
    });
    running(std::forward<Args>(args)...);
}

}  // namespace kestro
