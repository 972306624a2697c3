#include "kestro/x11/image_checks.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "kestro/style/rgb.hpp"

namespace kestro {
namespace {

constexpr int kVisibleLumaStep = 31;
constexpr int kOutlierDistance = 10;
constexpr std::uint64_t kMaxDistinctColours = 1'000'000;

/// Only those that the bytes really hold.
std::size_t pixel_count(const RgbImage& image) {
    return std::min(std::size_t{image.width} * image.height, image.pixels.size() / 3);
}

Rgb pixel_at(const RgbImage& image, std::size_t index) {
    return {image.pixels[3 * index], image.pixels[3 * index + 1], image.pixels[3 * index + 2]};
}

int luma(Rgb color) {
    return (299 * color.r + 587 * color.g + 114 * color.b) / 1000;
}

}  // namespace

std::int64_t compare_rgb_images(const RgbImage& a, const RgbImage& b) {
    if (a.width != b.width || a.height != b.height) {
        return -1;
    }
    std::int64_t differing = 0;
    for (std::size_t i = 0; i < std::min(pixel_count(a), pixel_count(b)); ++i) {
        const Rgb p = pixel_at(a, i);
        const Rgb q = pixel_at(b, i);
        differing += luma({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) >= kVisibleLumaStep;
    }
    return differing;
}

LumaStats luma_statistics(const RgbImage& image) {
    LumaStats stats{.pixels = pixel_count(image)};
    if (stats.pixels == 0) {
        return stats;
    }
    std::array<std::uint64_t, 256> histogram{};
    for (std::size_t i = 0; i < stats.pixels; ++i) {
        ++histogram[static_cast<std::size_t>(luma(pixel_at(image, i)))];
    }
    // Searching backwards gives a tie to the brighter luma.
    const auto mode = std::max_element(histogram.rbegin(), histogram.rend());
    for (auto bin = histogram.rbegin(); bin != histogram.rend(); ++bin) {
        stats.outliers += std::abs(bin - mode) > kOutlierDistance ? *bin : 0;
    }
    stats.mode_share = static_cast<double>(*mode) * 100.0 / static_cast<double>(stats.pixels);
    return stats;
}

std::uint64_t count_non_white(const RgbImage& image) {
    std::uint64_t count = 0;
    for (std::size_t i = 0; i < pixel_count(image); ++i) {
        const Rgb pixel = pixel_at(image, i);
        count += std::min({pixel.r, pixel.g, pixel.b}) < 250;
    }
    return count;
}

std::uint64_t count_distinct_colours(const RgbImage& image) {
    std::vector<bool> seen(std::size_t{1} << 24);
    std::uint64_t count = 0;
    for (std::size_t i = 0; i < pixel_count(image) && count < kMaxDistinctColours; ++i) {
        const PackedRgb color = pixel_at(image, i).to_u32();
        count += !seen[color];
        seen[color] = true;
    }
    return count;
}

}  // namespace kestro
