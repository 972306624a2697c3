/*
 * Computes sums over every window of n neighbouring values, eight windows at a time, along with
 * the roots of such sums. Each public function picks between two builds of the same template: one
 * with four-lane vectors, used when the processor has AVX2, and one with two lanes. Both add the
 * terms of a window in the same order, and so does the scalar loop for the last windows, so the
 * result does not depend on the path taken. `root_means` likewise has a vector and a scalar form.
 */
#include "indicators/window_kernels.hpp"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "kestro/base/numbers.hpp"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace kestro::indicators {
namespace {

/// Vectors of doubles, which add and multiply lane by lane exactly as the doubles would one by one.
using TwoLanes = double __attribute__((vector_size(16)));
using FourLanes = double __attribute__((vector_size(32)));

/// Eight windows side by side, in vectors of type `Lanes`.
template <bool Weighted, typename Lanes>
[[gnu::always_inline]] inline void add_windows_of(const double* x, std::size_t count, std::size_t n, double* sums) {
    constexpr std::size_t kWidth = sizeof(Lanes) / sizeof(double);
    // Two lanes make four parts and four lanes make two, so a block is eight windows for either
    // type.
    constexpr std::size_t kParts = 8 / kWidth;
    std::size_t j = 0;
    for (; j + 8 <= count; j += 8) {
        std::array<Lanes, kParts> total{};
        // The outer loop runs over the terms, not the windows: step k adds the k-th value of all
        // eight windows, which lie next to each other in x. Within a window the terms are still
        // added one after another, oldest first.
        for (std::size_t k = 0; k < n; ++k) {
#pragma GCC unroll 4
            for (std::size_t part = 0; part < kParts; ++part) {
                Lanes terms;
                // Copying allows any address; x + j + k is in general not aligned for a vector, as
                // a direct load through a `Lanes` pointer would require.
                std::memcpy(&terms, x + j + k + part * kWidth, sizeof terms);
                if constexpr (Weighted) {
                    // The oldest value has weight 0 and the newest n - 1: the window 5, 6, 7 gives
                    // 0 + 6 + 14 = 20.
                    total[part] += terms * static_cast<double>(k);
                } else {
                    total[part] += terms;
                }
            }
        }
        std::memcpy(sums + j, total.data(), sizeof total);
    }
    // Up to seven windows remain. They are summed in the same order as above, since floating-point
    // addition in another order could round differently.
    for (; j < count; ++j) {
        sums[j] = 0.0;
        for (std::size_t k = 0; k < n; ++k) {
            sums[j] += Weighted ? x[j + k] * static_cast<double>(k) : x[j + k];
        }
    }
}

/// For each j below `count`, sums[j] = the sum of (first[j + n - 1 - k] - centre[j])² for k = 0 .. n - 1, the newest
/// first; or of |first[j + n - 1 - k] - centre[j]|.
template <typename Lanes, bool Absolute = false>
[[gnu::always_inline]] inline void add_squared_distances_of(const double* first, const double* centre,
                                                            std::size_t count, std::size_t n, double* sums) {
    constexpr std::size_t kWidth = sizeof(Lanes) / sizeof(double);
    constexpr std::size_t kParts = 8 / kWidth;
    std::size_t j = 0;
    for (; j + 8 <= count; j += 8) {
        std::array<Lanes, kParts> total{};
        std::array<Lanes, kParts> middle;
        // Each window has its own centre, which stays fixed while k runs over the terms.
        std::memcpy(middle.data(), centre + j, sizeof middle);
        for (std::size_t k = 0; k < n; ++k) {
            // Points at the newest value of window j for k = 0 and moves back one value per step.
            // With n = 3 the offsets from j are 2, 1, 0.
            const double* const newest_first = first + j + (n - 1 - k);
#pragma GCC unroll 4
            for (std::size_t part = 0; part < kParts; ++part) {
                Lanes distance;
                std::memcpy(&distance, newest_first + part * kWidth, sizeof distance);
                distance -= middle[part];
                if constexpr (Absolute) {
                    // A -0 stays -0 here, and adds to a sum that starts at +0 exactly as +0 would.
                    total[part] += distance < 0.0 ? -distance : distance;
                } else {
                    total[part] += distance * distance;
                }
            }
        }
        std::memcpy(sums + j, total.data(), sizeof total);
    }
    for (; j < count; ++j) {
        sums[j] = 0.0;
        for (std::size_t k = 0; k < n; ++k) {
            const double distance = first[j + n - 1 - k] - centre[j];
            sums[j] += Absolute ? std::abs(distance) : distance * distance;
        }
    }
}

/// For each j below `count`, sums[j] = the sum of first[j + n - 1 - k] × (n - k) for k = 0 .. n - 1, the newest first.
template <typename Lanes>
[[gnu::always_inline]] inline void add_falling_weights_of(const double* first, std::size_t count, std::size_t n,
                                                          double* sums) {
    constexpr std::size_t kWidth = sizeof(Lanes) / sizeof(double);
    constexpr std::size_t kParts = 8 / kWidth;
    std::size_t j = 0;
    for (; j + 8 <= count; j += 8) {
        std::array<Lanes, kParts> total{};
        for (std::size_t k = 0; k < n; ++k) {
            // The newest value weighs n and the oldest 1: the window 5, 6, 7 gives 7 * 3 + 6 * 2 +
            // 5 * 1 = 38.
            const auto weight = static_cast<double>(n - k);
            const double* const newest_first = first + j + (n - 1 - k);
#pragma GCC unroll 4
            for (std::size_t part = 0; part < kParts; ++part) {
                Lanes terms;
                std::memcpy(&terms, newest_first + part * kWidth, sizeof terms);
                total[part] += terms * weight;
            }
        }
        std::memcpy(sums + j, total.data(), sizeof total);
    }
    for (; j < count; ++j) {
        sums[j] = 0.0;
        for (std::size_t k = 0; k < n; ++k) {
            sums[j] += first[j + n - 1 - k] * static_cast<double>(n - k);
        }
    }
}

/// spread[j] = √(sums[j] / divisor) where spread[j] is finite, else NaN.
void root_means_narrow(const double* sums, double* spread, std::size_t count, double divisor) {
    for (std::size_t j = 0; j < count; ++j) {
        // `spread` is both input and output: the value found there decides whether the window has
        // a result, and is then overwritten.
        spread[j] = std::isfinite(spread[j]) ? std::sqrt(sums[j] / divisor) : kNaN;
    }
}

#if defined(__x86_64__)
// The attribute lets the compiler use AVX2 in this function alone, and the template is inlined
// into it so that its loops are built that way too. On a processor without AVX2 the call could
// stop the program with an illegal instruction, hence the check with `has_wide_vectors` first.
[[gnu::target("avx2")]] void add_falling_weights_wide(const double* first, std::size_t count, std::size_t n,
                                                      double* sums) {
    add_falling_weights_of<FourLanes>(first, count, n, sums);
}

[[gnu::target("avx2")]] void add_squared_distances_wide(const double* first, const double* centre, std::size_t count,
                                                        std::size_t n, double* sums) {
    add_squared_distances_of<FourLanes>(first, centre, count, n, sums);
}

[[gnu::target("avx2")]] void add_absolute_distances_wide(const double* first, const double* centre, std::size_t count,
                                                         std::size_t n, double* sums) {
    add_squared_distances_of<FourLanes, true>(first, centre, count, n, sums);
}

[[gnu::target("avx2")]] void add_windows_wide(const double* x, std::size_t count, std::size_t n, double* sums) {
    add_windows_of<false, FourLanes>(x, count, n, sums);
}

[[gnu::target("avx2")]] void add_weighted_windows_wide(const double* x, std::size_t count, std::size_t n,
                                                       double* sums) {
    add_windows_of<true, FourLanes>(x, count, n, sums);
}

[[gnu::target("avx2")]] void root_means_wide(const double* sums, double* spread, std::size_t count, double divisor) {
    const __m256d by = _mm256_set1_pd(divisor);
    const __m256d largest = _mm256_set1_pd(std::numeric_limits<double>::max());
    const __m256d sign = _mm256_set1_pd(-0.0);
    const __m256d none = _mm256_set1_pd(kNaN);
    std::size_t j = 0;
    for (; j + 4 <= count; j += 4) {
        const __m256d mean = _mm256_loadu_pd(spread + j);
        // Clearing the sign bit gives the absolute value, and the ordered comparison is false for
        // NaN. So the mask is set for finite values only, as with std::isfinite in the narrow
        // form.
        const __m256d finite = _mm256_cmp_pd(_mm256_andnot_pd(sign, mean), largest, _CMP_LE_OQ);
        const __m256d root = _mm256_sqrt_pd(_mm256_div_pd(_mm256_loadu_pd(sums + j), by));
        // Roots are computed for all four lanes, and those whose mask is not set are replaced with
        // NaN.
        _mm256_storeu_pd(spread + j, _mm256_blendv_pd(none, root, finite));
    }
    // The narrow form finishes the last zero to three values.
    root_means_narrow(sums + j, spread + j, count - j, divisor);
}

bool has_wide_vectors() {
    // The processor is asked once, at the first call; later calls read the stored answer.
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
}
#else
// Other processors take the narrow lanes for the wide forms too.
void add_falling_weights_wide(const double* first, std::size_t count, std::size_t n, double* sums) {
    add_falling_weights_of<TwoLanes>(first, count, n, sums);
}

void add_squared_distances_wide(const double* first, const double* centre, std::size_t count, std::size_t n,
                                double* sums) {
    add_squared_distances_of<TwoLanes>(first, centre, count, n, sums);
}

void add_absolute_distances_wide(const double* first, const double* centre, std::size_t count, std::size_t n,
                                 double* sums) {
    add_squared_distances_of<TwoLanes, true>(first, centre, count, n, sums);
}

void add_windows_wide(const double* x, std::size_t count, std::size_t n, double* sums) {
    add_windows_of<false, TwoLanes>(x, count, n, sums);
}

void add_weighted_windows_wide(const double* x, std::size_t count, std::size_t n, double* sums) {
    add_windows_of<true, TwoLanes>(x, count, n, sums);
}

void root_means_wide(const double* sums, double* spread, std::size_t count, double divisor) {
    root_means_narrow(sums, spread, count, divisor);
}

bool has_wide_vectors() {
    return false;
}
#endif

}  // namespace

