// The process's environment.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kestro {

/// Nothing when the variable is unset or not valid UTF-8.
std::optional<std::string> env_value(std::string_view name);

/// What code that reads the environment is handed, so that a test can stand in for `env_value`.
using EnvGetter = std::function<std::optional<std::string>(std::string_view name)>;

/// Whether the feature that the variable switches is on: unless its value is exactly "0" or "off". It reads the
/// environment at each call; `EnvSwitch` keeps the first answer.
bool read_env_switch(std::string_view variable);

/// A feature that is on unless its variable is exactly "0" or "off". The variable is read once, when first
/// needed. Safe to use from any thread.
class EnvSwitch {
public:
    constexpr explicit EnvSwitch(std::string_view variable) : variable_(variable) {}

    bool enabled();

    /// Forces the switch; nothing returns it to the environment's value, which is not read again.
    void set_override(std::optional<bool> forced);

private:
    enum class State : unsigned char { Unset, Off, On };

    std::string_view variable_;
    std::atomic<State> from_environment_ = State::Unset;
    std::atomic<State> override_ = State::Unset;
};

/// Whether vector code paths may be used where the processor has them (`VELTRANO_SIMD`).
bool simd_enabled();
void set_simd_override(std::optional<bool> forced);

}  // namespace kestro
