#include "x11/xrender.hpp"

#include <algorithm>
#include <tuple>

#include <xcb/render.h>

#include "kestro/paint/blend.hpp"

#include "x11/connection.hpp"

namespace kestro {
namespace {

constexpr std::size_t kMaxUploads = 256;
constexpr std::uint8_t kWindowDepth = 24;
constexpr std::uint8_t kArgbDepth = 32;
constexpr std::uint32_t kRenderMajorVersion = 0;
constexpr std::uint32_t kRenderMinorVersion = 11;

using FormatsReply = xcb_render_query_pict_formats_reply_t;
using Format = xcb_render_pictforminfo_t;

bool is_argb32(const Format& format) {
    const xcb_render_directformat_t& bits = format.direct;
    return format.depth == kArgbDepth && bits.alpha_shift == 24 && bits.red_shift == 16 && bits.green_shift == 8 &&
           bits.blue_shift == 0 && bits.alpha_mask == 255 && bits.red_mask == 255 && bits.green_mask == 255 &&
           bits.blue_mask == 255;
}

bool is_opaque24(const Format& format) {
    return format.depth == kWindowDepth && format.direct.alpha_mask == 0;
}

// Here and below, an id of 0 reports a failure.
XId first_format(const FormatsReply& reply, bool (*wanted)(const Format&)) {
    const std::span formats(xcb_render_query_pict_formats_formats(&reply), reply.num_formats);
    const auto found = std::ranges::find_if(formats, wanted);
    return found == formats.end() ? 0 : found->id;
}

XId root_visual_format(const FormatsReply& reply, const X11Connection& connection) {
    auto screens = xcb_render_query_pict_formats_screens_iterator(&reply);
    if (connection.screen_number() >= screens.rem) {
        return 0;
    }
    for (int skipped = 0; skipped < connection.screen_number(); ++skipped) {
        xcb_render_pictscreen_next(&screens);
    }
    for (auto depths = xcb_render_pictscreen_depths_iterator(screens.data); depths.rem > 0;
         xcb_render_pictdepth_next(&depths)) {
        for (const auto& entry : std::span(xcb_render_pictdepth_visuals(depths.data), depths.data->num_visuals)) {
            if (depths.data->depth == kWindowDepth && entry.visual == connection.screen().root_visual) {
                return entry.format;
            }
        }
    }
    return 0;
}

bool query_formats(XRenderState& state, X11Connection& connection) {
    // libxcb closes the connection on a request to an extension that the server lacks.
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection.get(), &xcb_render_id);
    if (extension == nullptr || extension->present == 0) {
        return false;
    }
    // Both questions go out before the first answer is awaited: one round trip.
    const auto version_cookie = xcb_render_query_version(connection.get(), kRenderMajorVersion, kRenderMinorVersion);
    const auto formats_cookie = xcb_render_query_pict_formats(connection.get());
    const auto version = connection.reply(xcb_render_query_version_reply, version_cookie);
    const auto formats = connection.later_reply(xcb_render_query_pict_formats_reply, formats_cookie);
    if (!version || !formats) {
        return false;
    }
    state.argb32_format = first_format(**formats, is_argb32);
    state.window_format = root_visual_format(**formats, connection);
    if (state.window_format == 0) {
        state.window_format = first_format(**formats, is_opaque24);
    }
    return state.argb32_format != 0 && state.window_format != 0;
}

XId create_picture(X11Connection& connection, XId drawable, XId format) {
    const XId picture = connection.new_id().value_or(0);
    const bool created = picture != 0 && connection.check(xcb_render_create_picture_checked(
                                             connection.get(), picture, drawable, format, 0, nullptr));
    return created ? picture : 0;
}

XId create_shape_pixmap(X11Connection& connection, const RenderedShape& shape, Rgb backdrop) {
    const XId pixmap = connection.new_id().value_or(0);
    const XId gc = connection.new_id().value_or(0);
    if (pixmap == 0 || gc == 0 ||
        !connection.check(xcb_create_pixmap_checked(connection.get(), kArgbDepth, pixmap, connection.screen().root,
                                                    wire_size(shape.width), wire_size(shape.height)))) {
        return 0;
    }
    const std::vector<PackedArgb> pixels = premultiply_shape(shape, backdrop);
    std::vector<std::uint8_t> bytes(pixels.size() * 4);
    argb_to_server_bytes(bytes, pixels, connection.lsb_first());

    xcb_create_gc(connection.get(), gc, pixmap, 0, nullptr);
    const Result<> sent = connection.put_image(pixmap, gc, kArgbDepth, {0, 0, shape.width, shape.height}, bytes);
    xcb_free_gc(connection.get(), gc);
    return sent ? pixmap : 0;
}

void free_uploads(XRenderState& state, X11Connection& connection) {
    for (const auto& [key, upload] : state.uploads) {
        xcb_render_free_picture(connection.get(), upload.picture);
        xcb_free_pixmap(connection.get(), upload.pixmap);
    }
    state.uploads.clear();
}

XId shape_picture(XRenderState& state, X11Connection& connection, const RenderedShape& shape, std::uint64_t key,
                  Rgb backdrop) {
    if (const auto known = state.uploads.find(key); known != state.uploads.end()) {
        return known->second.picture;
    }
    if (state.uploads.size() >= kMaxUploads) {
        free_uploads(state, connection);
    }
    const XId pixmap = create_shape_pixmap(connection, shape, backdrop);
    const XId picture = pixmap != 0 ? create_picture(connection, pixmap, state.argb32_format) : 0;
    if (picture != 0) {
        state.uploads[key] = {picture, pixmap};
    }
    return picture;
}

XId window_picture(XRenderState& state, X11Connection& connection, XId window) {
    XId& picture = state.window_pictures[window];
    if (picture == 0) {
        picture = create_picture(connection, window, state.window_format);
    }
    return picture;
}

bool xrender_draw(XRenderState& state, X11Window& window, int x, int y, const RenderedShape& shape, std::uint64_t key,
                  Rgb backdrop) {
    X11Connection& connection = window.backend().connection();
    if (connection.screen().root_depth != kWindowDepth || state.unavailable || env_switch_off("VELTRANO_XRENDER")) {
        return false;
    }
    const bool has_formats = state.argb32_format != 0 || query_formats(state, connection);
    const XId source = has_formats ? shape_picture(state, connection, shape, key, backdrop) : 0;
    const XId target = source != 0 ? window_picture(state, connection, window.id()) : 0;
    const auto composite = [&](auto request, int width, int height) {
        return request(connection.get(), XCB_RENDER_PICT_OP_OVER, source, XCB_NONE, target, 0, 0, 0, 0, wire_coord(x),
                       wire_coord(y), wire_size(width), wire_size(height));
    };
    // One pixel proves, once, that the server can do it; after that no composite is waited for.
    if (target == 0 || (!state.verified && !connection.check(composite(xcb_render_composite_checked, 1, 1)))) {
        state.unavailable = true;
        return false;
    }
    state.verified = true;
    composite(xcb_render_composite, shape.width, shape.height);
    return connection.status().has_value();
}

/// The shared-memory mode has no transfer of its own: it asks for the window's size and leaves the drawing to the
/// caller's fallback.
void shm_probe(X11Window& window, int x, int y) {
    X11Connection& connection = window.backend().connection();
    if (connection.screen().root_depth == kWindowDepth && x >= 0 && y >= 0 && connection.lsb_first()) {
        std::ignore = connection.reply(xcb_get_geometry_reply, xcb_get_geometry(connection.get(), window.id()));
    }
}

}  // namespace

bool accel_composite(X11Window& window, AccelMode mode, int x, int y, const RenderedShape& shape, std::uint64_t key,
                     Rgb backdrop) {
    if ((mode == AccelMode::XRender || mode == AccelMode::Auto) &&
        xrender_draw(window.backend().render_state(), window, x, y, shape, key, backdrop)) {
        count_xrender_draw();
        return true;
    }
    if (mode == AccelMode::Shm || mode == AccelMode::Auto) {
        shm_probe(window, x, y);
    }
    return false;
}

}  // namespace kestro
