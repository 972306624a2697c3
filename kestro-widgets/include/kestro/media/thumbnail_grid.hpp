// A scrolling grid of thumbnails that renders only the rows in view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "kestro/media/thumbnail.hpp"

namespace kestro::media {

struct VisibleRange {
    std::size_t first = 0;
    std::size_t end = 0;  ///< one past the last item
    std::int64_t content_height = 0;
    std::size_t first_row = 0;

    bool operator==(const VisibleRange&) const = default;
};

/// The items of the rows in view and of `overscan` more rows on either side. The scroll is clamped to the content.
VisibleRange grid_visible_range(int scroll, int viewport_height, int row_height, int columns, std::size_t count,
                                int overscan);

struct ThumbnailGrid {
    static constexpr int kMinThumb = 64;
    static constexpr int kMaxThumb = 320;
    static constexpr std::size_t kCacheBytes = std::size_t{8} << 20;

    ThumbnailGrid(std::vector<MediaItem> media, int width, int height);

    /// From `kMinThumb` at 0 to `kMaxThumb` at 1. Returns the new `thumb`.
    int set_zoom(double fraction);

    int cell_width() const { return thumb + 12; }
    /// With the band for the caption.
    int cell_height() const { return thumb + 28; }
    int columns() const;

    /// With one row of overscan.
    VisibleRange visible_range() const;

    /// The indices of the visible range, whose thumbnails this brings into the cache.
    std::vector<std::size_t> visible_thumbnails();

    std::vector<MediaItem> items;
    ThumbnailCache cache{kCacheBytes};
    int viewport_width;
    int viewport_height;
    int thumb = 128;  ///< the width of a cell's image
    int scroll = 0;
    std::optional<std::size_t> selected;
};

}  // namespace kestro::media