// Reads x[0] to x[count + n - 2] and writes `count` sums, or zeros for n = 0. `sums` must not
// overlap x: the scalar loop clears sums[j] before it reads the window.
void add_windows(const double* x, std::size_t count, std::size_t n, double* sums) {
    has_wide_vectors() ? add_windows_wide(x, count, n, sums) : add_windows_of<false, TwoLanes>(x, count, n, sums);
}

void add_absolute_distances(const double* first, const double* centre, std::size_t count, std::size_t n, double* sums) {
    has_wide_vectors() ? add_absolute_distances_wide(first, centre, count, n, sums)
                       : add_squared_distances_of<TwoLanes, true>(first, centre, count, n, sums);
}

void add_falling_weights(const double* first, std::size_t count, std::size_t n, double* sums) {
    has_wide_vectors() ? add_falling_weights_wide(first, count, n, sums)
                       : add_falling_weights_of<TwoLanes>(first, count, n, sums);
}

// Needs count + n - 1 values in `first` but only `count` in `centre`, one per window.
void add_squared_distances(const double* first, const double* centre, std::size_t count, std::size_t n, double* sums) {
    has_wide_vectors() ? add_squared_distances_wide(first, centre, count, n, sums)
                       : add_squared_distances_of<TwoLanes>(first, centre, count, n, sums);
}

void add_weighted_windows(const double* x, std::size_t count, std::size_t n, double* sums) {
    has_wide_vectors() ? add_weighted_windows_wide(x, count, n, sums)
                       : add_windows_of<true, TwoLanes>(x, count, n, sums);
}

// Call this after the sums are complete, with `spread` still holding the values whose finiteness
// marks the usable windows. Sums of 8 with a divisor of 2 become 2.
void root_means(const double* sums, double* spread, std::size_t count, double divisor) {
    has_wide_vectors() ? root_means_wide(sums, spread, count, divisor)
                       : root_means_narrow(sums, spread, count, divisor);
}

}  // namespace kestro::indicators
