// Chart data derived from bars. Unlike the indicators, these have no warm-up.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "kestro/market/csv_bar.hpp"

namespace kestro {

/// One brick for each whole `brick_size` that the close moves either way, 50,000 at most. None unless the size
/// is finite and positive.
std::vector<Ohlc> renko_bricks(CsvBars bars, double brick_size);

std::vector<Ohlc> heikin_ashi(CsvBars bars);

/// One entry for each price bin, the lowest first.
struct VolumeProfile {
    std::vector<double> volumes;
    std::vector<std::string> labels;
};

/// Sums the volume by typical price, in 1 to 50 equal bins between the lowest low and the highest high.
VolumeProfile volume_profile(CsvBars bars, std::size_t bins);

/// "100-100.5", "100.5-101" and so on.
std::vector<std::string> profile_bin_labels(double low, double width, std::size_t bins);

/// Each bar's volume, weighted from -1 for a close at the low to +1 for a close at the high.
std::vector<double> money_flow_volumes(CsvBars bars);

/// The running sum of the money-flow volumes.
std::vector<double> accumulation_distribution(CsvBars bars);

/// Starts at the first bar's volume.
std::vector<double> on_balance_volume(CsvBars bars);

/// The bar's own typical price until there is volume.
std::vector<double> cumulative_vwap(CsvBars bars);

}  // namespace kestro
