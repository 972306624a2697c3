// Thinning a long series to a few points for each pixel column, without losing a spike.
//
// Every function works on the indices from `first` up to `end` that the series has, and gives nothing when they
// are few enough to be drawn as they are, when `buckets` is 0 or when decimation is off.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "kestro/chart/graph_series.hpp"
#include "kestro/market/series_maths.hpp"

namespace kestro {

/// The extremes skip NaN, and are NaN when the bucket holds nothing else; so too in `OhlcBucket`.
struct MinMaxBucket {
    std::size_t mid_index = 0;
    double first = 0.0;
    double min = 0.0;
    double max = 0.0;
    double last = 0.0;

    bool operator==(const MinMaxBucket&) const = default;
};

struct OhlcBucket {
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double close = 0.0;
    std::size_t mid_index = 0;
    std::size_t bar_count = 0;

    bool operator==(const OhlcBucket&) const = default;
};

using DecimatedPoints = std::optional<std::vector<SeriesPoint>>;
using DecimatedMinMax = std::optional<std::vector<MinMaxBucket>>;
using DecimatedOhlc = std::optional<std::vector<OhlcBucket>>;

/// Of a line, a histogram and price bars.
using DecimatedSeries = std::variant<DecimatedPoints, DecimatedMinMax, DecimatedOhlc>;

/// Decimates when there are more than `points_per_bucket` values to a bucket.
DecimatedMinMax decimate_min_max(std::span<const double> values, std::size_t first, std::size_t end,
                                 std::size_t buckets, std::size_t points_per_bucket);
DecimatedMinMax decimate_min_max_k2(std::span<const double> values, std::size_t first, std::size_t end,
                                    std::size_t buckets);

/// Each bucket's first, lowest, highest and last value at its mid index, without direct repeats.
DecimatedPoints decimate_line_points(std::span<const double> values, std::size_t first, std::size_t end,
                                     std::size_t buckets);

DecimatedOhlc decimate_ohlc(std::span<const Ohlc> bars, std::size_t first, std::size_t end, std::size_t buckets);
DecimatedSeries decimate_series(const GraphSeries& series, std::size_t first, std::size_t end, std::size_t buckets);

struct DecimationStats {
    std::size_t input_count = 0;
    std::size_t output_count = 0;

    bool operator==(const DecimationStats&) const = default;
};

/// Of the latest call in the process, on any thread.
DecimationStats last_decimation_stats();

/// `VELTRANO_DECIMATE`
bool decimation_enabled();
void set_decimation_override(std::optional<bool> forced);

}  // namespace kestro
