// The switches that choose how shapes reach the screen, and the counts of how they did.
#pragma once

#include <cstdint>
#include <string_view>

namespace kestro {

enum class AccelMode {
    Off = 0,      ///< never composite
    XRender = 1,  ///< the RENDER extension only
    Shm = 2,      ///< the shared-memory probe only
    Auto = 3,     ///< RENDER, then the probe
};

/// The mode that a value of `VELTRANO_ACCEL` names. The match is exact, and anything unknown is `Auto`.
AccelMode parse_accel_mode(std::string_view value);

/// This thread's override, or else `VELTRANO_ACCEL` as it was at the first call.
AccelMode accel_mode();

/// Forces this thread's mode to the one of that number; -1 removes the override.
void set_accel_override(int value);

/// Whether the variable is exactly "0" or "off". `VELTRANO_XRENDER`, `VELTRANO_SHM` and `VELTRANO_SIMD` are read
/// once, any other at every call.
bool env_switch_off(std::string_view name);

struct AccelStats {
    std::uint64_t xrender_draws = 0;
    std::uint64_t shm_draws = 0;
    std::uint64_t fallback_draws = 0;

    bool operator==(const AccelStats&) const = default;
};

/// Of this thread. The counts only grow.
AccelStats accel_stats();

void count_xrender_draw();
void count_shm_draw();
void count_fallback_draw();

}  // namespace kestro
