// Sums over every window of a run of positions, side by side in vectors: the kernels under the series helpers.
// Where the processor has wider vectors, they use them; either way each sum is added in the order its formula
// states, so the results are the same to the bit.
#pragma once

#include <cstddef>

namespace kestro::indicators {

/// For each j below `count`: the sum of x[j + k] for k = 0 .. n - 1, as `sum_windows` adds it, into sums[j]; and
/// the same with each term weighed by k.
void add_windows(const double* x, std::size_t count, std::size_t n, double* sums);
void add_weighted_windows(const double* x, std::size_t count, std::size_t n, double* sums);

// The kernels below read the window first[j .. j + n - 1] for each j below `count`, so `first` points at the oldest
// value of the first window and count + n - 1 values must follow it. Each adds the newest term first (k = 0 for
// first[j + n - 1]), as the scalar formulas do.

/// For each j below `count`: the sum of first[j + n - 1 - k] × (n - k) for k = 0 .. n - 1, into sums[j].
void add_falling_weights(const double* first, std::size_t count, std::size_t n, double* sums);

/// For each j below `count`: the sum of |first[j + n - 1 - k] - centre[j]| for k = 0 .. n - 1, into sums[j].
void add_absolute_distances(const double* first, const double* centre, std::size_t count, std::size_t n, double* sums);

/// For each j below `count`: the sum of (first[j + n - 1 - k] - centre[j])² for k = 0 .. n - 1, into sums[j].
void add_squared_distances(const double* first, const double* centre, std::size_t count, std::size_t n, double* sums);

/// spread[j] = √(sums[j] / divisor) where spread[j] (a mean) is finite, else NaN, for each j below `count`.
void root_means(const double* sums, double* spread, std::size_t count, double divisor);

}  // namespace kestro::indicators
