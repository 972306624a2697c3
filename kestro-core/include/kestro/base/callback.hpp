// A slot for a host's callback.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "kestro/base/misuse.hpp"

namespace kestro {

template <typename Signature>
class Callback;

/// An optional callable that survives its own call: while it runs it may replace or clear the slot, or destroy
/// the slot's owner. Copies share one callable. Calling an empty slot does nothing when there is no result to
/// give, and is misuse otherwise.
template <typename R, typename... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <typename F>
        requires(!std::same_as<F, Callback> && std::is_invocable_r_v<R, F&, Args...>)
    Callback(F callable) : function_(std::make_shared<Function>(std::move(callable))) {}

    explicit operator bool() const { return function_ && *function_; }

    R operator()(Args... args) const {
        if (*this) {
            const std::shared_ptr<Function> running = function_;
            return (*running)(std::forward<Args>(args)...);
        }
        if constexpr (!std::is_void_v<R>) {
            misuse("an empty callback has no result");
        }
    }

private:
    using Function = std::function<R(Args...)>;

    std::shared_ptr<Function> function_;
};

}  // namespace kestro
