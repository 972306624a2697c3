#include "chart/extremes.hpp"

#include <cstddef>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "kestro/base/env.hpp"
#include "kestro/base/numbers.hpp"

namespace kestro {
namespace {

/// A NaN wins neither comparison.
void widen(Extremes& found, double low, double high) {
    found.min = low < found.min ? low : found.min;
    found.max = high > found.max ? high : found.max;
}

#if defined(__x86_64__)
/// Scans whole blocks of eight values, and returns how many values that was.
[[gnu::target("avx2")]] std::size_t scan_blocks(std::span<const double> values, Extremes& found) {
    constexpr std::size_t kLanes = 4;
    // Two sets of lanes, so that one comparison need not wait for the one before it.
    __m256d low_a = _mm256_set1_pd(found.min);
    __m256d high_a = _mm256_set1_pd(found.max);
    __m256d low_b = low_a;
    __m256d high_b = high_a;
    std::size_t done = 0;
    for (; done + 2 * kLanes <= values.size(); done += 2 * kLanes) {
        const __m256d a = _mm256_loadu_pd(values.data() + done);
        const __m256d b = _mm256_loadu_pd(values.data() + done + kLanes);
        // These give their second operand when the first is NaN.
        low_a = _mm256_min_pd(a, low_a);
        high_a = _mm256_max_pd(a, high_a);
        low_b = _mm256_min_pd(b, low_b);
        high_b = _mm256_max_pd(b, high_b);
    }
    const __m256d low = _mm256_min_pd(low_a, low_b);
    const __m256d high = _mm256_max_pd(high_a, high_b);
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
        widen(found, low[lane], high[lane]);
    }
    return done;
}
#endif

}  // namespace

Extremes find_extremes(std::span<const double> values) {
    Extremes found{kInfinity, -kInfinity};
#if defined(__x86_64__)
    if (simd_enabled() && __builtin_cpu_supports("avx2")) {
        values = values.subspan(scan_blocks(values, found));
    }
#endif
    for (const double value : values) {
        widen(found, value, value);
    }
    return found.min <= found.max ? found : Extremes{kNaN, kNaN};
}

}  // namespace kestro
