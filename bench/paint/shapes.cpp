// Rasterising, redrawing and blending shapes.
#include <numbers>
#include <random>
#include <vector>

#include <cairo.h>
#include <pixman.h>

#include "kestro/paint/blend.hpp"
#include "kestro/paint/shape.hpp"

#include "comparison.hpp"

namespace kestro::bench {
namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

const ShapeSpec kButton{.border = ShapeBorder{{60, 60, 60}, 1},
                        .w = 200,
                        .h = 40,
                        .radius = 8,
                        .fill_top = {230, 230, 230},
                        .fill_bottom = {200, 200, 200},
                        .backdrop = {255, 255, 255}};

// Discards all drawing, so a benchmark that uses it measures the work done before and between
// painter calls and no painting.
class IdlePainter final : public Painter {
public:
    void set_color(PackedRgb) override {}
    void set_line_width(int) override {}
    void set_font(const FontMetrics&) override {}
    bool set_fixed_font(int, bool) override { return false; }
    void fill_rect(int, int, int, int) override {}
    void draw_rect(int, int, int, int) override {}
    void fill_arc(int, int, int, int, int, int) override {}
    void draw_arc(int, int, int, int, int, int) override {}
    void draw_line(int, int, int, int) override {}
    void draw_text(int, int, std::string_view) override {}
    int text_width(std::string_view) override { return 0; }
    std::optional<FontMetrics> font_metrics() const override { return {}; }
    std::optional<FontMetrics> set_ui_font(int, bool) override { return {}; }
    void restore_font() override {}
    int ui_text_width(std::string_view) override { return 0; }
    bool draw_argb(int, int, const RenderedShape&, std::uint64_t, Rgb) override { return true; }
    void put_image(int, int, int, int, std::span<const PackedRgb>) override {}
};

void render_button(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(render_rounded_rect(kButton));
    }
}

void render_button_with_cairo(benchmark::State& state) {
    constexpr double kQuarter = std::numbers::pi / 2;
    // The 200 by 40 button plus a margin of one pixel on each side.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 202, 42);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_line_width(cairo, 1);
    // The same fill as ours: from the top colour to the bottom one.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 1, 0, 41);
    cairo_pattern_add_color_stop_rgb(gradient, 0, 230 / 255.0, 230 / 255.0, 230 / 255.0);
    cairo_pattern_add_color_stop_rgb(gradient, 1, 200 / 255.0, 200 / 255.0, 200 / 255.0);
    for (auto _ : state) {
        // Each arc is joined to the one before by a straight line, so four corners and the closing
        // line make the whole outline. The path runs from 1.5 to 200.5 across and from 1.5 to 40.5
        // down. A stroke one pixel wide adds half a pixel outside it and so covers exactly 200 by
        // 40, with an outer corner radius of 8.
        cairo_arc(cairo, 193, 9, 7.5, -kQuarter, 0);
        cairo_arc(cairo, 193, 33, 7.5, 0, kQuarter);
        cairo_arc(cairo, 9, 33, 7.5, kQuarter, 2 * kQuarter);
        cairo_arc(cairo, 9, 9, 7.5, 2 * kQuarter, 3 * kQuarter);
        cairo_close_path(cairo);
        cairo_set_source(cairo, gradient);
        // Filling with `preserve` keeps the path for the border. The stroke then clears it, so the
        // next iteration starts from an empty path.
        cairo_fill_preserve(cairo);
        cairo_set_source_rgb(cairo, 0.25, 0.25, 0.25);
        cairo_stroke(cairo);
    }
    cairo_pattern_destroy(gradient);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

void redraw_button(benchmark::State& state) {
    IdlePainter painter;
    for (auto _ : state) {
        draw_shape(painter, 0, 0, kButton);
    }
}

std::vector<std::uint32_t> screen_of(std::uint32_t pixel) {
    // Widening the first factor makes the product a `std::size_t`: 2,073,600 pixels.
    return std::vector(std::size_t{kScreenWidth} * kScreenHeight, pixel);
}

/// Premultiplied pixels over a whole screen, by how their alpha is laid out.
using Pattern = std::vector<std::uint32_t> (*)();

std::vector<std::uint32_t> opaque_screen() {
    return screen_of(0xFF402010);
}

std::vector<std::uint32_t> clear_screen() {
    return screen_of(0);
}

std::vector<std::uint32_t> translucent_screen() {
    // Alpha is 128 and the colour channels are 64, 32 and 16. In premultiplied pixels no channel
    // may exceed alpha.
    return screen_of(0x80402010);
}

/// Every pixel its own alpha, as in a soft shadow or a photograph.
std::vector<std::uint32_t> noisy_screen() {
    // The fixed seed gives both blenders the same pixels, although each body builds its own
    // buffer.
    std::mt19937 random(4);
    std::vector<std::uint32_t> pixels(std::size_t{kScreenWidth} * kScreenHeight);
    for (std::uint32_t& pixel : pixels) {
        const std::uint32_t alpha = random() % 256;
        // The divisions keep every channel at or below alpha, as premultiplied pixels require:
        // alpha 200 gives 100, 66 and 50.
        pixel = alpha << 24 | (alpha / 2) << 16 | (alpha / 3) << 8 | alpha / 4;
    }
    return pixels;
}

/// Buttons with shadows across the screen: mostly opaque or clear, with edges between.
std::vector<std::uint32_t> shapes_screen() {
    ShapeSpec spec{.border = ShapeBorder{{60, 60, 60}, 1}, .w = 180, .h = 36, .radius = 8, .backdrop = {255, 255, 255}};
    spec.set_fill({{230, 230, 230}, {200, 200, 200}});
    spec.set_shadow({0, 2, 6, 0.4F});
    const RenderedShape shape = render_rounded_rect(spec);
    // Shape and backdrop are turned into premultiplied pixels once, and the loops below only copy
    // them.
    const std::vector<PackedArgb> argb = premultiply_shape(shape, spec.backdrop);
    std::vector<std::uint32_t> pixels(std::size_t{kScreenWidth} * kScreenHeight);
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            // The remainders repeat the shape as tiles from the top left corner. Tiles that do not
            // fit are cut off at the right and bottom edges.
            pixels[std::size_t(y) * kScreenWidth + x] =
                argb[std::size_t(y % shape.height) * shape.width + x % shape.width];
        }
    }
    return pixels;
}

