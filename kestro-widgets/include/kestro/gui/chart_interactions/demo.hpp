// Generated market data, the chart made of it and its demonstration page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kestro/gui/chart_interactions/panel.hpp"

namespace kestro::chart_interactions {

/// A random walk from 100 that the seed determines. The bars have no dates.
std::vector<CsvBar> interactive_demo_bars(std::size_t count, std::uint64_t seed);

/// Candles on the weekdays from 2026-01-05, their 20-bar average and a benchmark line.
InteractiveChart interactive_chart_demo(std::size_t bar_count, std::uint64_t seed);

void chart_interactions_page(Painter& painter, const PanelPalette& palette, const Rect& page);

}  // namespace kestro::chart_interactions
