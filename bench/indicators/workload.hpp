// What every indicator is measured on, and against.
#pragma once

#include <cstddef>
#include <string>

#include "kestro/indicators/bar.hpp"

#include "comparison.hpp"

namespace kestro::bench {

inline constexpr std::size_t kBarCount = 1'000'000;

/// A random walk of `kBarCount` one-minute bars, built on first use.
Bars market_bars();

/// Computes an indicator such as "SMA" or "SMA(50)" over the first `count` bars, allocation included.
Body computing(std::string spec, std::size_t count = kBarCount);

/// The least an indicator can do: one exponential average of the closes into a new vector.
void plain_loop(benchmark::State& state);

/// A row that compares the indicator with `plain_loop`.
Comparison against_plain_loop(const std::string& spec, double target);

}  // namespace kestro::bench
