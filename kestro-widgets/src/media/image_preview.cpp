/*
 * Keeps an image preview's zoom between 0.1 and 8 and describes the image in one line of text.
 */
#include "kestro/media/image_preview.hpp"

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"

namespace kestro::media {
namespace {

constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 8.0;

}  // namespace

double ImagePreview::zoom_by(double factor) {
    // A NaN stored in `zoom` would spoil every later product, so such a factor is ignored.
    if (!std::isnan(factor)) {
        zoom = clamp_to(zoom * factor, kMinZoom, kMaxZoom);
    }
    return zoom;
}

std::string ImagePreview::info() const {
    if (!image) {
        return "no image";
    }
    return fmt::format("{}  {}x{}  zoom {}", image->name, image->width, image->height, format_fixed(zoom, 2));
}

}  // namespace kestro::media
