/*
 * Works out which thumbnails of a scrolling grid are in view and renders them into the cache.
 * `grid_visible_range` is plain integer arithmetic on the scroll offset and sizes, and
 * `ThumbnailGrid` supplies its own viewport, cells and item count with one spare row on either
 * side.
 */
#include "kestro/media/thumbnail_grid.hpp"

#include <algorithm>
#include <utility>

#include "kestro/base/numbers.hpp"

namespace kestro::media {

VisibleRange grid_visible_range(int scroll, int viewport_height, int row_height, int columns, std::size_t count,
                                int overscan) {
    if (count == 0 || row_height <= 0 || columns <= 0) {
        return {};
    }
    // Rounds up without adding to the count first: 10 items in 4 columns give 9 / 4 + 1 = 3 rows.
    const std::int64_t rows = (saturate_cast<std::int64_t>(count) - 1) / columns + 1;
    const std::int64_t content_height = saturating_mul(rows, row_height);
    const std::int64_t view = std::max(viewport_height, 0);
    // Content shorter than the viewport makes the upper limit 0, so it cannot be scrolled.
    const std::int64_t top = clamp_to<std::int64_t>(scroll, 0, std::max(content_height, view) - view);

    // At the top the spare row gives -1, which the unsigned cast turns into 0.
    const auto first_row = saturate_cast<std::size_t>(top / row_height - overscan);
    // Exclusive, and rounded up to include a partly visible row: top 50, view 200 and rows of 100
    // give 349 / 100 = 3, plus 1 spare.
    const auto end_row = saturate_cast<std::size_t>((top + view + row_height - 1) / row_height + overscan);
    const auto row_start = [&](std::size_t row) { return std::min(row * static_cast<std::size_t>(columns), count); };
    return {row_start(first_row), row_start(end_row), content_height, first_row};
}

ThumbnailGrid::ThumbnailGrid(std::vector<MediaItem> media, int width, int height)
    : items(std::move(media)), viewport_width(width), viewport_height(height) {
    if (!items.empty()) {
        selected = 0;
    }
}

int ThumbnailGrid::set_zoom(double fraction) {
    thumb = clamp_to(round_to<int>(fraction * (kMaxThumb - kMinThumb) + kMinThumb), kMinThumb, kMaxThumb);
    return thumb;
}

int ThumbnailGrid::columns() const {
    // A viewport narrower than one cell still gets a column; with 0 the visible range would be
    // empty.
    return std::max(viewport_width / cell_width(), 1);
}

VisibleRange ThumbnailGrid::visible_range() const {
    return grid_visible_range(scroll, viewport_height, cell_height(), columns(), items.size(), 1);
}

std::vector<std::size_t> ThumbnailGrid::visible_thumbnails() {
    const VisibleRange range = visible_range();
    std::vector<std::size_t> indices;
    for (std::size_t index = range.first; index < range.end; ++index) {
        // Called to fill the cache; the index is listed even if rendering fails.
        cache.get(items[index], thumb);
        indices.push_back(index);
    }
    return indices;
}

}  // namespace kestro::media
