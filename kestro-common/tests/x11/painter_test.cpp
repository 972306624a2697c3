#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "kestro/paint/accel.hpp"
#include "kestro/paint/shape.hpp"
#include "kestro/x11/image_checks.hpp"

#include "screen.hpp"

namespace kestro {
namespace {

using test::kWhite;
using test::Screen;

constexpr ShapeSpec kButton{.border = ShapeBorder{{40, 80, 160}, 1},
                            .w = 120,
                            .h = 40,
                            .radius = 10,
                            .fill_top = {200, 220, 250},
                            .fill_bottom = {90, 140, 230},
                            .backdrop = {255, 255, 255},
                            .shadow_dy = 3,
                            .shadow_blur = 8,
                            .shadow_alpha = 0.4F};

/// The smallest box around all that is not white.
Rect ink_bounds(const RgbImage& image) {
    const int width = static_cast<int>(image.width);
    int left = width;
    int right = 0;
    int top = -1;
    int bottom = 0;
    for (int i = 0; i < std::ssize(image.pixels) / 3; ++i) {
        if (image.pixels[i * 3] != 255) {
            left = std::min(left, i % width);
            right = std::max(right, i % width + 1);
            top = top < 0 ? i / width : top;
            bottom = i / width + 1;
        }
    }
    return top < 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

RgbImage picture_of(Screen& screen, const std::function<void(Painter&)>& paint) {
    screen.clear();
    paint(screen.painter);
    return screen.capture();
}

TEST(X11Painter, PrimitivesCoverWhatTheProtocolSays) {
    Screen screen;
    const struct {
        std::string_view what;
        std::function<void(Painter&)> paint;
        Rect bounds;
        std::uint64_t pixels;
    } cases[] = {
        {"box", [](Painter& p) { p.fill_rect(-2, 6, 12, 4); }, {0, 6, 10, 4}, 40},
        {"outline", [](Painter& p) { p.draw_rect(5, 6, 10, 4); }, {5, 6, 11, 5}, 28},
        {"line", [](Painter& p) { p.draw_line(5, 6, 15, 6); }, {5, 6, 10, 1}, 10},
        {"wide line", [](Painter& p) { p.set_line_width(3), p.draw_line(5, 6, 5, 16); }, {4, 6, 3, 10}, 30},
        {"width 0", [](Painter& p) { p.set_line_width(0), p.draw_line(5, 6, 5, 16); }, {5, 6, 1, 10}, 10},
        {"negative box", [](Painter& p) { p.fill_rect(5, 6, -1, 4), p.draw_rect(5, 6, 4, -1); }, {}, 0},
        {"negative arc", [](Painter& p) { p.fill_arc(5, 6, -1, 9, 0, 9999), p.draw_arc(5, 6, 9, -1, 0, 9999); }, {}, 0},
        {"16 bits of width", [](Painter& p) { p.fill_rect(5, 6, 65536 + 2, 1); }, {5, 6, 2, 1}, 2},
        {"no width in 16 bits", [](Painter& p) { p.draw_rect(5, 6, 65536, 4); }, {}, 0},
    };
    for (const auto& [what, paint, bounds, pixels] : cases) {
        const RgbImage image = picture_of(screen, paint);
        EXPECT_EQ(ink_bounds(image), bounds) << what;
        EXPECT_EQ(count_non_white(image), pixels) << what;
    }
}

TEST(X11Painter, ArcsRunCounterClockwiseAndPointsHitTheirPixels) {
    Screen screen;
    screen.painter.set_color(0xFF123456);
    screen.painter.fill_arc(0, 0, 40, 40, 0, 90 * kDegree);
    screen.painter.draw_arc(50, 0, 40, 40, 45 * kDegree, 90 * kDegree);
    screen.window.draw_points(std::vector<X11Point>{{100, 5}, {102, 7}}, {0x112, 0x34, 0x56});
    for (const auto& [x, y] : {std::pair{28, 12}, {70, 0}, {100, 5}, {102, 7}}) {
        EXPECT_EQ(screen.pixel(x, y), 0x123456U) << x << ',' << y;
    }
    for (const auto& [x, y] : {std::pair{12, 12}, {28, 28}, {70, 10}, {70, 40}, {101, 6}}) {
        EXPECT_EQ(screen.pixel(x, y), kWhite) << x << ',' << y;
    }
}

TEST(X11Painter, TextIsDrawnAndMeasuredAsLatin1) {
    Screen screen;
    const RgbImage painted = picture_of(screen, [](Painter& p) { p.draw_text(5, 20, "°C▲▼日"); });
    screen.clear();
    screen.window.draw_text(5, 20, "\260C^v?", {0, 0, 0});
    EXPECT_TRUE(painted == screen.capture());
    EXPECT_GT(count_non_white(painted), 0U);
    EXPECT_EQ(screen.painter.text_width("°C▲▼日"), screen.painter.text_width("12345"));
}

TEST(X11Painter, ALongTextIsOneUnbrokenRequest) {
    Screen screen;
    const int advance = screen.painter.text_width(" ");
    const std::string text = std::string(250, ' ') + "across the cut";
    const RgbImage whole = picture_of(screen, [&](Painter& p) { p.draw_text(-250 * advance, 20, text); });
    EXPECT_TRUE(whole == picture_of(screen, [](Painter& p) { p.draw_text(0, 20, "across the cut"); }));
    EXPECT_EQ(screen.requests([&] { screen.painter.draw_text(0, 20, text); }), 1U);
}

TEST(X11Painter, FontSelectionsChangeWhatIsDrawnAndMeasured) {
    Screen screen;
    X11Painter& painter = screen.painter;
    const auto ink_height = [&] {
        return ink_bounds(picture_of(screen, [](Painter& p) { p.draw_text(5, 60, "H"); })).height;
    };
    const FontMetrics standard = screen.backend.font_metrics(screen.window.default_font()).value();
    const int standard_height = ink_height();
    EXPECT_FALSE(painter.font_metrics());
    EXPECT_FALSE(painter.load_font("missing"));
    EXPECT_EQ(painter.load_font("9x15"), (FontMetrics{12, 3, 9}));
    EXPECT_EQ(painter.text_width("ab"), 18);

    ASSERT_TRUE(painter.set_fixed_font(20, false));
    painter.restore_font();
    EXPECT_EQ(painter.font_metrics()->char_width, 10) << "only an interface font is left by restore_font";

    ASSERT_TRUE(painter.set_ui_font(34, true));
    EXPECT_GT(ink_height(), 2 * standard_height);
    painter.set_font({1, 2, 3});
    EXPECT_EQ(painter.font_metrics(), (FontMetrics{1, 2, 3}));
    EXPECT_EQ(painter.text_width("i"), standard.char_width);
    EXPECT_LT(painter.ui_text_width("i"), painter.ui_text_width("W"));

    painter.restore_font();
    EXPECT_EQ(painter.font_metrics(), standard);
    EXPECT_EQ(painter.ui_text_width("W"), standard.char_width);
    EXPECT_EQ(ink_height(), standard_height);
}

TEST(X11Painter, MissingFontsFallBackOrChangeNothing) {
    Screen screen("320x240x24", {"-fp", "built-ins"});
    EXPECT_TRUE(screen.painter.set_fixed_font(40, true));
    EXPECT_FALSE(screen.painter.set_ui_font(20, true));
    EXPECT_EQ(screen.painter.font_metrics(), (FontMetrics{11, 2, 6})) << "those of \"fixed\"";
    EXPECT_EQ(screen.requests([&] { screen.painter.set_fixed_font(40, true); }), 0U);
}

TEST(X11Painter, AShortImageSendsItsWholeRowsOverWhatCameBefore) {
    Screen screen;
    screen.painter.fill_rect(0, 0, 9, 9);
    screen.painter.put_image(3, 4, 2, 3, std::vector<PackedRgb>{0xFF8040, 0x0000FF, 0x010203});
    EXPECT_EQ(screen.capture({3, 4, 2, 2}).pixels,
              (std::vector<std::uint8_t>{0xFF, 0x80, 0x40, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0}));
}

TEST(X11Painter, ImagesAboveTheRequestLimitGoInBands) {
    constexpr int kWidth = 1024;
    constexpr int kHeight = 1100;
    Screen screen("1024x1100x24", {"-maxbigreqsize", "1"}, {0, 0, kWidth, kHeight});
    ASSERT_LT(screen.backend.connection().max_payload(), std::size_t{kWidth} * kHeight * 4);

    RenderedShape shape(kWidth, kHeight, 0, 0);
    std::ranges::fill(shape.mask, 255);
    for (int y = 0; y < kHeight; ++y) {
        shape.pixels[y * kWidth + 7] = y;
    }
    const auto expect_rows_in_place = [&] {
        const RgbImage column = screen.capture({7, 0, 1, kHeight});
        for (int y = 0; y < kHeight; ++y) {
            ASSERT_EQ(column.pixels[y * 3 + 1] * 256 + column.pixels[y * 3 + 2], y);
        }
    };
    screen.painter.put_image(0, 0, kWidth, kHeight, shape.pixels);
    expect_rows_in_place();
    screen.clear();
    EXPECT_TRUE(screen.painter.draw_argb(0, 0, shape, 1, {}));
    expect_rows_in_place();
}

TEST(Batching, RunsOfLikePrimitivesShareARequest) {
    Screen screen;
    X11Window& window = screen.window;
    const Rgb red{255, 0, 0};
    const auto steady_requests = [&](auto draw) {
        draw();  // fills the pool
        return screen.requests(draw);
    };
    const auto boxes = [&](int count) {
        return steady_requests([&] {
            for (int i = 0; i < count; ++i) {
                window.set_line_width(i);
                window.fill_rect(0, 0, 1, 1, red);
            }
        });
    };
    EXPECT_EQ(boxes(1024), 1U);
    EXPECT_EQ(boxes(1025), 2U);

    const auto kind_width_and_colour_changes = [&] {
        window.fill_rect(0, 0, 1, 1, red);
        window.set_line_width(1);
        window.draw_rect(0, 0, 1, 1, red);
        window.set_line_width(3);
        window.draw_rect(0, 0, 1, 1, red);
        window.draw_rect(0, 0, 1, 1, {0, 0, 255});
    };
    EXPECT_EQ(steady_requests(kind_width_and_colour_changes), 4U);

    // A list of points goes out whole, also past the size of a batch of single primitives.
    const std::vector<X11Point> points(2000, X11Point{1, 1});
    EXPECT_EQ(steady_requests([&] {
                  window.draw_point(0, 0, red);
                  window.draw_points(points, red);
              }),
              1U);
}

TEST(Batching, AFullPoolRetargetsTheBaseContext) {
    Screen screen;
    X11Backend& backend = screen.backend;
    const auto [window, base_gc] = screen.ids;
    for (int i = 0; i < 300; ++i) {
        screen.window.draw_point(i % 100, i / 100, Rgb::from_u32(i));
    }
    EXPECT_EQ(screen.pixel(55, 2), 255U);
    EXPECT_EQ(screen.pixel(99, 2), 299U);
    EXPECT_TRUE(backend.gc_for(base_gc, window, 255, 0, 0));
    EXPECT_FALSE(backend.gc_for(base_gc, window, 256, 1, 0));
    EXPECT_FALSE(backend.set_gc_foreground(base_gc, 299));
    EXPECT_TRUE(backend.set_gc_line_width(base_gc, 0)) << "points leave the line width as it was";
    EXPECT_FALSE(backend.set_gc_line_width(base_gc, 1));

    EXPECT_EQ(screen.requests([&] { release_gc(backend, screen.ids.base_gc); }), 256U);
    EXPECT_TRUE(backend.gc_for(base_gc, window, 256, 1, 0));
    EXPECT_TRUE(backend.set_gc_foreground(base_gc, 299));
}

bool draws_with_pool_and_render_switched_off() {
    const test::ScopedEnv no_pool("VELTRANO_NO_GC_POOL", "0");
    const test::ScopedEnv no_render("VELTRANO_XRENDER", "off");
    Screen screen;
    screen.window.draw_point(1, 1, {1, 2, 3});
    return screen.pixel(1, 1) == 0x010203 && !screen.backend.gc_for(screen.ids.base_gc, screen.ids.window, 0, 1, 0) &&
           !screen.painter.draw_argb(0, 0, render_rounded_rect(kButton), 1, {});
}

/// Without the pool, fills and texts change only the base context's colour: the line width is an outline's.
bool retargets_the_line_width_only_for_outlines() {
    const test::ScopedEnv no_pool("VELTRANO_NO_GC_POOL", "");
    Screen screen;
    X11Window& window = screen.window;
    window.set_line_width(3);
    const unsigned outline = screen.requests([&] { window.draw_rect(0, 0, 5, 5, {0, 0, 255}); });
    const unsigned fill = screen.requests([&] { window.fill_rect(0, 0, 5, 5, {255, 0, 0}); });
    const unsigned text = screen.requests([&] { window.draw_text(0, 20, "a", {0, 255, 0}); });
    const unsigned same_width = screen.requests([&] { window.draw_rect(0, 0, 5, 5, {0, 0, 255}); });
    return outline == 3 && fill == 2 && text == 2 && same_width == 2;
}

TEST(Batching, TheEnvironmentSwitchesPoolAndRenderOff) {
    // The switches are read once, so this needs a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(draws_with_pool_and_render_switched_off() ? 0 : 1), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::exit(retargets_the_line_width_only_for_outlines() ? 0 : 1), testing::ExitedWithCode(0), "");
}

class Compositing : public testing::Test {
protected:
    void TearDown() override { set_accel_override(-1); }

    static void use(AccelMode mode) { set_accel_override(static_cast<int>(mode)); }
    static void draw_button(Painter& painter) { draw_shape(painter, 30, 25, kButton); }

    bool composite(Screen& screen, std::uint64_t key = 1) { return screen.painter.draw_argb(0, 0, dot, key, {}); }

    RenderedShape dot{3, 3, 0, 0};
};

TEST_F(Compositing, AgreesWithTheFallbackWithinRounding) {
    Screen screen;
    const AccelStats before = accel_stats();
    use(AccelMode::XRender);
    const RgbImage composited = picture_of(screen, draw_button);
    use(AccelMode::Off);
    const RgbImage fallback = picture_of(screen, draw_button);

    EXPECT_EQ(accel_stats().xrender_draws, before.xrender_draws + 1);
    EXPECT_EQ(accel_stats().fallback_draws, before.fallback_draws + 1);
    EXPECT_GT(count_non_white(composited), 120U * 40);
    // The fallback leaves out pixels that are covered by less than 5 in 255.
    EXPECT_TRUE(
        std::ranges::equal(composited.pixels, fallback.pixels, [](int a, int b) { return std::abs(a - b) < 5; }));
}

TEST_F(Compositing, BlendsWithWhatLiesBeneath) {
    Screen screen;
    screen.painter.set_color(0x00FF00);
    screen.painter.fill_rect(0, 0, 9, 9);
    dot.pixels[4] = 0x800000;
    dot.mask[4] = 128;
    ASSERT_TRUE(composite(screen));
    EXPECT_EQ(screen.pixel(1, 1), 0x807F00U);
    EXPECT_EQ(screen.pixel(2, 1), 0x00FF00U);
}

TEST_F(Compositing, AnUnchangedRepaintWaitsForNothing) {
    Screen screen;
    const auto repaint = [&] {
        screen.clear();
        draw_button(screen.painter);
        screen.painter.set_ui_font(14, true);
        screen.painter.draw_text(screen.painter.ui_text_width("OK"), 50, "OK");
        screen.painter.restore_font();
        screen.window.flush();
    };
    repaint();
    const std::uint64_t round_trips = screen.backend.round_trips();
    EXPECT_EQ(screen.requests(repaint), 5U) << "fill, composite, text and two changes of font";
    EXPECT_EQ(screen.backend.round_trips(), round_trips);
}

TEST_F(Compositing, AFullSetOfUploadsIsFreedAtOnce) {
    Screen screen;
    for (std::uint64_t key = 0; key < 256; ++key) {
        ASSERT_TRUE(composite(screen, key));
    }
    EXPECT_EQ(screen.requests([&] { composite(screen, 0); }), 1U);
    EXPECT_GT(screen.requests([&] { composite(screen, 256); }), 2U * 256);
    EXPECT_GT(screen.requests([&] { composite(screen, 0); }), 1U);
}

TEST_F(Compositing, RefusesMalformedShapesAndNeverDrawsInShmMode) {
    Screen screen;
    use(AccelMode::Shm);
    EXPECT_EQ(screen.requests([&] { EXPECT_FALSE(composite(screen)); }), 1U);
    use(AccelMode::Auto);
    dot.mask.pop_back();
    EXPECT_EQ(screen.requests([&] { EXPECT_FALSE(composite(screen)); }), 0U);
    EXPECT_FALSE(screen.painter.draw_argb(0, 0, RenderedShape(0, 5, 0, 0), 2, {}));
}

TEST_F(Compositing, AServerWithoutRenderGetsTheFallback) {
    Screen screen("320x240x24", {"-extension", "RENDER"});
    EXPECT_GT(count_non_white(picture_of(screen, draw_button)), 120U * 40);
    EXPECT_EQ(screen.requests([&] { EXPECT_FALSE(composite(screen)); }), 1U) << "only the probe";
    use(AccelMode::XRender);
    EXPECT_EQ(screen.requests([&] { EXPECT_FALSE(composite(screen)); }), 0U);
}

TEST_F(Compositing, ASixteenBitScreenAllocatesColoursAndNeitherCompositesNorCaptures) {
    Screen screen("320x240x16");
    const auto allocate = [&] { EXPECT_EQ(screen.backend.pixel_for({255, 0, 255}), 0xF81FU); };
    EXPECT_EQ(screen.requests(allocate), 1U);
    EXPECT_EQ(screen.requests(allocate), 0U);
    EXPECT_EQ(screen.requests([&] { EXPECT_FALSE(composite(screen)); }), 0U);
    draw_button(screen.painter);
    EXPECT_EQ(capture_window(screen.backend, screen.window.id(), {0, 0, 9, 9}).error(),
              "unsupported GetImage depth 16");
}

}  // namespace
}  // namespace kestro
