// Saving a captured window.
#pragma once

#include <string>

#include "kestro/base/result.hpp"
#include "kestro/paint/rgb_image.hpp"

namespace kestro {

/// Creates the missing folders of the path, and replaces an existing file. An image without pixels is refused.
[[nodiscard]] Result<> write_png(const std::string& path, const RgbImage& image);

}  // namespace kestro
