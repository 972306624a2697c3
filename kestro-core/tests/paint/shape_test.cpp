/*
 * Checks rendered shapes, area graphs and ring gauges, along with the caches and buffer pools they
 * pass through. Boxes are compared with a slow per-pixel definition on random input, while graphs
 * and rings are checked at chosen pixels. Drawing goes through a recording painter or a canvas,
 * and counters reveal whether a picture was rendered, reused or bypassed. Caches, pools and the
 * override outlive a call, so the fixture resets them around a test.
 */
#include "kestro/paint/shape.hpp"

#include <algorithm>
#include <cmath>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/paint/accel.hpp"
#include "kestro/paint/area_graph.hpp"
#include "kestro/paint/canvas.hpp"
#include "kestro/paint/ring_gauge.hpp"
#include "kestro/paint/shape_cache.hpp"
#include "kestro/testing/misuse_message.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro {
namespace {

using Pixel = std::pair<PackedRgb, int>;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

// Coordinates include the margin: the box itself begins at (pad, pad).
Pixel pixel_of(const RenderedShape& shape, int x, int y) {
    return {shape.pixels.at(y * shape.width + x), shape.mask.at(y * shape.width + x)};
}

/// The definition of a box's pixel, without any shortcut.
Pixel reference_pixel(const ShapeSpec& spec, float x, float y) {
    const auto unit = [](float value) { return std::clamp(value, 0.0F, 1.0F); };
    const auto w = float(std::max(spec.w, 1));
    const auto h = float(std::max(spec.h, 1));
    const float r = std::max(std::min({float(spec.radius), w / 2, h / 2}), 0.0F);
    // Signed distance to the outline, negative inside. Past the straight edges it is measured from
    // the centre of the corner's arc.
    const auto distance = [&](float px, float py) {
        const float qx = std::abs(px - w / 2) - (w / 2 - r);
        const float qy = std::abs(py - h / 2) - (h / 2 - r);
        const float ox = std::max(qx, 0.0F);
        const float oy = std::max(qy, 0.0F);
        return (qx <= 0 && qy <= 0 ? std::max(qx, qy) : std::sqrt(ox * ox + oy * oy)) - r;
    };
    // A box less than 2 high uses the top colour alone, which avoids dividing by h - 1 = 0.
    Rgb color = spec.fill_top.mix(spec.fill_bottom, spec.h < 2 ? 0 : unit(y / (h - 1)));
    if (spec.border) {
        const Rgb plain = spec.border->color;
        // The highlight tints the border in the upper half and fades out within the top two
        // pixels.
        const Rgb edge = spec.highlight && y < h / 2 ? plain.mix(*spec.highlight, 0.8F * unit(1 - y / 2)) : plain;
        // With a border of 1, the outermost pixel centre lies at -0.5 and gives -0.5 + 1 + 0.5 =
        // 1, all border; the next at -1.5 gives 0, all fill.
        color = color.mix(edge, unit(distance(x, y) + float(spec.border->width) + 0.5F));
    }
    float shadow = 0;
    if (spec.shadow_alpha > 0 && spec.shadow_blur > 0) {
        const float outside = std::max(distance(x - float(spec.shadow_dx), y - float(spec.shadow_dy)), 0.0F);
        const float s = unit(1 - outside / float(spec.shadow_blur));
        // A smooth step from the shifted box outwards: halfway through the blur, s = 0.5 gives 2 *
        // 0.25 = 0.5 of the alpha.
        shadow = (3 - 2 * s) * (s * s) * spec.shadow_alpha;
    }
    // The shadow goes onto the backdrop first and the box on top of it. The mask therefore adds
    // the shadow only where the box leaves room.
    const float coverage = unit(0.5F - distance(x, y));
    return {spec.backdrop.mix(spec.shadow_color, shadow).mix(color, coverage).to_u32(),
            round_to<int>(255 * unit(coverage + (1 - coverage) * shadow))};
}

// The ranges reach past the valid ones on purpose, with sizes of -1, negative radii and blurs,
// colours up to 280 and alphas from -0.2 to 1.2, so clamping is compared as well. The fixed seeds
// of the callers make a failing round repeatable.
ShapeSpec random_spec(std::mt19937& random) {
    const auto in = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    const auto color = [&] { return Rgb{in(-20, 280), in(0, 255), in(0, 255)}; };
    ShapeSpec spec{.w = in(-1, 44), .h = in(-1, 28), .radius = in(-2, 16), .backdrop = color()};
    spec.set_fill({color(), color()});
    spec.set_shadow({in(-5, 5), in(-5, 5), in(-2, 6), float(in(-2, 12)) / 10, color()});
    if (in(0, 3) > 0) {
        spec.border = {color(), in(-1, 7)};
    }
    if (in(0, 1) > 0) {
        spec.highlight = color();
    }
    return spec;
}

class Shapes : public testing::Test {
protected:
    Shapes() {
        clear_shape_cache();
        clear_render_caches();
    }
    // Runs even when an ASSERT leaves the test early, so the override does not reach the next test
    // on this thread.
    ~Shapes() override { set_accel_override(-1); }

