// Something to view or play, and sample items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kestro/style/rgb.hpp"

namespace kestro::media {

enum class MediaKind : std::uint8_t { Image, Video };

struct MediaItem {
    std::string name;
    std::string path;       ///< empty for a simulated item; an image file is a binary PPM
    double duration = 0.0;  ///< seconds
    int width = 0;
    int height = 0;
    int seed = 0;  ///< picks the placeholder's colour; 0 counts as 1
    MediaKind kind = MediaKind::Image;

    /// The colour at the top left of the generated thumbnail.
    Rgb placeholder_color() const;
};

/// The sample photos with the indices from `start` up to, but without, `end`.
std::vector<MediaItem> thumbnail_items(std::size_t start, std::size_t end);

/// That many sample photos, and then one video.
std::vector<MediaItem> sample_playlist(std::size_t photo_count);

}  // namespace kestro::media
