// A slot for a host's callback that is never re-entered.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "kestro/base/callback.hpp"
#include "kestro/base/scope_guard.hpp"

namespace kestro {

/// A `Callback<void(Args...)>` that ignores calls while it runs, so that a change made from inside a change
/// callback notifies nobody.
template <typename... Args>
class ChangeCallback {
public:
    ChangeCallback() = default;
    ChangeCallback(std::nullptr_t) {}

    // The flag lives with the callable, which may replace this slot or destroy its owner.
    template <typename F>
        requires(!std::same_as<F, ChangeCallback> && std::invocable<F&, Args...>)
    ChangeCallback(F callable)
        : callback_([inner = std::move(callable), running = false](Args... args) mutable {
              if (!running) {
                  const ScopedValue guard(running, true);
                  inner(std::forward<Args>(args)...);
              }
          }) {}

    explicit operator bool() const { return static_cast<bool>(callback_); }

    void operator()(Args... args) const { callback_(std::forward<Args>(args)...); }

private:
    Callback<void(Args...)> callback_;
};

}  // namespace kestro
