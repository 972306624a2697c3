// The backend's colours and graphics contexts.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

#include "kestro/x11/backend.hpp"

#include "x11/connection.hpp"

namespace kestro {
namespace {

constexpr std::size_t kMaxPooledGcs = 256;

bool gc_pool_enabled() {
    static const bool enabled = std::getenv("VELTRANO_NO_GC_POOL") == nullptr;
    return enabled;
}

bool is_byte_mask(std::uint32_t mask) {
    return mask != 0 && mask >> std::countr_zero(mask) == 0xFF;
}

bool has_byte_channels(const xcb_visualtype_t& visual) {
    return (visual._class == XCB_VISUAL_CLASS_TRUE_COLOR || visual._class == XCB_VISUAL_CLASS_DIRECT_COLOR) &&
           is_byte_mask(visual.red_mask) && is_byte_mask(visual.green_mask) && is_byte_mask(visual.blue_mask);
}

/// 0..255 stretched to 0..65535.
std::uint16_t wide_channel(std::uint32_t channel) {
    return static_cast<std::uint16_t>(channel * 257);
}

bool change_gc(X11Connection& connection, XId gc, xcb_gc_t field, std::optional<std::uint32_t>& known,
               std::uint32_t value) {
    if (known == value) {
        return false;
    }
    known = value;
    xcb_change_gc(connection.get(), gc, field, &value);
    return true;
}

}  // namespace

std::optional<X11Backend::ChannelShifts> X11Backend::find_channel_shifts() const {
    const xcb_screen_t& screen = connection_->screen();
    std::optional<ChannelShifts> shifts;
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem > 0; xcb_depth_next(&depths)) {
        for (const xcb_visualtype_t& visual : std::span(xcb_depth_visuals(depths.data), depths.data->visuals_len)) {
            if (visual.visual_id == screen.root_visual && has_byte_channels(visual)) {
                shifts = {std::countr_zero(visual.red_mask), std::countr_zero(visual.green_mask),
                          std::countr_zero(visual.blue_mask)};
            }
        }
    }
    return shifts;
}

Result<XPixel> X11Backend::pixel_for(Rgb color) {
    const std::uint32_t red = static_cast<std::uint8_t>(color.r);
    const std::uint32_t green = static_cast<std::uint8_t>(color.g);
    const std::uint32_t blue = static_cast<std::uint8_t>(color.b);
    if (true_color_) {
        return red << true_color_->red | green << true_color_->green | blue << true_color_->blue;
    }
    const PackedRgb key = red << 16 | green << 8 | blue;
    if (const auto known = allocated_colors_.find(key); known != allocated_colors_.end()) {
        return known->second;
    }
    const auto allocated = connection_->reply(
        xcb_alloc_color_reply, xcb_alloc_color(connection_->get(), connection_->screen().default_colormap,
                                               wide_channel(red), wide_channel(green), wide_channel(blue)));
    if (!allocated) {
        return failure(allocated.error());
    }
    return allocated_colors_[key] = (*allocated)->pixel;
}

XPixel X11Backend::pixel_or_zero(Rgb color) {
    return pixel_for(color).value_or(0);
}

std::optional<XId> X11Backend::gc_for(XId base_gc, XId drawable, XPixel pixel, std::uint32_t line_width, XId font) {
    if (!gc_pool_enabled()) {
        return std::nullopt;
    }
    line_width = std::max(line_width, 1U);
    const std::tuple key{base_gc, pixel, line_width, font};
    if (const auto pooled = gc_pool_.find(key); pooled != gc_pool_.end()) {
        return pooled->second;
    }
    if (gc_pool_.size() >= kMaxPooledGcs) {
        return std::nullopt;
    }
    const auto gc = connection_->new_id();
    if (!gc) {
        return std::nullopt;
    }
    const std::array values{pixel, line_width, font};
    const std::uint32_t fields = XCB_GC_FOREGROUND | XCB_GC_LINE_WIDTH | (font != 0 ? XCB_GC_FONT : 0);
    xcb_create_gc(connection_->get(), *gc, drawable, fields, values.data());
    return gc_pool_[key] = *gc;
}

bool X11Backend::set_gc_foreground(XId gc, XPixel pixel) {
    return change_gc(*connection_, gc, XCB_GC_FOREGROUND, gc_states_[gc].foreground, pixel);
}

bool X11Backend::set_gc_line_width(XId gc, std::uint32_t width) {
    return change_gc(*connection_, gc, XCB_GC_LINE_WIDTH, gc_states_[gc].line_width, std::max(width, 1U));
}

bool X11Backend::set_gc_font(XId gc, XId font) {
    return change_gc(*connection_, gc, XCB_GC_FONT, gc_states_[gc].font, font);
}

void release_gc(X11Backend& backend, XId gc) {
    backend.gc_states_.erase(gc);
    std::erase_if(backend.gc_pool_, [&](const auto& entry) {
        const auto& [key, pooled] = entry;
        if (std::get<0>(key) != gc) {
            return false;
        }
        backend.gc_states_.erase(pooled);
        xcb_free_gc(backend.connection_->get(), pooled);
        return true;
    });
}

}  // namespace kestro
