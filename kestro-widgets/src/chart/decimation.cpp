/*
 * Thins a series down to what a chart has room for, while keeping the extremes that plain sampling
 * would lose. The public functions choose how many points a bucket is worth and pass the work to
 * decimate, which cuts the visible range into buckets and calls summarise on each. An empty
 * optional means that the range is to be drawn as it is. Each run also records its input and
 * output sizes in two shared atomics, which last_decimation_stats reads back.
 */
#include "kestro/chart/decimation.hpp"

#include <algorithm>
#include <atomic>

#include "kestro/base/env.hpp"
#include "kestro/base/numbers.hpp"

#include "chart/extremes.hpp"

namespace kestro {
namespace {

constinit EnvSwitch decimation_switch("VELTRANO_DECIMATE");
constinit std::atomic<std::size_t> last_input_count = 0;
constinit std::atomic<std::size_t> last_output_count = 0;

MinMaxBucket summarise(std::span<const double> values, std::size_t mid_index) {
    // Needs at least one value. The extremes skip NaN, but the first and last values are taken as
    // they are.
    const auto [min, max] = find_extremes(values);
    return {mid_index, values.front(), min, max, values.back()};
}

OhlcBucket summarise(std::span<const Ohlc> bars, std::size_t mid_index) {
    // High and low start as NaN so that the first real number replaces them; without one they stay
    // NaN.
    OhlcBucket bucket{bars.front().open, kNaN, kNaN, bars.back().close, mid_index, bars.size()};
    for (const Ohlc& bar : bars) {
        bucket.high = max_skip_nan(bucket.high, bar.high);
        bucket.low = min_skip_nan(bucket.low, bar.low);
    }
    return bucket;
}

template <typename Bucket, typename Item>
std::optional<std::vector<Bucket>> decimate(std::span<const Item> items, std::size_t first, std::size_t end,
                                            std::size_t buckets, std::size_t points_per_bucket) {
    // Limits that lie past the data or in reverse order give an empty range, not an underflow in
    // the subtraction.
    const std::size_t start = std::min(first, items.size());
    const std::size_t visible = std::clamp(end, start, items.size()) - start;
    last_input_count.store(visible, std::memory_order_relaxed);
    // With 300 buckets of 2 points, 600 values are left alone and 601 are summarised. The
    // saturating product keeps a huge bucket count from wrapping to a small limit.
    if (!decimation_enabled() || buckets == 0 || visible <= saturating_mul(buckets, points_per_bucket)) {
        last_output_count.store(visible, std::memory_order_relaxed);
        return std::nullopt;
    }

    const std::size_t count = std::min(buckets, visible);  // any more would be empty
    std::vector<Bucket> summaries;
    summaries.reserve(count);
    for (std::size_t bucket = 0; bucket < count; ++bucket) {
        // Each bucket ends where the next begins, so nothing is skipped or counted twice: 10 items
        // in 3 buckets split at 0, 3, 6 and 10. As count is at most visible, no bucket is empty,
        // which summarise relies on.
        const std::size_t from = start + bucket * visible / count;
        const std::size_t to = start + (bucket + 1) * visible / count;
        summaries.push_back(summarise(items.subspan(from, to - from), (from + to - 1) / 2));
    }
    last_output_count.store(count, std::memory_order_relaxed);
    return summaries;
}

}  // namespace

DecimatedMinMax decimate_min_max(std::span<const double> values, std::size_t first, std::size_t end,
                                 std::size_t buckets, std::size_t points_per_bucket) {
    return decimate<MinMaxBucket>(values, first, end, buckets, points_per_bucket);
}

DecimatedMinMax decimate_min_max_k2(std::span<const double> values, std::size_t first, std::size_t end,
                                    std::size_t buckets) {
    return decimate_min_max(values, first, end, buckets, 2);
}

DecimatedPoints decimate_line_points(std::span<const double> values, std::size_t first, std::size_t end,
                                     std::size_t buckets) {
    const DecimatedMinMax summaries = decimate_min_max_k2(values, first, end, buckets);
    if (!summaries) {
        return std::nullopt;
    }
    std::vector<SeriesPoint> points;
    points.reserve(4 * summaries->size());
    for (const MinMaxBucket& bucket : *summaries) {
        for (const double value : {bucket.first, bucket.min, bucket.max, bucket.last}) {
            const SeriesPoint point{bucket.mid_index, value};
            // A bucket's four points share one index, so equal neighbours add nothing: 5, 2, 9, 9
            // becomes three points.
            if (points.empty() || points.back() != point) {
                points.push_back(point);
            }
        }
    }
    // Replaces the bucket count that decimate stored with the number of points really returned.
    last_output_count.store(points.size(), std::memory_order_relaxed);
    return points;
}

DecimatedOhlc decimate_ohlc(std::span<const Ohlc> bars, std::size_t first, std::size_t end, std::size_t buckets) {
    return decimate<OhlcBucket>(bars, first, end, buckets, 1);
}

DecimatedSeries decimate_series(const GraphSeries& series, std::size_t first, std::size_t end, std::size_t buckets) {
    if (series.has_bars()) {
        return decimate_ohlc(series.bars, first, end, buckets);
    }
    if (series.kind == SeriesKind::Histogram) {
        return decimate_min_max(series.values, first, end, buckets, 1);
    }
    return decimate_line_points(series.values, first, end, buckets);
}

DecimationStats last_decimation_stats() {
    // Two separate loads, so a run on another thread can come between them.
    return {last_input_count.load(std::memory_order_relaxed), last_output_count.load(std::memory_order_relaxed)};
}

bool decimation_enabled() {
    return decimation_switch.enabled();
}

void set_decimation_override(std::optional<bool> forced) {
    decimation_switch.set_override(forced);
}

}  // namespace kestro
