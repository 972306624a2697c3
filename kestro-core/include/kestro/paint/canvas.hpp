// Pixels in memory that can be drawn on and examined without a server.
#pragma once

#include <cstdint>
#include <vector>

#include "kestro/paint/painter.hpp"
#include "kestro/paint/rgb_image.hpp"

namespace kestro {

/// Whatever falls outside the canvas is skipped. It has no glyphs: text is measured, but not drawn.
class Canvas final : public Painter {
public:
    /// Dark grey, with sides of at least 1.
    Canvas(int width, int height) { resize(width, height); }

    /// The picture is lost.
    void resize(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<const PackedRgb> pixels() const { return pixels_; }

    /// 0 outside the canvas.
    PackedRgb pixel(int x, int y) const;

    /// Positions outside the canvas count as black.
    std::uint64_t count_colour(PackedRgb color, int x, int y, int width, int height) const;

    RgbImage to_image() const;

    void clear(PackedRgb color);
    void fill_rect(int x, int y, int width, int height, PackedRgb color);

    /// Red grows to the right and green downwards.
    void fill_test_pattern();

    using Painter::set_color;
    void set_color(PackedRgb color) override { color_ = color; }
    /// A negative width draws no lines.
    void set_line_width(int width) override { line_width_ = width == 0 ? 1 : width; }
    void set_font(const FontMetrics& metrics) override { metrics_ = metrics; }
    bool set_fixed_font(int /*pixel_size*/, bool /*bold*/) override { return false; }
    void fill_rect(int x, int y, int width, int height) override { fill_rect(x, y, width, height, color_); }
    /// A wide outline grows inwards.
    void draw_rect(int x, int y, int width, int height) override;
    void fill_arc(int x, int y, int width, int height, int start_angle, int extent) override;
    /// Two dots for each degree, whatever the line width.
    void draw_arc(int x, int y, int width, int height, int start_angle, int extent) override;
    /// A wide line grows to the right when it is steep, and otherwise downwards.
    void draw_line(int x1, int y1, int x2, int y2) override;
    void draw_text(int /*x*/, int /*baseline*/, std::string_view /*text*/) override {}
    int text_width(std::string_view text) override;
    std::optional<FontMetrics> font_metrics() const override { return metrics_; }
    std::optional<FontMetrics> set_ui_font(int /*pixel_size*/, bool /*proportional*/) override { return {}; }
    void restore_font() override {}
    int ui_text_width(std::string_view text) override { return text_width(text); }
    /// Declines when `accel_mode` is off.
    bool draw_argb(int x, int y, const RenderedShape& shape, std::uint64_t key, Rgb backdrop) override;
    void put_image(int x, int y, int width, int height, std::span<const PackedRgb> pixels) override;

private:
    /// Wide enough for the sum of two coordinates.
    using Wide = std::int64_t;

    /// The part of a rectangle that lies on the canvas.
    struct Area {
        int left;
        int top;
        int right;
        int bottom;
    };

    Area clip(Wide x, Wide y, Wide width, Wide height) const;
    std::span<PackedRgb> row_of(const Area& area, int y);
    void fill(const Area& area, PackedRgb color);

    /// Hands `combine` each visible row of the canvas with the image's pixels for it.
    void place_image(int x, int y, int width, int height, std::span<const std::uint32_t> image,
                     void (*combine)(std::span<PackedRgb>, std::span<const std::uint32_t>));

    std::vector<PackedRgb> pixels_;
    std::optional<FontMetrics> metrics_;
    int width_ = 1;
    int height_ = 1;
    PackedRgb color_ = 0;
    int line_width_ = 1;
};

}  // namespace kestro
