#include "kestro/x11/x11_painter.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/x11/fonts.hpp"

#include "x11/xrender.hpp"

namespace kestro {
namespace {

constexpr int kMinUiFontSize = 4;

std::vector<std::string> ui_font_names(int pixel_size, bool proportional) {
    if (!proportional) {
        return {fmt::format("-misc-fixed-bold-r-normal--{}-0-75-75-c-0-iso8859-1", pixel_size)};
    }
    return {fmt::format("-adobe-helvetica-bold-r-normal--{}-0-75-75-p-0-iso8859-1", pixel_size),
            fmt::format("-urw-nimbus sans l-bold-r-normal--{}-0-0-0-p-0-iso8859-1", pixel_size)};
}

char latin1_byte(char32_t c) {
    switch (c) {
        case U'▲': return '^';
        case U'▼': return 'v';
        default: return c <= 0xFF ? static_cast<char>(c) : '?';
    }
}

}  // namespace

void X11Painter::set_font(const FontMetrics& metrics) {
    metrics_ = metrics;
    window_.reset_font();
}

bool X11Painter::set_fixed_font(int pixel_size, bool bold) {
    const auto metrics = window_.fixed_font(pixel_size, bold);
    if (metrics) {
        metrics_ = metrics;
    }
    return metrics.has_value();
}

void X11Painter::fill_rect(int x, int y, int width, int height) {
    if (width > 0 && height > 0) {
        window_.fill_rect(x, y, width, height, color_);
    }
}

void X11Painter::draw_rect(int x, int y, int width, int height) {
    if (width > 0 && height > 0) {
        window_.draw_rect(x, y, width, height, color_);
    }
}

void X11Painter::fill_arc(int x, int y, int width, int height, int start_angle, int extent) {
    if (width > 0 && height > 0) {
        window_.fill_arc(x, y, width, height, start_angle, extent, color_);
    }
}

void X11Painter::draw_arc(int x, int y, int width, int height, int start_angle, int extent) {
    if (width > 0 && height > 0) {
        window_.draw_arc(x, y, width, height, start_angle, extent, color_);
    }
}

void X11Painter::draw_line(int x1, int y1, int x2, int y2) {
    window_.draw_line(x1, y1, x2, y2, color_);
}

void X11Painter::draw_text(int x, int baseline, std::string_view text) {
    window_.draw_text(x, baseline, to_latin1(text), color_);
}

int X11Painter::text_width(std::string_view text) {
    return window_.text_width(to_latin1(text));
}

std::optional<FontMetrics> X11Painter::set_ui_font(int pixel_size, bool proportional) {
    pixel_size = std::max(pixel_size, kMinUiFontSize);
    const std::tuple key{pixel_size, proportional};
    auto known = ui_fonts_.find(key);
    if (known == ui_fonts_.end()) {
        const auto font = load_first_font(window_.backend(), ui_font_names(pixel_size, proportional));
        if (!font) {
            return std::nullopt;
        }
        known = ui_fonts_.emplace(key, *font).first;
    }
    ui_font_ = known->second.id;
    return select(known->second);
}

void X11Painter::restore_font() {
    if (ui_font_) {
        ui_font_.reset();
        window_.reset_font();
        metrics_ = window_.backend().font_metrics(window_.default_font());
    }
}

int X11Painter::ui_text_width(std::string_view text) {
    return ui_font_ ? window_.backend().text_width(*ui_font_, to_latin1(text)) : text_width(text);
}

bool X11Painter::draw_argb(int x, int y, const RenderedShape& shape, std::uint64_t key, Rgb backdrop) {
    const AccelMode mode = accel_mode();
    if (mode == AccelMode::Off || shape.width < 1 || shape.height < 1 || shape.pixels.size() != shape.mask.size()) {
        return false;
    }
    window_.flush_batch();
    return accel_composite(window_, mode, x, y, shape, key, backdrop);
}

void X11Painter::put_image(int x, int y, int width, int height, std::span<const PackedRgb> pixels) {
    if (width < 1 || height < 1) {
        return;
    }
    pixels = pixels.first(std::min(pixels.size(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height)));
    rgba_.resize(pixels.size() * 4);
    std::uint8_t* out = rgba_.data();
    for (const PackedRgb pixel : pixels) {
        *out++ = static_cast<std::uint8_t>(pixel >> 16);
        *out++ = static_cast<std::uint8_t>(pixel >> 8);
        *out++ = static_cast<std::uint8_t>(pixel);
        *out++ = 0xFF;
    }
    window_.put_image(x, y, rgba_, width, height);
}

std::optional<FontMetrics> X11Painter::load_font(std::string_view name) {
    const auto font = load_first_font(window_.backend(), {std::string(name)});
    return font ? std::optional(select(*font)) : std::nullopt;
}

FontMetrics X11Painter::select(const LoadedFont& font) {
    window_.use_font(font.id);
    metrics_ = font.metrics;
    return font.metrics;
}

std::string_view X11Painter::to_latin1(std::string_view text) {
    if (is_ascii(text)) {
        return text;
    }
    latin1_.clear();
    for (std::size_t offset = 0; offset < text.size();) {
        latin1_ += latin1_byte(next_char(text, offset));
    }
    return latin1_;
}

}  // namespace kestro
