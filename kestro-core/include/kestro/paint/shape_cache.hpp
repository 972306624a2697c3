// The per-thread cache of rendered images, under the keys of their descriptions.
#pragma once

#include <cstdint>
#include <memory>

#include "kestro/paint/buffer_pools.hpp"
#include "kestro/paint/rendered_shape.hpp"

namespace kestro {

using SharedShape = std::shared_ptr<const RenderedShape>;

/// Null when the key is not cached. Only drawing counts hits and misses.
SharedShape shape_cache_get(std::uint64_t key);

/// A full cache, of 256 entries, is emptied first.
void shape_cache_put(std::uint64_t key, SharedShape shape);

CacheStats shape_cache_stats();

/// Also zeroes the counters.
void clear_shape_cache();

}  // namespace kestro
