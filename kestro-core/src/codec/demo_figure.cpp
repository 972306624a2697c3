#include <array>

#include "kestro/codec/png.hpp"

namespace kestro {
namespace {

using Color = std::array<std::uint8_t, 3>;

constexpr Color kBarColor{46, 110, 200};
constexpr Color kGroundColor{90, 90, 100};
constexpr std::int64_t kBandWidth = 48;
constexpr std::int64_t kGroundHeight = 30;

Color figure_color(std::int64_t column, std::int64_t row, std::int64_t height) {
    const std::int64_t band = column / kBandWidth;
    const std::int64_t horizon = height - kGroundHeight;
    if (band % 2 == 0 && row > horizon - 37 * band % 150) {
        return kBarColor;
    }
    if (row > horizon) {
        return kGroundColor;
    }
    return {static_cast<std::uint8_t>(235 - row / 4), static_cast<std::uint8_t>(242 - row / 5), 250};
}

}  // namespace

std::string demo_figure_png(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(std::size_t{width} * height * 3);
    for (std::uint32_t row = 0; row < height; ++row) {
        for (std::uint32_t column = 0; column < width; ++column) {
            for (const std::uint8_t channel : figure_color(column, row, height)) {
                rgb.push_back(channel);
            }
        }
    }
    return encode_png_rgb(width, height, rgb).value();
}

}  // namespace kestro
