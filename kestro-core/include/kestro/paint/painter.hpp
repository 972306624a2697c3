// The interface through which everything is drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "kestro/paint/font_metrics.hpp"
#include "kestro/style/rgb.hpp"

namespace kestro {

struct RenderedShape;

/// Angles count 1/64 degree, counter-clockwise from three o'clock.
inline constexpr int kDegree = 64;
inline constexpr int kFullCircle = 360 * kDegree;

/// Coordinates are pixels from the top-left corner. Colour, line width and font stay as they were last set, also
/// from one repaint to the next. Drawing reports no errors.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void set_color(PackedRgb color) = 0;
    void set_color(Rgb color) { set_color(color.to_u32()); }

    /// 0 means 1.
    virtual void set_line_width(int width) = 0;

    /// Returns to the default font and reports these metrics for it.
    virtual void set_font(const FontMetrics& metrics) = 0;

    /// False, and nothing changes, when there is no such font.
    virtual bool set_fixed_font(int pixel_size, bool bold) = 0;

    virtual void fill_rect(int x, int y, int width, int height) = 0;

    /// The outline runs through both corners, so it covers one pixel more than `width` by `height`.
    virtual void draw_rect(int x, int y, int width, int height) = 0;

    /// A slice of the ellipse inside the given box.
    virtual void fill_arc(int x, int y, int width, int height, int start_angle, int extent) = 0;
    virtual void draw_arc(int x, int y, int width, int height, int start_angle, int extent) = 0;

    virtual void draw_line(int x1, int y1, int x2, int y2) = 0;
    virtual void draw_text(int x, int baseline, std::string_view text) = 0;

    /// In the current font.
    virtual int text_width(std::string_view text) = 0;
    virtual std::optional<FontMetrics> font_metrics() const = 0;

    /// Selects the nearest interface font until `restore_font`; nothing when there is none.
    virtual std::optional<FontMetrics> set_ui_font(int pixel_size, bool proportional) = 0;
    virtual void restore_font() = 0;

    /// In the interface font when one is selected, else like `text_width`.
    virtual int ui_text_width(std::string_view text) = 0;

    /// Composites a shape that was rendered over `backdrop`; equal keys promise equal images. False means that
    /// nothing was drawn and the caller must paint its own fallback.
    virtual bool draw_argb(int x, int y, const RenderedShape& shape, std::uint64_t key, Rgb backdrop) = 0;

    /// Copies opaque pixels, given row by row.
    virtual void put_image(int x, int y, int width, int height, std::span<const PackedRgb> pixels) = 0;
};

}  // namespace kestro
