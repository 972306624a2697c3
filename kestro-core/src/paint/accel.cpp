#include "kestro/paint/accel.hpp"

#include "kestro/base/env.hpp"

namespace kestro {
namespace {

constexpr std::string_view kXRenderVariable = "VELTRANO_XRENDER";
constexpr std::string_view kShmVariable = "VELTRANO_SHM";

constinit EnvSwitch xrender_switch(kXRenderVariable);
constinit EnvSwitch shm_switch(kShmVariable);

thread_local int mode_override = -1;
thread_local AccelStats stats;

}  // namespace

AccelMode parse_accel_mode(std::string_view value) {
    if (value == "0" || value == "off") {
        return AccelMode::Off;
    }
    if (value == "xrender") {
        return AccelMode::XRender;
    }
    return value == "shm" ? AccelMode::Shm : AccelMode::Auto;
}

AccelMode accel_mode() {
    if (mode_override >= 0) {
        return static_cast<AccelMode>(mode_override);
    }
    static const AccelMode from_environment = parse_accel_mode(env_value("VELTRANO_ACCEL").value_or(""));
    return from_environment;
}

void set_accel_override(int value) {
    mode_override = value;
}

bool env_switch_off(std::string_view name) {
    if (name == kXRenderVariable) {
        return !xrender_switch.enabled();
    }
    if (name == kShmVariable) {
        return !shm_switch.enabled();
    }
    return name == "VELTRANO_SIMD" ? !simd_enabled() : !EnvSwitch(name).enabled();
}

AccelStats accel_stats() {
    return stats;
}

void count_xrender_draw() {
    ++stats.xrender_draws;
}

void count_shm_draw() {
    ++stats.shm_draws;
}

void count_fallback_draw() {
    ++stats.fallback_draws;
}

}  // namespace kestro
