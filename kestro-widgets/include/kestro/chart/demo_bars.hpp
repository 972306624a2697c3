// Made-up prices, for charts that have not been given any.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "kestro/indicators/bar.hpp"

namespace kestro {

/// A random walk from 100 in daily bars from 2026-01-01, the same every time.
std::vector<Bar> demo_bars(std::size_t count);

/// How many that registry kind starts with: 120 or 250.
std::size_t demo_bar_count(std::string_view name);

}  // namespace kestro
