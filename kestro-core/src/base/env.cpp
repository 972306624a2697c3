#include "kestro/base/env.hpp"

#include <cstdlib>

#include "kestro/base/utf8.hpp"

namespace kestro {
namespace {

constinit EnvSwitch simd_switch("VELTRANO_SIMD");

}  // namespace

std::optional<std::string> env_value(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr || !is_valid_utf8(value)) {
        return std::nullopt;
    }
    return value;
}

bool read_env_switch(std::string_view variable) {
    const auto value = env_value(variable);
    return value != "0" && value != "off";
}

bool EnvSwitch::enabled() {
    if (const State forced = override_; forced != State::Unset) {
        return forced == State::On;
    }
    if (State unset = State::Unset; from_environment_ == unset) {
        from_environment_.compare_exchange_strong(unset, read_env_switch(variable_) ? State::On : State::Off);
    }
    return from_environment_ == State::On;
}

void EnvSwitch::set_override(std::optional<bool> forced) {
    override_ = !forced ? State::Unset : *forced ? State::On : State::Off;
}

bool simd_enabled() {
    return simd_switch.enabled();
}

void set_simd_override(std::optional<bool> forced) {
    simd_switch.set_override(forced);
}

}  // namespace kestro
