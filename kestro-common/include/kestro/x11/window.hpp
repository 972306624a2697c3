// Drawing into one window with few requests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "kestro/x11/backend.hpp"
#include "kestro/x11/window_management.hpp"

namespace kestro {

struct X11Point {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

/// Consecutive primitives of one kind, colour and line width go out as one request, so nothing is sure to show
/// before `flush`. Drawing reports no errors: a lost connection shows at the next poll for events.
class X11Window {
public:
    X11Window(X11Backend& backend, WindowIds ids, XId default_font);
    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;

    X11Backend& backend() const { return backend_; }
    XId id() const { return ids_.window; }
    XId default_font() const { return default_font_; }

    /// Of outlines, arcs and lines. 0 means 1.
    void set_line_width(int width) { line_width_ = width == 0 ? 1 : static_cast<std::uint32_t>(width); }

    void fill_rect(int x, int y, int width, int height, Rgb color);
    void draw_rect(int x, int y, int width, int height, Rgb color);
    void fill_arc(int x, int y, int width, int height, int start_angle, int extent, Rgb color);
    void draw_arc(int x, int y, int width, int height, int start_angle, int extent, Rgb color);
    void draw_line(int x1, int y1, int x2, int y2, Rgb color);
    void draw_point(int x, int y, Rgb color);
    void draw_points(std::span<const X11Point> points, Rgb color);
    void clear(Rgb color, int width, int height) { fill_rect(0, 0, width, height, color); }
    void put_image(int x, int y, std::span<const std::uint8_t> rgba, int width, int height);

    /// In the current font, one byte to a character.
    void draw_text(int x, int baseline, std::string_view text, Rgb color);
    int text_width(std::string_view text) { return backend_.text_width(current_font_, text); }

    void use_font(XId font);
    void reset_font() { use_font(default_font_); }

    /// Makes the nearest fixed-width font current.
    std::optional<FontMetrics> fixed_font(int pixel_size, bool bold);

    /// Hands the pending primitives to the connection, so that later requests draw over them.
    void flush_batch();

    /// Sends everything to the server, without waiting for it.
    void flush();

private:
    enum class Primitive { FillRect, Rect, Segment, FillArc, Arc, Point };

    /// Drawn with the window's line width; the others always with 1.
    static constexpr bool is_stroked(Primitive kind) {
        return kind == Primitive::Rect || kind == Primitive::Segment || kind == Primitive::Arc;
    }

    struct DrawBatch {
        Primitive kind = Primitive::FillRect;
        XPixel pixel = 0;
        std::uint32_t line_width = 1;
        std::uint32_t count = 0;
        std::vector<std::int16_t> fields;  ///< on the wire, every kind of item is a row of 16-bit fields
    };

    static constexpr std::uint32_t kMaxBatchItems = 1024;

    /// Sends the pending batch first when it cannot take the item, or when it already holds `capacity` items.
    void append(Primitive kind, Rgb color, std::initializer_list<int> item, std::uint32_t capacity = kMaxBatchItems);
    /// A pooled GC, or else the base GC retargeted. Only outlines and lines change the base GC's line width.
    XId gc_for(XPixel pixel, std::optional<std::uint32_t> line_width, XId font);

    X11Backend& backend_;
    WindowIds ids_;
    XId default_font_;
    XId current_font_;
    std::uint32_t line_width_ = 1;
    DrawBatch batch_;
    std::vector<std::uint8_t> text_items_;
};

}  // namespace kestro