Body blend_screen(Pattern pattern) {
    // The pattern is a function, so its screen is built only when this body runs, before the timed
    // loop. Captured as a ready buffer, every pattern would take up memory from program start.
    return [pattern](benchmark::State& state) {
        // The destination is not reset between iterations, so each blend works on the result of
        // the one before. The pixman body does the same, which keeps the two comparable.
        auto dst = screen_of(0x336699);
        const auto src = pattern();
        for (auto _ : state) {
            blend_over_rgb(dst, src);
        }
    };
}

Body blend_screen_with_pixman(Pattern pattern) {
    return [pattern](benchmark::State& state) {
        auto dst = screen_of(0x336699);
        auto src = pattern();
        // Pixman uses the vector's memory in place and does not own it, so the vectors must
        // outlive the images and must not be resized. The stride is in bytes: 1920 pixels of 4
        // bytes make 7680.
        const auto wrap = [](pixman_format_code_t format, std::vector<std::uint32_t>& pixels) {
            return pixman_image_create_bits(format, kScreenWidth, kScreenHeight, pixels.data(), kScreenWidth * 4);
        };
        // The destination format ignores the top byte, while the source format reads it as alpha.
        pixman_image_t* under = wrap(PIXMAN_x8r8g8b8, dst);
        pixman_image_t* over = wrap(PIXMAN_a8r8g8b8, src);
        for (auto _ : state) {
            // There is no mask, and the six zeros are the origins in source, mask and destination,
            // so the whole screen is blended.
            pixman_image_composite32(PIXMAN_OP_OVER, over, nullptr, under, 0, 0, 0, 0, 0, 0, kScreenWidth,
                                     kScreenHeight);
        }
        pixman_image_unref(over);
        pixman_image_unref(under);
    };
}

const Comparison kRender("render_rounded_rect", 0.7, render_button, render_button_with_cairo);
// The reference is the full rendering of the same button, so the target allows a redraw a fiftieth
// of that time. Rendering the shape again on each redraw could not meet it.
const Comparison kRedraw("draw_shape_cached", 0.02, redraw_button, render_button);
// Each blending row passes one pattern to both sides, so they differ only in the blender.
const Comparison kBlendOpaque("blend_over_rgb, opaque", 1.0, blend_screen(opaque_screen),
                              blend_screen_with_pixman(opaque_screen));
const Comparison kBlendClear("blend_over_rgb, clear", 1.0, blend_screen(clear_screen),
                             blend_screen_with_pixman(clear_screen));
const Comparison kBlendTranslucent("blend_over_rgb, translucent", 1.0, blend_screen(translucent_screen),
                                   blend_screen_with_pixman(translucent_screen));
const Comparison kBlendNoisy("blend_over_rgb, alpha of every pixel its own", 1.0, blend_screen(noisy_screen),
                             blend_screen_with_pixman(noisy_screen));
const Comparison kBlendShapes("blend_over_rgb, shapes with shadows", 1.0, blend_screen(shapes_screen),
                              blend_screen_with_pixman(shapes_screen));

}  // namespace
}  // namespace kestro::bench
