#include "kestro/options/screenshot_file.hpp"

#include <fmt/core.h>

#include "kestro/base/files.hpp"
#include "kestro/codec/png.hpp"

namespace kestro {

Result<> write_png(const std::string& path, const RgbImage& image) {
    // Such a file would be no valid PNG.
    if (image.width == 0 || image.height == 0) {
        return failure(fmt::format("cannot write screenshot {}: an image of {}x{} pixels is empty", path, image.width,
                                   image.height));
    }
    const Result<std::string> png = encode_png_rgb(image.width, image.height, image.pixels);
    if (!png) {
        return failure(png.error());
    }
    if (Result<> created = create_parents(path); !created) {
        return created;
    }
    if (const auto written = write_atomic(path, *png); !written) {
        return failure(fmt::format("cannot write screenshot {}: {}", path, written.error()));
    }
    return {};
}

}  // namespace kestro
