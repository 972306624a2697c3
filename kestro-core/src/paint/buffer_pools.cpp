#include "kestro/paint/buffer_pools.hpp"

#include <utility>

#include "paint/render_state.hpp"

namespace kestro {
namespace {

constexpr std::size_t kMaxPooledLists = 64;
constexpr std::size_t kMaxPooledCapacity = 4 << 20;

// A shape in static storage is destroyed after its thread's pools.
thread_local bool pools_closed = false;

/// The smallest list that is large enough, or else the largest.
template <typename T>
std::vector<T>& best_fit(Pool<T>& pool, std::size_t capacity) {
    std::vector<T>* best = &pool.front();
    for (std::vector<T>& list : pool) {
        const bool smaller = list.capacity() < best->capacity();
        if (best->capacity() < capacity ? !smaller : smaller && list.capacity() >= capacity) {
            best = &list;
        }
    }
    return *best;
}

template <typename T>
std::vector<T> take(Pool<T> BufferPools::* which, std::size_t capacity) {
    BufferPools& pools = render_state().pools;
    Pool<T>& pool = pools.*which;
    std::vector<T> list;
    if (pool.empty()) {
        ++pools.misses;
    } else {
        best_fit(pool, capacity).swap(pool.back());
        list = std::move(pool.back());
        pool.pop_back();
        pools.hits += list.capacity() >= capacity ? 1 : 0;
    }
    list.reserve(capacity);
    return list;
}

template <typename T>
void give(Pool<T> BufferPools::* which, std::vector<T> list) {
    if (pools_closed || list.capacity() == 0 || list.capacity() > kMaxPooledCapacity) {
        return;
    }
    if (Pool<T>& pool = render_state().pools.*which; pool.size() < kMaxPooledLists) {
        list.clear();
        pool.push_back(std::move(list));
    }
}

}  // namespace

RenderState::~RenderState() {
    pools_closed = true;
}

RenderState& render_state() {
    thread_local RenderState state;
    return state;
}

std::vector<PackedRgb> take_pixels(std::size_t capacity) {
    return take(&BufferPools::pixels, capacity);
}

void give_pixels(std::vector<PackedRgb> list) {
    give(&BufferPools::pixels, std::move(list));
}

std::vector<std::uint8_t> take_mask(std::size_t capacity) {
    return take(&BufferPools::masks, capacity);
}

void give_mask(std::vector<std::uint8_t> list) {
    give(&BufferPools::masks, std::move(list));
}

std::vector<float> take_floats(std::size_t capacity) {
    return take(&BufferPools::floats, capacity);
}

void give_floats(std::vector<float> list) {
    give(&BufferPools::floats, std::move(list));
}

std::vector<std::int64_t> take_words(std::size_t capacity) {
    return take(&BufferPools::words, capacity);
}

void give_words(std::vector<std::int64_t> list) {
    give(&BufferPools::words, std::move(list));
}

std::vector<ColumnSpan> take_spans(std::size_t capacity) {
    return take(&BufferPools::spans, capacity);
}

void give_spans(std::vector<ColumnSpan> list) {
    give(&BufferPools::spans, std::move(list));
}

CacheStats render_stats() {
    const BufferPools& pools = render_state().pools;
    return {pools.hits, pools.misses, pools.pixels.size() + pools.masks.size()};
}

void clear_render_caches() {
    render_state().pools = {};
}

}  // namespace kestro
