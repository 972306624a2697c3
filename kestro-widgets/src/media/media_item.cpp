/*
 * Makes sample media items and their placeholder colours, computing both from an index or seed so
 * that repeated calls give equal results.
 */
#include "kestro/media/media_item.hpp"

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"

namespace kestro::media {

Rgb MediaItem::placeholder_color() const {
    // Seed 0 would make every channel 0, so it shares the colour of seed 1. Seed 2 gives 74, 182,
    // 106.
    const int base = seed == 0 ? 1 : floor_mod(seed, 256);
    return {base * 37 % 256, base * 91 % 256, base * 53 % 256};
}

std::vector<MediaItem> thumbnail_items(std::size_t start, std::size_t end) {
    std::vector<MediaItem> items;
    // `end` is exclusive. Index 7 gives photo-007.jpg, 800 by 460, with seed 8.
    for (std::size_t i = start; i < end; ++i) {
        items.push_back({
            .name = fmt::format("photo-{:03}.jpg", i),
            .width = 640 + 80 * static_cast<int>(i % 5),
            .height = 400 + 60 * static_cast<int>(i % 3),
            .seed = static_cast<int>(i + 1),
        });
    }
    return items;
}

std::vector<MediaItem> sample_playlist(std::size_t photo_count) {
    std::vector<MediaItem> items = thumbnail_items(0, photo_count);
    items.push_back(
        {.name = "clip.mp4", .duration = 95.0, .width = 1280, .height = 720, .seed = 99, .kind = MediaKind::Video});
    return items;
}

}  // namespace kestro::media
