/*
 * Renders thumbnails as packed RGB bytes and caches them within a byte budget. An item without a
 * path gets a gradient, and any other item is read as a binary PPM file and scaled; both ways end
 * in `render_pixels`, which limits the size and asks a callback for each colour.
 * `ThumbnailCache::get` renders on a miss, marks the entry as the newest and then evicts the
 * oldest ones. `entries_`, `order_` and `used_bytes_` describe the same set of thumbnails and have
 * to change together.
 */
#include "kestro/media/thumbnail.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/files.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"

namespace kestro::media {
namespace {

constexpr std::int64_t kBytesPerPixel = 3;
constexpr std::int64_t kMaxPixels = (std::int64_t{64} << 20) / kBytesPerPixel;
constexpr std::string_view kPpmMagic = "P6\n";

struct Ppm {
    int width = 0;
    int height = 0;
    // Points into the bytes given to `parse_ppm`, so those must outlive it.
    std::string_view raster;
};

/// Removes a token and the one blank or line feed that ends it. Empty when nothing ends it.
std::string_view take_token(std::string_view& rest) {
    const std::size_t end = rest.find_first_of(" \n");
    if (end == std::string_view::npos) {
        return {};
    }
    const std::string_view token = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return token;
}

std::optional<Ppm> parse_ppm(std::string_view bytes) {
    if (!bytes.starts_with(kPpmMagic)) {
        return std::nullopt;
    }
    bytes.remove_prefix(kPpmMagic.size());
    // Each `take_token` shortens `bytes`, so the reads must stay in the order width, height,
    // maximum; what remains is the raster. A number that fails to parse becomes 0 and is refused
    // below.
    const int width = parse_int<int>(take_token(bytes)).value_or(0);
    const int height = parse_int<int>(take_token(bytes)).value_or(0);
    // Parsing the maximum as an 8-bit number refuses files with two bytes per sample.
    const bool has_byte_samples = parse_int<std::uint8_t>(trim(take_token(bytes))).has_value();
    // Dividing the bytes avoids multiplying the pixel count any further. A 2 by 2 image needs 12
    // bytes: with 11, 11 / 3 = 3 is less than 4 and the file is refused.
    if (width < 1 || height < 1 || !has_byte_samples ||
        std::int64_t{width} * height > std::ssize(bytes) / kBytesPerPixel) {
        return std::nullopt;
    }
    return Ppm{width, height, bytes};
}

/// Asks `color_at(x, y)` for every pixel and keeps the low 8 bits of each channel.
std::optional<Thumbnail> render_pixels(int width, int height, const auto& color_at) {
    const std::int64_t pixels = std::int64_t{width} * height;
    // Checked before the allocation, which therefore stays within 64 MiB.
    if (width < 1 || pixels > kMaxPixels) {
        return std::nullopt;
    }
    Thumbnail thumbnail{std::vector<std::uint8_t>(static_cast<std::size_t>(pixels * kBytesPerPixel)), width, height};
    auto out = thumbnail.rgb.begin();
    for (std::int64_t y = 0; y < height; ++y) {
        for (std::int64_t x = 0; x < width; ++x) {
            const Rgb color = color_at(x, y);
            for (const int channel : {color.r, color.g, color.b}) {
                *out++ = static_cast<std::uint8_t>(channel);
            }
        }
    }
    return thumbnail;
}

std::optional<Thumbnail> render_gradient(const MediaItem& item, int size) {
    const int height = thumbnail_height(size, item.width, item.height);
    const Rgb base = item.placeholder_color();
    const auto ramp = [](std::int64_t step, std::int64_t steps) { return static_cast<int>(step * 255 / steps); };
    return render_pixels(size, height, [&](std::int64_t x, std::int64_t y) {
        // The sums may pass 255 and then wrap in `render_pixels`: 200 + 100 is stored as 44.
        return Rgb{base.r + ramp(x, size), base.g + ramp(y, height), base.b + ramp(x + y, size + height)};
    });
}

std::optional<Thumbnail> render_scaled(const Ppm& image, int size) {
    const int height = thumbnail_height(size, image.width, image.height);
    return render_pixels(size, height, [&](std::int64_t x, std::int64_t y) {
        // Picks the nearest source pixel at or before the scaled position: going from 4 columns to
        // 2, x = 1 reads column 2. The row must be rounded down before it is multiplied by the
        // width, or the index would land in the middle of a row.
        const std::int64_t pixel = y * image.height / height * image.width + x * image.width / size;
        const char* sample = image.raster.data() + pixel * kBytesPerPixel;
        // Where `char` is signed, a byte of 200 arrives as -56; keeping the low 8 bits turns it
        // back into 200.
        return Rgb{sample[0], sample[1], sample[2]};
    });
}

}  // namespace

int thumbnail_height(int size, int image_width, int image_height) {
    // Keeps the aspect ratio: 800 by 600 at size 160 gives 120. A very wide image would round to
    // 0, so the height is at least 1.
    return std::max(saturate_cast<int>(std::int64_t{size} * image_height / std::max(image_width, 1)), 1);
}

std::optional<Thumbnail> render_thumbnail(const MediaItem& item, int size) {
    if (item.path.empty()) {
        return render_gradient(item, size);
    }
    const auto bytes = read_file(item.path, {.regular_only = true});
    // The parsed image views `*bytes`, which therefore has to stay in scope until scaling is done.
    const auto image = bytes ? parse_ppm(*bytes) : std::nullopt;
    return image ? render_scaled(*image, size) : std::nullopt;
}

const Thumbnail* ThumbnailCache::get(const MediaItem& item, int size) {
    const std::string key = fmt::format("{}@{}", item.path.empty() ? item.name : item.path, size);
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        ++hits_;
        // The old request number goes before a new one is added below, so an entry has one place
        // in `order_`.
        order_.erase(found->second.last_request);
    } else {
        ++misses_;
        auto thumbnail = render_thumbnail(item, size);
        // A failure is not cached: it counts as a miss, and the next request tries again.
        if (!thumbnail) {
            return nullptr;
        }
        used_bytes_ += thumbnail->rgb.size();
        found = entries_.emplace(key, Entry{std::move(*thumbnail)}).first;
    }
    Entry& entry = found->second;
    // The sum grows by one with each request, so it serves as a clock that gives no two requests
    // the same number.
    entry.last_request = hits_ + misses_;
    order_.emplace(entry.last_request, key);
    evict_to_budget();
    return &entry.thumbnail;
}

void ThumbnailCache::evict_to_budget() {
    // The last entry stays even if it alone exceeds the budget. It is the one just requested, so
    // the pointer that `get` returns survives this eviction, though a later `get` may end it.
    while (used_bytes_ > budget_bytes_ && entries_.size() > 1) {
        const auto oldest = entries_.find(order_.begin()->second);
        used_bytes_ -= oldest->second.thumbnail.rgb.size();
        entries_.erase(oldest);
        order_.erase(order_.begin());
        ++evictions_;
    }
}

}  // namespace kestro::media
