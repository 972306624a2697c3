/*
 * Stores shared shapes in the render state under 64-bit keys that cache_key hashes from a seed and
 * a run of words. A lookup leaves the counters behind shape_cache_stats untouched, and clearing
 * resets them together with the shapes.
 */
#include "kestro/paint/shape_cache.hpp"

#include <utility>

#include "paint/render_state.hpp"

namespace kestro {
namespace {

constexpr std::size_t kMaxCachedShapes = 256;

}  // namespace

// The words must not be empty, because the first one is read without a check.
std::uint64_t cache_key(std::uint64_t seed, std::span<const std::int64_t> words) {
    FastHasher hasher;
    // The hasher starts from zero, so this is the seed mixed with the first word.
    hasher.add(seed ^ static_cast<std::uint64_t>(words.front()));
    for (const std::int64_t word : words.subspan(1)) {
        hasher.add(word);
    }
    const std::uint64_t state = hasher.finish();
    const std::uint64_t mixed = (state ^ state >> 32) * 0xD6E8FEB86659FD93;
    return mixed ^ mixed >> 32;
}

SharedShape shape_cache_get(std::uint64_t key) {
    const auto& shapes = render_state().cache.shapes;
    const auto found = shapes.find(key);
    return found == shapes.end() ? nullptr : found->second;
}

void shape_cache_put(std::uint64_t key, SharedShape shape) {
    auto& shapes = render_state().cache.shapes;
    // A full cache is emptied outright, even when the key is already in it, so it never holds more
    // than 256 shapes.
    if (shapes.size() >= kMaxCachedShapes) {
        shapes.clear();
    }
    shapes.insert_or_assign(key, std::move(shape));
}

CacheStats shape_cache_stats() {
    const ShapeCache& cache = render_state().cache;
    return {cache.hits, cache.misses, cache.shapes.size()};
}

void clear_shape_cache() {
    render_state().cache = {};
}

}  // namespace kestro
