/*
 * Covers the thinning of long series to a few buckets and the cache that keeps such results. Small
 * hand-made inputs fix the exact buckets, and random ones check that the scalar and vector paths
 * keep the extremes. The overrides for thinning, vector code and caching belong to no object, so a
 * guard puts each one back when its test ends, also after a failed assertion. The cache tests
 * count runs, hits and misses to tell a stored result from a new one.
 */
#include "kestro/chart/decimation.hpp"

#include <random>

#include <gtest/gtest.h>

#include "kestro/base/env.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/scope_guard.hpp"
#include "kestro/chart/series_cache.hpp"

namespace kestro {
namespace {

using Values = std::vector<double>;

const Values kTen{3, 1, 2, 5, 5, 5, 7, 9, 6, 8};

TEST(Decimation, SummarisesEachBucket) {
    // The end is cut from 99 to 10, and the buckets hold indices 0-2, 3-5 and 6-9. Each gives its
    // middle index, then first, lowest, highest and last value: the third is 7, then 7, 6, 9, 8.
    EXPECT_EQ(decimate_min_max(kTen, 0, 99, 3, 1),
              (std::vector<MinMaxBucket>{{1, 3, 1, 3, 2}, {4, 5, 5, 5, 5}, {7, 7, 6, 9, 8}}));
    EXPECT_EQ(last_decimation_stats(), (DecimationStats{10, 3}));
    // Indices 3-5 are all 5 and shrink to one point, while 6-9 need four points at the same index;
    // 7 values in, 5 points out.
    EXPECT_EQ(decimate_line_points(kTen, 3, 10, 2), (std::vector<SeriesPoint>{{4, 5}, {7, 7}, {7, 6}, {7, 9}, {7, 8}}));
    EXPECT_EQ(last_decimation_stats(), (DecimationStats{7, 5}));
    EXPECT_EQ(decimate_min_max(kTen, 8, 10, 5, 0), (std::vector<MinMaxBucket>{{8, 6, 6, 6, 6}, {9, 8, 8, 8, 8}}));

    const std::vector<Ohlc> bars{{1, 5, kNaN, 2}, {2, 9, 1, 3}, {3, kNaN, 2, 4}};
    // The NaN low and high are passed over: the high is the larger of 5 and 9, the low the smaller
    // of 1 and 2. Open comes from the first bar and close from the last.
    EXPECT_EQ(decimate_ohlc(bars, 0, 3, 1), (std::vector<OhlcBucket>{{1, 9, 1, 4, 1, 3}}));
    EXPECT_FALSE(decimate_ohlc(bars, 0, 3, 3));
}

TEST(Decimation, LeavesAloneWhatNeedsNone) {
    EXPECT_FALSE(decimate_line_points(kTen, 0, 10, 5));
    EXPECT_EQ(last_decimation_stats(), (DecimationStats{10, 10}));
    EXPECT_FALSE(decimate_min_max(kTen, 5, 2, 1, 1));
    EXPECT_FALSE(decimate_min_max(kTen, 20, 30, 1, 1));
    EXPECT_FALSE(decimate_min_max(kTen, 0, 10, 0, 1));
    // The product is 2^64, one more than a 64-bit size can hold, and must not wrap round to a
    // small bucket count.
    EXPECT_FALSE(decimate_min_max(kTen, 0, 10, std::size_t{1} << 63, 2));

    const ScopeGuard restore([] { set_decimation_override(std::nullopt); });
    set_decimation_override(false);
    EXPECT_FALSE(decimate_min_max(kTen, 0, 10, 1, 1));
}

TEST(Decimation, FollowsTheSeriesKind) {
    GraphSeries series{.values = kTen, .bars = std::vector<Ohlc>(6)};
    // std::get throws if the variant holds another type, so each line also checks which kind of
    // result the series gives.
    EXPECT_FALSE(std::get<DecimatedPoints>(decimate_series(series, 0, 10, 5)));
    series.kind = SeriesKind::Histogram;
    EXPECT_TRUE(std::get<DecimatedMinMax>(decimate_series(series, 0, 10, 5)));
    series.kind = SeriesKind::Candles;
    EXPECT_TRUE(std::get<DecimatedOhlc>(decimate_series(series, 0, 10, 5)));
}

TEST(Decimation, BothPathsKeepEverySpikeAndSkipGaps) {
    const ScopeGuard restore([] { set_simd_override(std::nullopt); });
    std::mt19937 random(7);
    for (const bool vector : {false, true}) {
        set_simd_override(vector);
        for (std::size_t size = 2; size < 30; ++size) {
            for (std::size_t peak = 0; peak < size; ++peak) {
                Values values(size);
                for (double& value : values) {
                    value = random() % 3 == 0 ? kNaN : static_cast<double>(random() % 100);
                }
                values[peak] = 1e305;
                // The low stands next to the peak and wraps to the front. With at least two values
                // it never overwrites the peak.
                values[(peak + 1) % size] = -1;
                const MinMaxBucket bucket = decimate_min_max(values, 0, size, 1, 1).value().at(0);
                ASSERT_EQ(std::pair(bucket.min, bucket.max), std::pair(-1.0, 1e305)) << size << ' ' << peak;
            }
        }
        // A bucket with nothing but gaps must report NaN, not the start values of the search.
        const MinMaxBucket gap = decimate_min_max(Values(20, kNaN), 0, 20, 1, 1).value().at(0);
        EXPECT_TRUE(std::isnan(gap.min) && std::isnan(gap.max));
    }
}

TEST(SeriesCaching, EvictsTheLeastRecentlyUsed) {
    SeriesCache<int, int> cache;
    for (int key = 1; key <= 9; ++key) {
        cache.insert(key, std::make_shared<int>(key));
    }
    EXPECT_FALSE(cache.get(1));
    const auto held = cache.get(2);
    cache.insert(3, std::make_shared<int>(33));
    EXPECT_EQ(cache.size(), 8U);
    // Eight entries fit. Key 2 was read and key 3 written again, so 4 is now the oldest and makes
    // room for 10.
    cache.insert(10, std::make_shared<int>(10));
    EXPECT_FALSE(cache.get(4));
    EXPECT_EQ(*cache.get(3), 33);

    cache.clear();
    // The caller shares ownership, so clearing the cache does not take the value away; the
    // counters survive it too.
    EXPECT_EQ(*held, 2);
    EXPECT_EQ(cache.hits(), 2U);
    EXPECT_EQ(cache.misses(), 2U);
}

TEST(SeriesCaching, ComputesOnceForEachBufferAndViewUnlessSwitchedOff) {
    const std::vector<GraphSeries> series{{.values = kTen}};
    const std::vector<GraphSeries> twin{{.values = kTen}};
    SeriesCache<DecimationKey, int> cache;
    int runs = 0;
    const auto fetch = [&](const auto& list, std::size_t end) {
        return *cache.get_or_compute(decimation_key(list, 0, end, 3), [&] { return ++runs; });
    };
    EXPECT_EQ(fetch(series, 10), 1);
    EXPECT_EQ(fetch(series, 9), 2);
    // The twin has equal values in another buffer, and the key tells buffers apart, so it is
    // computed anew.
    EXPECT_EQ(fetch(twin, 10), 3);
    EXPECT_EQ(fetch(series, 10), 1);

    const ScopeGuard restore([] { set_series_cache_override(std::nullopt); });
    set_series_cache_override(false);
    EXPECT_EQ(fetch(series, 10), 4);
    EXPECT_EQ(fetch(series, 5), 5);
    EXPECT_EQ(cache.size(), 3U);
    // Three misses from before and two with the cache off, where each fetch computes, counts as a
    // miss and stores nothing.
    EXPECT_EQ(cache.misses(), 5U);
}

}  // namespace
}  // namespace kestro
