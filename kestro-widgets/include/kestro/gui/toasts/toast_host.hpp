// A toast stack whose toasts fade in.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "kestro/gui/animation/animator.hpp"
#include "kestro/gui/toasts/toast_stack.hpp"

namespace kestro::toasts {

class ToastHost {
public:
    ToastHost(std::size_t max_visible, bool reduced_motion);

    ToastStack stack;
    animation::Animator animator;  ///< only holds the motion preference

    ToastId push(std::string message, ToastKind kind);

    /// Advances the countdowns, then the fades of the toasts visible after it, by `dt` seconds. A toast that
    /// waited in the queue through a tick begins its fade when it is promoted.
    void tick(double dt);

    /// From 0, just appeared, to 1, fully shown. An unknown id gives 0.
    double fade_of(ToastId id) const;

private:
    double initial_fade() const;

    std::map<ToastId, double> fades_;
};

}  // namespace kestro::toasts
