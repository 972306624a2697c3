/*
 * Keeps the switch that turns the series cache on or off, and builds the keys for decimated
 * series.
 */
#include "kestro/chart/series_cache.hpp"

#include "kestro/base/env.hpp"

namespace kestro {
namespace {

constinit EnvSwitch cache_switch("VELTRANO_SERIES_CACHE");

}  // namespace

bool series_cache_enabled() {
    return cache_switch.enabled();
}

void set_series_cache_override(std::optional<bool> forced) {
    cache_switch.set_override(forced);
}

// Series are identified by address and length, not by content, so values changed in place give an
// equal key.
DecimationKey decimation_key(std::span<const GraphSeries> series, std::size_t first, std::size_t end,
                             std::size_t buckets) {
    DecimationKey key{{}, first, end, buckets};
    key.series.reserve(series.size());
    for (const GraphSeries& one : series) {
        key.series.push_back({one.values.data(), one.values.size(), one.bars.data(), one.bars.size(), one.kind});
    }
    return key;
}

}  // namespace kestro
