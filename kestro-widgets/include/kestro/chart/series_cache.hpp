// The small cache in which a chart keeps what it computed for its latest repaints, and its keys.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "kestro/chart/graph_series.hpp"

namespace kestro {

/// `VELTRANO_SERIES_CACHE`
bool series_cache_enabled();
void set_series_cache_override(std::optional<bool> forced);

/// Evicts the least recently used entry. A value that was handed out outlives its eviction.
template <typename Key, typename Value>
class SeriesCache {
public:
    using Shared = std::shared_ptr<const Value>;

    SeriesCache() = default;
    explicit SeriesCache(std::size_t capacity) : capacity_(capacity) {}

    /// Null on a miss.
    Shared get(const Key& key) {
        const auto entry = std::ranges::find(entries_, key, &Entry::key);
        if (entry == entries_.end()) {
            ++misses_;
            return nullptr;
        }
        ++hits_;
        std::rotate(entry, entry + 1, entries_.end());
        return entries_.back().value;
    }

    void insert(Key key, Shared value) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.key == key; });
        entries_.push_back({std::move(key), std::move(value)});
        if (entries_.size() > capacity_) {
            entries_.erase(entries_.begin());
        }
    }

    /// While the cache is switched off, every call computes and counts as a miss, and the entries stay untouched.
    template <typename Compute>
    Shared get_or_compute(const Key& key, Compute compute) {
        if (!series_cache_enabled()) {
            ++misses_;
            return std::make_shared<const Value>(compute());
        }
        Shared value = get(key);
        if (!value) {
            value = std::make_shared<const Value>(compute());
            insert(key, value);
        }
        return value;
    }

    /// Keeps the counts of hits and misses.
    void clear() { entries_.clear(); }

    std::size_t size() const { return entries_.size(); }
    std::uint64_t hits() const { return hits_; }
    std::uint64_t misses() const { return misses_; }

private:
    struct Entry {
        Key key;
        Shared value;
    };

    std::vector<Entry> entries_;  // the most recently used last
    std::size_t capacity_ = 8;
    std::uint64_t hits_ = 0;
    std::uint64_t misses_ = 0;
};

/// Names a series' buffers, not their contents: whoever changes a series must clear the cache.
struct SeriesIdentity {
    const double* values = nullptr;
    std::size_t value_count = 0;
    const Ohlc* bars = nullptr;
    std::size_t bar_count = 0;
    SeriesKind kind = SeriesKind::Line;

    bool operator==(const SeriesIdentity&) const = default;
};

struct DecimationKey {
    std::vector<SeriesIdentity> series;
    std::size_t first = 0;
    std::size_t end = 0;
    std::size_t buckets = 0;

    bool operator==(const DecimationKey&) const = default;
};

DecimationKey decimation_key(std::span<const GraphSeries> series, std::size_t first, std::size_t end,
                             std::size_t buckets);

/// Names an indicator's outputs over one buffer of bars.
struct IndicatorCacheKey {
    const void* bars = nullptr;
    std::size_t bar_count = 0;
    std::uint64_t params_hash = 0;

    bool operator==(const IndicatorCacheKey&) const = default;
};
using OutputKey = IndicatorCacheKey;

}  // namespace kestro
