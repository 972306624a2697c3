// Per-thread pools of scratch lists, so that steady drawing allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kestro/style/rgb.hpp"

namespace kestro {

/// Neighbouring columns of one row; `end` is one past the last.
struct ColumnSpan {
    int start = 0;
    int end = 0;

    bool operator==(const ColumnSpan&) const = default;
};

// Each gives an empty list with at least that capacity.
std::vector<PackedRgb> take_pixels(std::size_t capacity);
std::vector<std::uint8_t> take_mask(std::size_t capacity);
std::vector<float> take_floats(std::size_t capacity);
std::vector<std::int64_t> take_words(std::size_t capacity);
std::vector<ColumnSpan> take_spans(std::size_t capacity);

// A pool keeps up to 64 lists of up to 4 Mi elements, and frees the rest.
void give_pixels(std::vector<PackedRgb> list);
void give_mask(std::vector<std::uint8_t> list);
void give_floats(std::vector<float> list);
void give_words(std::vector<std::int64_t> list);
void give_spans(std::vector<ColumnSpan> list);

struct CacheStats {
    std::uint64_t hits = 0;
    std::uint64_t misses = 0;
    std::size_t entries = 0;

    bool operator==(const CacheStats&) const = default;
};

/// The hits and misses of all five pools; the entries are the pooled pixel lists and masks.
CacheStats render_stats();

/// Frees the pooled lists and zeroes the counters. The shape cache is left alone.
void clear_render_caches();

}  // namespace kestro
