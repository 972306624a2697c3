// Inflating a screenshot. The reference knows its size beforehand.
#include <random>

#include <zlib.h>

#include "kestro/codec/zlib.hpp"
#include "kestro/paint/canvas.hpp"
#include "kestro/paint/shape.hpp"

#include "comparison.hpp"

namespace kestro::bench {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr std::size_t kSize = std::size_t{kWidth} * kHeight * 3;

/// Shaded cards, with scribbles in place of text.
std::string compressed_screenshot() {
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    Canvas canvas(kWidth, kHeight);
    for (int card = 0; card < 150; ++card) {
        ShapeSpec spec{.w = 80 + below(300), .h = 30 + below(150), .radius = 8};
        spec.set_fill({{below(256), below(256), below(256)}, {40, 40, 60}});
        spec.set_shadow({0, 2, 6, 0.4F});
        const int x = below(kWidth);
        const int y = below(kHeight);
        draw_shape(canvas, x, y, spec);
        for (int left = x + 8; left < x + spec.w - 12; left += 3) {
            canvas.draw_line(left, y + 8 + below(10), left + below(4), y + 8 + below(10));
        }
    }
    uLongf size = compressBound(kSize);
    std::string stream(size, '\0');
    compress(reinterpret_cast<Bytef*>(stream.data()), &size, canvas.to_image().pixels.data(), kSize);
    stream.resize(size);
    return stream;
}

const std::string& screenshot() {
    static const std::string stream = compressed_screenshot();
    return stream;
}

void inflate_screenshot(benchmark::State& state) {
    const std::string& stream = screenshot();
    for (auto _ : state) {
        benchmark::DoNotOptimize(zlib_decompress(stream).value());
    }
}

void inflate_screenshot_with_zlib(benchmark::State& state) {
    const std::string& stream = screenshot();
    for (auto _ : state) {
        std::vector<Bytef> pixels(kSize);
        uLongf size = kSize;
        uncompress(pixels.data(), &size, reinterpret_cast<const Bytef*>(stream.data()), stream.size());
        benchmark::DoNotOptimize(pixels);
    }
}

const Comparison kInflate("inflate_screenshot", 1.5, inflate_screenshot, inflate_screenshot_with_zlib);

}  // namespace
}  // namespace kestro::bench
