// Inflating streams of the kinds a program meets: text, a font, a table of prices, a photograph and a screenshot.
// The reference knows each size beforehand; we do not.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include <zlib.h>

#include <fmt/core.h>

#include "kestro/codec/zlib.hpp"
#include "kestro/paint/canvas.hpp"
#include "kestro/paint/shape.hpp"

#include "comparison.hpp"

namespace kestro::bench {
namespace {

// The bytes to inflate, with the length they had before, which the zlib side needs to size its
// buffer.
struct Stream {
    std::string compressed;
    std::size_t size = 0;
};

Stream compressed(std::string_view bytes) {
    // The bound is the worst case for this input, so the output cannot run out of room.
    // `compress2` then overwrites `size` with the length it really wrote, and the string is cut to
    // that.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              bytes.size(), Z_DEFAULT_COMPRESSION);
    stream.resize(size);
    return {stream, bytes.size()};
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The project's own documents and sources.
std::string text() {
    std::string all;
    for (const char* folder : {"docs", "kestro-core/src/base", "kestro-core/src/codec"}) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KESTRO_SOURCE) / folder)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        // A directory is listed in no fixed order. Sorting keeps the joined text, and with it the
        // compressed stream, the same from run to run.
        std::ranges::sort(files);
        for (const auto& file : files) {
            all += read_file(file);
        }
    }
    return all + read_file(std::filesystem::path(KESTRO_SOURCE) / "README.md");
}

/// A bitmap font of the X server, as it lies on disk before it was gzipped.
std::string font() {
    gzFile file = gzopen("/usr/share/fonts/X11/misc/10x20-ISO8859-1.pcf.gz", "rb");
    std::string bytes;
    std::array<char, 1 << 16> buffer{};
    // Reads 65,536 bytes at a time until `gzread` gives 0 at the end or a negative number on an
    // error. If the file cannot be opened, the loop is passed over and the result is empty.
    for (int count = 0; file && (count = gzread(file, buffer.data(), buffer.size())) > 0;) {
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    if (file) {
        gzclose(file);
    }
    return bytes;
}

/// Daily prices as a viewer loads them.
std::string prices() {
    // The seed is fixed, so repeated runs inflate the same table.
    std::mt19937 random(5);
    std::normal_distribution step(0.0, 1.2);
    std::string csv = "date,open,high,low,close,volume\n";
    double price = 100.0;
    for (int day = 0; day < 40'000; ++day) {
        const double open = price;
        // A random walk that never falls below 1. This close becomes the open of the next day, so
        // neighbouring rows resemble each other as real prices do.
        price = std::max(1.0, price + step(random));
        // The high is taken from the larger of open and close and the low from the smaller, so
        // both always enclose the day's move.
        const double high = std::max(open, price) + std::abs(step(random)) / 2;
        const double low = std::min(open, price) - std::abs(step(random)) / 2;
        // The time needs 64 bits: day 39,999 gives 4,402,598,400, beyond a 32-bit `int`.
        csv += fmt::format("{},{:.2f},{:.2f},{:.2f},{:.2f},{}\n", 946'684'800 + std::int64_t{86'400} * day, open, high,
                           low, price, 500'000 + random() % 1'000'000);
    }
    return csv;
}

/// Smooth light and shade with sensor noise, as RGB.
std::string photo() {
    std::mt19937 random(2);
    std::normal_distribution noise(0.0, 4.0);
    std::string rgb;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) {
            // Stays between 0.05 and 0.95, so before noise the samples run from about 8 to 242.
            // The noise can still carry one past either end, hence the clamp.
            const double shade =
                0.5 + 0.25 * std::sin(x * 0.011) * std::cos(y * 0.017) + 0.2 * std::sin((x + y) * 0.003);
            for (const double tint : {1.0, 0.85, 0.65}) {
                rgb += static_cast<char>(std::clamp(255.0 * shade * tint + noise(random), 0.0, 255.0));
            }
        }
    }
    return rgb;
}

/// Shaded cards, with scribbles in place of text.
std::string screenshot() {
    constexpr int kWidth = 1920;
    constexpr int kHeight = 1080;
    std::mt19937 random(1);
    // Gives 0 up to `limit` - 1, so the cards are 80 to 379 wide and 30 to 179 high.
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    Canvas canvas(kWidth, kHeight);
    for (int card = 0; card < 150; ++card) {
        ShapeSpec spec{.w = 80 + below(300), .h = 30 + below(150), .radius = 8};
        spec.set_fill({{below(256), below(256), below(256)}, {40, 40, 60}});
        spec.set_shadow({0, 2, 6, 0.4F});
        const int x = below(kWidth);
        const int y = below(kHeight);
        draw_shape(canvas, x, y, spec);
        // One stroke every three pixels, kept clear of the card's sides: a card 80 wide gets 20 of
        // them.
        for (int left = x + 8; left < x + spec.w - 12; left += 3) {
            canvas.draw_line(left, y + 8 + below(10), left + below(4), y + 8 + below(10));
        }
    }
    const std::vector<std::uint8_t> pixels = canvas.to_image().pixels;
    return {pixels.begin(), pixels.end()};
}

using Source = std::string (*)();

// The source is a template argument, so each one has its own static stream. Both sides of a
// comparison name the same source and so inflate the same bytes, compressed once on first use.
template <Source source>
const Stream& stream() {
    static const Stream made = compressed(source());
    return made;
}

template <Source source>
void ours(benchmark::State& state) {
    const Stream& made = stream<source>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(zlib_decompress(made.compressed).value());
    }
}

template <Source source>
void with_zlib(benchmark::State& state) {
    const Stream& made = stream<source>();
    for (auto _ : state) {
        // Allocated anew in each pass, so the reference pays for its output buffer as part of the
        // time.
        std::vector<Bytef> bytes(made.size);
        // Holds the room available on the way in and the length written on the way out, so it is
        // set again for every pass.
        uLongf size = made.size;
        uncompress(bytes.data(), &size, reinterpret_cast<const Bytef*>(made.compressed.data()), made.compressed.size());
        benchmark::DoNotOptimize(bytes);
    }
}

// The functions are passed as template arguments, so nothing is read or compressed until a
// benchmark runs.
const Comparison kText("inflate text", 1.5, ours<text>, with_zlib<text>);
const Comparison kFont("inflate a font", 1.5, ours<font>, with_zlib<font>);
const Comparison kPrices("inflate prices", 1.5, ours<prices>, with_zlib<prices>);
const Comparison kPhoto("inflate a photograph", 1.5, ours<photo>, with_zlib<photo>);
const Comparison kScreenshot("inflate a screenshot", 1.5, ours<screenshot>, with_zlib<screenshot>);

}  // namespace
}  // namespace kestro::bench
