// Reading PNG files of three kinds: a screen compressed by a common encoder, one of our own stored screenshots,
// and a photograph. The reference reads the same bytes into RGB.
#include <cmath>
#include <random>

#include <png.h>

#include "kestro/codec/png.hpp"
#include "kestro/paint/canvas.hpp"
#include "kestro/paint/shape.hpp"

#include "comparison.hpp"

namespace kestro::bench {
namespace {

// Shared by the pictures and the encoders, which take the size from here and not from the pixel
// vectors.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// Shaded cards with lines of small marks, as text would make them.
std::vector<std::uint8_t> screen_pixels() {
    // A fixed seed gives the same sequence of numbers in every run.
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    Canvas canvas(kWidth, kHeight);
    canvas.fill_rect(0, 0, kWidth, kHeight, Rgb{246, 246, 248}.to_u32());
    for (int card = 0; card < 40; ++card) {
        ShapeSpec spec{.w = 120 + below(300), .h = 60 + below(150), .radius = 8};
        spec.set_fill({{250, 250, 252}, {232, 234, 240}});
        spec.set_shadow({0, 2, 6, 0.3F});
        const int x = below(kWidth);
        const int y = below(kHeight);
        draw_shape(canvas, x, y, spec);
        canvas.set_color(Rgb{40, 40, 50});
        // Lines are 14 pixels apart and end short of the card's foot: a card 60 high gets three,
        // at 10, 24 and 38.
        for (int line = y + 10; line < y + spec.h - 14; line += 14) {
            // Marks start 2 to 4 pixels apart and span 6 to 8 rows, an uneven pattern that is
            // harder to compress than the flat cards.
            for (int left = x + 10; left < x + spec.w - 16; left += 2 + below(3)) {
                const int top = line + below(3);
                canvas.draw_line(left, top, left + below(2), top + 6 + below(3));
            }
        }
    }
    return canvas.to_image().pixels;
}

/// Smooth light and shade with sensor noise.
std::vector<std::uint8_t> photo_pixels() {
    std::mt19937 random(2);
    std::normal_distribution noise(0.0, 4.0);
    std::vector<std::uint8_t> rgb;
    // Room for all 2,764,800 samples, so the vector never moves while it grows.
    rgb.reserve(std::size_t{kWidth} * kHeight * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double shade =
                0.5 + 0.25 * std::sin(x * 0.011) * std::cos(y * 0.017) + 0.2 * std::sin((x + y) * 0.003);
            for (const double tint : {1.0, 0.85, 0.65}) {
                // Noise can push a sample outside 0 to 255, where the conversion to a byte would
                // not be defined.
                rgb.push_back(static_cast<std::uint8_t>(std::clamp(255.0 * shade * tint + noise(random), 0.0, 255.0)));
            }
        }
    }
    return rgb;
}

/// With libpng's choice of filters and its default compression.
std::string compressed_png(const std::vector<std::uint8_t>& rgb) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With no buffer given, this call just reports the size needed. The next one writes the file
    // and sets `size` to the bytes used. A row stride of 0 means the rows are packed without
    // padding.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr);
    std::string png(size, '\0');
    png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr);
    png.resize(size);
    return png;
}

const std::string& screen_png() {
    static const std::string png = compressed_png(screen_pixels());
    return png;
}

const std::string& stored_png() {
    // Encodes the same pixels as `screen_png`, so the two rows of the report differ in the
    // encoding and not in the picture.
    static const std::string png = encode_png_rgb(kWidth, kHeight, screen_pixels()).value();
    return png;
}

const std::string& photo_png() {
    static const std::string png = compressed_png(photo_pixels());
    return png;
}

// Takes the function and not its string, so registering a comparison draws and encodes nothing.
// The file is made on the first call, before the timed loop.
Body ours(const std::string& (*file)()) {
    return [file](benchmark::State& state) {
        const std::string& png = file();
        for (auto _ : state) {
            benchmark::DoNotOptimize(decode_png(png).value());
        }
    };
}

Body with_libpng(const std::string& (*file)()) {
    return [file](benchmark::State& state) {
        const std::string& png = file();
        for (auto _ : state) {
            png_image image{};
            image.version = PNG_IMAGE_VERSION;
            png_image_begin_read_from_memory(&image, png.data(), png.size());
            // Set after the header is read, which fills in the file's own format, and before
            // `PNG_IMAGE_SIZE`, which computes the buffer from it: 1280 by 720 by 3 bytes here.
            image.format = PNG_FORMAT_RGB;
            std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
            // Decodes into the buffer and releases what the first call allocated, so each pass
            // starts with a new `png_image`.
            png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr);
            benchmark::DoNotOptimize(rgb);
        }
    };
}

const Comparison kScreen("decode_png_screen", 1.2, ours(screen_png), with_libpng(screen_png));
const Comparison kStored("decode_png_stored_screenshot", 1.2, ours(stored_png), with_libpng(stored_png));
const Comparison kPhoto("decode_png_photo", 1.2, ours(photo_png), with_libpng(photo_png));

}  // namespace
}  // namespace kestro::bench
