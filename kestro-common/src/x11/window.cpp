#include "kestro/x11/window.hpp"

#include <tuple>

#include "kestro/base/numbers.hpp"

#include "x11/connection.hpp"

namespace kestro {
namespace {

/// A length of 255 would announce a change of font.
constexpr std::size_t kMaxTextItemSize = 254;

bool has_area(int width, int height) {
    return wire_size(width) != 0 && wire_size(height) != 0;
}

template <typename Item>
const Item* items_in(const std::vector<std::int16_t>& fields) {
    return reinterpret_cast<const Item*>(fields.data());
}

}  // namespace

X11Window::X11Window(X11Backend& backend, WindowIds ids, XId default_font)
    : backend_(backend), ids_(ids), default_font_(default_font), current_font_(default_font) {
    reset_font();
}

void X11Window::fill_rect(int x, int y, int width, int height, Rgb color) {
    if (has_area(width, height)) {
        append(Primitive::FillRect, color, {x, y, width, height});
    }
}

void X11Window::draw_rect(int x, int y, int width, int height, Rgb color) {
    if (has_area(width, height)) {
        append(Primitive::Rect, color, {x, y, width, height});
    }
}

void X11Window::fill_arc(int x, int y, int width, int height, int start_angle, int extent, Rgb color) {
    if (has_area(width, height)) {
        append(Primitive::FillArc, color, {x, y, width, height, start_angle, extent});
    }
}

void X11Window::draw_arc(int x, int y, int width, int height, int start_angle, int extent, Rgb color) {
    if (has_area(width, height)) {
        append(Primitive::Arc, color, {x, y, width, height, start_angle, extent});
    }
}

void X11Window::draw_line(int x1, int y1, int x2, int y2, Rgb color) {
    append(Primitive::Segment, color, {x1, y1, x2, y2});
}

void X11Window::draw_point(int x, int y, Rgb color) {
    append(Primitive::Point, color, {x, y});
}

void X11Window::draw_points(std::span<const X11Point> points, Rgb color) {
    if (points.empty()) {
        return;
    }
    // The whole list joins one request, unless it is more than the server takes in one.
    const auto most = saturate_cast<std::uint32_t>(backend_.connection().max_payload() / sizeof(xcb_point_t));
    append(Primitive::Point, color, {points.front().x, points.front().y});
    for (const auto [x, y] : points.subspan(1)) {
        append(Primitive::Point, color, {x, y}, most);
    }
    if (batch_.count >= kMaxBatchItems) {
        flush_batch();
    }
}

void X11Window::put_image(int x, int y, std::span<const std::uint8_t> rgba, int width, int height) {
    flush_batch();
    std::ignore = backend_.put_rgba_image(ids_.window, ids_.base_gc, x, y, rgba, width, height);
}

void X11Window::draw_text(int x, int baseline, std::string_view text, Rgb color) {
    text_items_.clear();
    for (std::size_t start = 0; start < text.size(); start += kMaxTextItemSize) {
        const std::string_view piece = text.substr(start, kMaxTextItemSize);
        text_items_.push_back(static_cast<std::uint8_t>(piece.size()));
        text_items_.push_back(0);  // no gap before the piece
        text_items_.insert(text_items_.end(), piece.begin(), piece.end());
    }
    if (text_items_.empty() || text_items_.size() > backend_.connection().max_payload()) {
        return;
    }
    flush_batch();
    const XId gc = gc_for(backend_.pixel_or_zero(color), std::nullopt, current_font_);
    xcb_poly_text_8(backend_.connection().get(), ids_.window, gc, wire_coord(x), wire_coord(baseline),
                    static_cast<std::uint32_t>(text_items_.size()), text_items_.data());
}

void X11Window::use_font(XId font) {
    backend_.set_gc_font(ids_.base_gc, font);
    current_font_ = font;
}

std::optional<FontMetrics> X11Window::fixed_font(int pixel_size, bool bold) {
    const auto font = backend_.fixed_font(pixel_size, bold);
    if (!font) {
        return std::nullopt;
    }
    use_font(font->id);
    return font->metrics;
}

void X11Window::flush_batch() {
    const auto& [kind, pixel, line_width, count, fields] = batch_;
    if (count == 0) {
        return;
    }
    xcb_connection_t* const xcb = backend_.connection().get();
    const XId gc = gc_for(pixel, is_stroked(kind) ? std::optional(line_width) : std::nullopt, XCB_NONE);
    switch (kind) {
        case Primitive::FillRect:
            xcb_poly_fill_rectangle(xcb, id(), gc, count, items_in<xcb_rectangle_t>(fields));
            break;
        case Primitive::Rect: xcb_poly_rectangle(xcb, id(), gc, count, items_in<xcb_rectangle_t>(fields)); break;
        case Primitive::Segment: xcb_poly_segment(xcb, id(), gc, count, items_in<xcb_segment_t>(fields)); break;
        case Primitive::FillArc: xcb_poly_fill_arc(xcb, id(), gc, count, items_in<xcb_arc_t>(fields)); break;
        case Primitive::Arc: xcb_poly_arc(xcb, id(), gc, count, items_in<xcb_arc_t>(fields)); break;
        case Primitive::Point:
            xcb_poly_point(xcb, XCB_COORD_MODE_ORIGIN, id(), gc, count, items_in<xcb_point_t>(fields));
            break;
    }
    batch_.count = 0;
    batch_.fields.clear();
}

void X11Window::flush() {
    flush_batch();
    std::ignore = backend_.connection().flush();
}

void X11Window::append(Primitive kind, Rgb color, std::initializer_list<int> item, std::uint32_t capacity) {
    const XPixel pixel = backend_.pixel_or_zero(color);
    const std::uint32_t line_width = is_stroked(kind) ? line_width_ : 1;
    if (kind != batch_.kind || pixel != batch_.pixel || line_width != batch_.line_width || batch_.count >= capacity) {
        flush_batch();
        batch_.kind = kind;
        batch_.pixel = pixel;
        batch_.line_width = line_width;
    }
    for (const int field : item) {
        batch_.fields.push_back(wire_coord(field));
    }
    ++batch_.count;
}

XId X11Window::gc_for(XPixel pixel, std::optional<std::uint32_t> line_width, XId font) {
    if (const auto pooled = backend_.gc_for(ids_.base_gc, ids_.window, pixel, line_width.value_or(1), font)) {
        return *pooled;
    }
    // The base GC always has the current font.
    backend_.set_gc_foreground(ids_.base_gc, pixel);
    if (line_width) {
        backend_.set_gc_line_width(ids_.base_gc, *line_width);
    }
    return ids_.base_gc;
}

}  // namespace kestro
