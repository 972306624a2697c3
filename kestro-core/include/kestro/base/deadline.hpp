// Points in monotonic time, from durations that users give.
#pragma once

#include <chrono>

#include "kestro/base/numbers.hpp"

namespace kestro {

using Clock = std::chrono::steady_clock;

/// `seconds` after `start`. A negative or NaN duration is none; one beyond the clock's range gives its last
/// instant, which never comes.
inline Clock::time_point deadline_after(double seconds, Clock::time_point start = Clock::now()) {
    const std::chrono::duration<double, Clock::period> wait = std::chrono::duration<double>(max_skip_nan(seconds, 0.0));
    const Clock::rep ticks = saturating_add(start.time_since_epoch().count(), saturate_cast<Clock::rep>(wait.count()));
    return Clock::time_point(Clock::duration(ticks));
}

}  // namespace kestro
