// What the rasterisers of one thread keep between calls.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "kestro/base/fast_hash.hpp"
#include "kestro/paint/shape_cache.hpp"

namespace kestro {

template <typename T>
using Pool = std::vector<std::vector<T>>;

struct BufferPools {
    Pool<PackedRgb> pixels;
    Pool<std::uint8_t> masks;
    Pool<float> floats;
    Pool<std::int64_t> words;
    Pool<ColumnSpan> spans;
    std::uint64_t hits = 0;
    std::uint64_t misses = 0;
};

struct ShapeCache {
    FastMap<std::uint64_t, SharedShape> shapes;
    std::uint64_t hits = 0;
    std::uint64_t misses = 0;
};

struct RenderState {
    BufferPools pools;  ///< first, to outlive the shapes that were made from it
    ShapeCache cache;

    ~RenderState();
};

RenderState& render_state();

/// Hashes a description into a cache key; the seed keeps the kinds of description apart.
std::uint64_t cache_key(std::uint64_t seed, std::span<const std::int64_t> words);

/// The image cached under `key`, which `render` makes when there is none.
template <typename Render>
SharedShape cached_shape(std::uint64_t key, Render render) {
    ShapeCache& cache = render_state().cache;
    SharedShape shape = shape_cache_get(key);
    ++(shape ? cache.hits : cache.misses);
    if (!shape) {
        shape = std::make_shared<const RenderedShape>(render());
        shape_cache_put(key, shape);
    }
    return shape;
}

}  // namespace kestro