    test::RecordingPainter painter;
};

TEST_F(Shapes, SpansEqualThePerPixelRule) {
    std::mt19937 random(1);
    for (int round = 0; round < 500; ++round) {
        const ShapeSpec spec = random_spec(random);
        const RenderedShape shape = render_rounded_rect(spec);
        for (int y = 0; y < shape.height; ++y) {
            for (int x = 0; x < shape.width; ++x) {
                // Samples the centre of a pixel, hence the 0.5, after moving the origin from the
                // margin to the box.
                const Pixel expected = reference_pixel(spec, float(x - shape.pad) + 0.5F, float(y - shape.pad) + 0.5F);
                ASSERT_EQ(pixel_of(shape, x, y), expected) << "round " << round << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(Shapes, SquareBoxHasMarginBorderAndFill) {
    ShapeSpec spec{.border = ShapeBorder{kRed, 1}, .w = 10, .h = 6, .backdrop = kBlue, .shadow_alpha = 0.5F};
    spec.set_fill({kGreen, kGreen});
    const RenderedShape shape = render_rounded_rect(spec);
    // An alpha without a blur casts no shadow, so the margin stays at 1 and the image is 10 + 2 by
    // 6 + 2.
    EXPECT_EQ(std::tuple(shape.width, shape.height, shape.pad), std::tuple(12, 8, 1));
    EXPECT_EQ(pixel_of(shape, 0, 3), Pixel(0x0000FF, 0));
    EXPECT_EQ(pixel_of(shape, 1, 3), Pixel(0xFF0000, 255));
    EXPECT_EQ(pixel_of(shape, 2, 3), Pixel(0x00FF00, 255));
    spec.set_shadow({1, -3, 4, 0.5F});
    // The shadow reaches 3 + 4 = 7 pixels above the box, so a margin below 7 would cut it off.
    EXPECT_EQ(render_rounded_rect(spec).pad, 9);
}

TEST_F(Shapes, CacheCountsAndStartsOverWhenFull) {
    // An empty box is neither looked up nor drawn.
    draw_shape(painter, 0, 0, {.w = 0, .h = 5});
    EXPECT_EQ(shape_cache_stats(), CacheStats{});
    draw_shape(painter, 7, 8, {.w = 4, .h = 1, .fill_top = kRed, .shadow_alpha = 0.3001F});
    // The key does not tell alphas this close apart, so the second draw is a hit and still reaches
    // the painter.
    draw_shape(painter, 7, 8, {.w = 4, .h = 1, .fill_top = kRed, .shadow_alpha = 0.3004F});
    EXPECT_EQ(shape_cache_stats(), (CacheStats{1, 1, 1}));
    EXPECT_EQ(painter.calls.at(1), (test::DrawCall{test::Op::Shape, {7, 8, 4, 1}, 0xFF0000}));
    // On a 2 x 2 box these radii look alike, but each makes its own key. With the entry from
    // above, 255 of them fill the cache to 256; the last one empties it and stays alone.
    for (int radius = 1; radius <= 256; ++radius) {
        draw_shape(painter, 0, 0, {.w = 2, .h = 2, .radius = radius});
    }
    EXPECT_EQ(shape_cache_stats(), (CacheStats{1, 257, 1}));
}

TEST_F(Shapes, FallbackPaintsOnlyCoveredPixels) {
    set_accel_override(0);
    std::mt19937 random(2);
    // The counter is not reset by the fixture, so the start value is taken off at the end.
    const std::uint64_t fallbacks = accel_stats().fallback_draws;
    for (int round = 0; round < 20; ++round) {
        ShapeSpec spec = random_spec(random);
        // Sizes start at -1, so adding 2 ensures a box of at least 1 by 1 that is really drawn.
        spec.w += 2;
        spec.h += 2;
        const RenderedShape shape = render_rounded_rect(spec);
        Canvas canvas(shape.width, shape.height);
        draw_shape(canvas, shape.pad, shape.pad, spec);
        for (std::size_t i = 0; i < shape.mask.size(); ++i) {
            // The fallback cannot blend: from a mask of 5 upwards it copies the finished pixel,
            // and below that it leaves the canvas's 0x202020.
            ASSERT_EQ(canvas.pixels()[i], shape.mask[i] >= 5 ? shape.pixels[i] : 0x202020) << round;
        }
    }
    EXPECT_EQ(accel_stats().fallback_draws, fallbacks + 20);
}

TEST_F(Shapes, HugeOnesAreDrawnFlat) {
    // A picture of 10^12 pixels is not rendered or cached; the box becomes a plain fill and the
    // graph a line. Calling the renderer directly with such a size is a misuse.
    const ShapeSpec huge{.w = 1'000'000, .h = 1'000'000, .fill_top = kRed, .fill_bottom = kRed};
    draw_shape(painter, 1, 2, huge);
    EXPECT_EQ(painter.calls.at(0), (test::DrawCall{test::Op::FillRect, {1, 2, huge.w, huge.h}, 0xFF0000}));
    draw_area_graph(painter, Palette{}, 0, 0, huge.w, huge.h, std::vector{0.0, 1.0}, {});
    // The line starts at 2 above the bottom for the value 0 and rises to y = 6 for the value 1.
    EXPECT_EQ(painter.calls.back().box, (Rect{0, 999'998, 999'999, -999'992}));
    EXPECT_EQ(shape_cache_stats(), CacheStats{});
    EXPECT_EQ(test::misuse_message([&] { return render_rounded_rect(huge); }), "image is too large to rasterise");
}

TEST_F(Shapes, ThreadsHaveTheirOwnCacheAndEndCleanly) {
    // The other thread fills its own cache and takes it along when it ends, so this thread's
    // counts stay at zero.
    std::thread([this] { draw_shape(painter, 0, 0, {.w = 5, .h = 5}); }).join();
    EXPECT_EQ(shape_cache_stats(), CacheStats{});
}

TEST_F(Shapes, PoolsGiveTheBestFitAndStayBounded) {
    std::vector<PackedRgb> lists[] = {take_pixels(10), take_pixels(200), take_pixels(60)};
    for (auto& list : lists) {
        give_pixels(std::move(list));
    }
    // 60 is the smallest list that holds 50, so the one of 200 is passed over.
    EXPECT_EQ(take_pixels(50).capacity(), 60U);
    EXPECT_GE(take_pixels(500).capacity(), 500U);
    EXPECT_EQ(take_pixels(1).capacity(), 10U);
    // One byte above 4 MiB, and so too large to be kept: no entries are counted below.
    give_mask(std::vector<std::uint8_t>(4'194'305));
    EXPECT_EQ(render_stats(), (CacheStats{2, 3, 0}));
    // One more than the pool holds; the surplus list is dropped.
    for (int i = 0; i < 65; ++i) {
        give_mask({1, 2});
    }
    EXPECT_EQ(render_stats().entries, 64U);
    // A reused list comes back without its old elements, so the number asked for is room and not
    // size.
    EXPECT_TRUE(take_mask(1).empty());
    clear_render_caches();
    // The result is discarded at once and returns its pixels and mask to the pools. The second
    // call finds both, which gives two misses, then two hits, and two entries.
    render_rounded_rect({.w = 5, .h = 5});
    render_rounded_rect({.w = 5, .h = 5});
    EXPECT_EQ(render_stats(), (CacheStats{2, 2, 2}));
}

TEST_F(Shapes, AreaGraphLayersLineGlowAndArea) {
    const auto graph = [](double value, float alpha) {
        // A single value makes a level line across the whole width, so the column checked matters
        // little.
        return render_area_graph(9, 40, std::vector{value}, {kRed, kRed}, {kBlue, kBlue}, alpha, 2.5F);
    };
    const RenderedShape filled = graph(7.0, 1);  // clamped to 1, which lies at y = 6
    EXPECT_EQ(pixel_of(filled, 8, 5), Pixel(0xFF1414, 255));
    EXPECT_EQ(pixel_of(filled, 0, 2).first, 0x0B00F4U);   // glow: 0.18 * 0.5^2
    EXPECT_EQ(pixel_of(filled, 4, 22).first, 0xA0005FU);  // area: (1 - 16.5 / 34)^0.7
    // With an alpha of 0 the area vanishes and the background shows. A NaN draws no line at all,
    // unlike 0, whose line runs near the bottom.
    EXPECT_EQ(pixel_of(graph(1, 0), 4, 22).first, 0x0000FFU);
    EXPECT_EQ(pixel_of(graph(0, 1), 4, 37).first, 0xFF1414U);
    EXPECT_EQ(pixel_of(graph(kNaN, 1), 4, 37).first, 0x0000FFU);
}

TEST_F(Shapes, AreaGraphIsCachedByItsValues) {
    const std::vector<double> series[] = {{}, {0.0, 0.5}, {0.0, 0.5}, {0.0, 0.6}, {kNaN, 0.5}};
    // The empty series draws nothing, and the repeated one is the single hit. The size of 1 by 1
    // is raised to 2 by 2.
    for (const auto& values : series) {
        draw_area_graph(painter, Palette{}, 3, 4, 1, 1, values, {});
    }
    EXPECT_EQ(shape_cache_stats(), (CacheStats{1, 3, 3}));
    EXPECT_EQ(painter.calls.at(0), (test::DrawCall{test::Op::Image, {3, 4, 2, 2}}));
}

TEST_F(Shapes, RingFillsClockwiseAndIsOpenAtTheBottom) {
    // The ring covers 270 degrees from the lower left. Nine o'clock is 45 / 270 = 1/6 of the way,
    // giving 200 / 6 = 33 = 0x21, and the top is halfway, giving 100 = 0x64. Colours thus follow
    // the whole ring, not the filled part; three o'clock at 225 / 270 lies beyond 0.6 and shows
    // the track.
    const RenderedShape ring = render_ring_gauge(61, 0.6F, 10, {{0, 0, 0}, {200, 0, 0}}, kGreen, kBlue);
    EXPECT_EQ(pixel_of(ring, 7, 30), Pixel(0x210000, 255));  // a sixth of the way
    EXPECT_EQ(pixel_of(ring, 30, 7), Pixel(0x640000, 255));
    EXPECT_EQ(pixel_of(ring, 53, 30), Pixel(0x00FF00, 255));
    // Lies just past the ring's end, within the gap, and is covered because the end is rounded.
    EXPECT_EQ(pixel_of(ring, 45, 49), Pixel(0x00FF00, 255));  // the track's cap
    EXPECT_EQ(pixel_of(ring, 30, 53), Pixel(0x0000FF, 0));
    EXPECT_EQ(pixel_of(ring, 30, 30), Pixel(0x0000FF, 0));
    // Sizes below 8 are raised to 8, even with a thickness far beyond the ring.
    EXPECT_EQ(render_ring_gauge(5, 0, 40, {}, {}, {}).width, 8);
}

}  // namespace
}  // namespace kestro
