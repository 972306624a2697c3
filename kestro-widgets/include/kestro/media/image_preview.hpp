// One image, looked at with a zoom.
#pragma once

#include <optional>
#include <string>

#include "kestro/media/media_item.hpp"

namespace kestro::media {

struct ImagePreview {
    std::optional<MediaItem> image;
    double zoom = 1.0;  ///< at 1 the image just fits its area

    /// Returns the new zoom, which stays within 0.1 to 8. NaN changes nothing.
    double zoom_by(double factor);

    /// "photo-000.jpg  640x400  zoom 1.00", or "no image".
    std::string info() const;
};

}  // namespace kestro::media
