// Small pictures of media items, and a cache for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kestro/media/media_item.hpp"

namespace kestro::media {

struct Thumbnail {
    std::vector<std::uint8_t> rgb;  ///< three bytes to a pixel, row by row
    int width = 0;
    int height = 0;
};

/// The height that keeps an image's proportions at a width of `size`; at least 1.
int thumbnail_height(int size, int image_width, int image_height);

/// `size` pixels wide: the item's file scaled by nearest neighbour, or a gradient for an item without one.
/// Nothing when the file is no regular file with an 8-bit binary PPM, the size is below 1, or the result would
/// take more than 64 MiB.
std::optional<Thumbnail> render_thumbnail(const MediaItem& item, int size);

/// Evicts the least recently used thumbnails to stay within its budget, but always keeps the newest.
class ThumbnailCache {
public:
    explicit ThumbnailCache(std::size_t budget_bytes) : budget_bytes_(budget_bytes) {}

    /// Renders what is missing. Null when there is no thumbnail; valid until the next call.
    const Thumbnail* get(const MediaItem& item, int size);

    std::size_t size() const { return entries_.size(); }
    std::size_t budget_bytes() const { return budget_bytes_; }
    std::size_t used_bytes() const { return used_bytes_; }
    std::size_t hits() const { return hits_; }
    std::size_t misses() const { return misses_; }
    std::size_t evictions() const { return evictions_; }

private:
    struct Entry {
        Thumbnail thumbnail;
        std::size_t last_request = 0;
    };

    void evict_to_budget();

    std::map<std::string, Entry> entries_;
    std::map<std::size_t, std::string> order_;  ///< the keys by their last request
    std::size_t budget_bytes_;
    std::size_t used_bytes_ = 0;
    std::size_t hits_ = 0;
    std::size_t misses_ = 0;
    std::size_t evictions_ = 0;
};

}  // namespace kestro::media
