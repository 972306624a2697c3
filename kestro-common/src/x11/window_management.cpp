#include "kestro/x11/window_management.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "kestro/base/utf8.hpp"

#include "x11/connection.hpp"

namespace kestro {
namespace {

constexpr int kMaxSearchDepth = 8;
constexpr std::uint32_t kMaxTitleWords = 1024;
constexpr std::uint32_t kAllPlanes = 0xFFFFFFFF;

/// The source that a _NET_ACTIVE_WINDOW message names.
constexpr std::uint32_t kFromApplication = 1;

/// The WM_NORMAL_HINTS property.
struct SizeHints {
    static constexpr std::uint32_t kHasMinSize = 16;
    static constexpr std::uint32_t kHasMaxSize = 32;

    std::uint32_t flags = 0;
    std::array<std::uint32_t, 4> position_and_size{};
    std::uint32_t min_width = 0;
    std::uint32_t min_height = 0;
    std::uint32_t max_width = 0;
    std::uint32_t max_height = 0;
    std::array<std::uint32_t, 9> increments_aspects_base_and_gravity{};
};

void send_title(X11Connection& connection, XId window, std::string_view title) {
    const auto length = static_cast<std::uint32_t>(std::min(title.size(), connection.max_payload()));
    xcb_change_property(connection.get(), XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, length,
                        title.data());
}

xcb_client_message_event_t client_message(XId window, xcb_atom_t type, std::uint32_t first_word) {
    return {.response_type = XCB_CLIENT_MESSAGE,
            .format = 32,
            .window = window,
            .type = type,
            .data = {.data32 = {first_word}}};
}

void send_message(X11Connection& connection, XId destination, std::uint32_t event_mask,
                  const xcb_client_message_event_t& message) {
    xcb_send_event(connection.get(), false, destination, event_mask, reinterpret_cast<const char*>(&message));
}

std::vector<std::uint8_t> server_pixels_to_rgb(std::span<const std::uint8_t> data, PixelLayout layout) {
    std::vector<std::uint8_t> rgb(data.size() / 4 * 3);
    const std::uint8_t* pixel = data.data();
    for (std::uint8_t *out = rgb.data(), *end = out + rgb.size(); out != end; pixel += 4) {
        *out++ = pixel[layout.red];
        *out++ = pixel[layout.green];
        *out++ = pixel[layout.blue];
    }
    return rgb;
}

/// Why the server refuses to read back a window that does not lie wholly on the screen, when that is the reason.
std::optional<std::string> outside_screen_text(X11Backend& backend, XId window) {
    const auto place = window_position(backend, window);
    const xcb_screen_t& screen = backend.connection().screen();
    if (!place || (place->x >= 0 && place->y >= 0 && place->x + place->width <= screen.width_in_pixels &&
                   place->y + place->height <= screen.height_in_pixels)) {
        return std::nullopt;
    }
    return fmt::format("the {}x{} window at ({}, {}) does not lie wholly on the {}x{} screen, so it cannot be captured",
                       place->width, place->height, place->x, place->y, screen.width_in_pixels,
                       screen.height_in_pixels);
}

}  // namespace

Result<WindowIds> create_window(X11Backend& backend, const Rect& bounds, std::string_view title,
                                std::uint32_t event_mask) {
    X11Connection& connection = backend.connection();
    const auto window = connection.new_id();
    const auto gc = connection.new_id();
    if (!window || !gc) {
        return failure(window ? gc.error() : window.error());
    }
    const std::array values{connection.screen().white_pixel, event_mask};
    xcb_create_window(connection.get(), XCB_COPY_FROM_PARENT, *window, backend.root(), wire_coord(bounds.x),
                      wire_coord(bounds.y), wire_size(bounds.width), wire_size(bounds.height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      values.data());
    send_title(connection, *window, title);
    xcb_change_property(connection.get(), XCB_PROP_MODE_REPLACE, *window, connection.atoms().wm_protocols,
                        XCB_ATOM_ATOM, 32, 1, &connection.atoms().wm_delete_window);
    xcb_map_window(connection.get(), *window);
    xcb_create_gc(connection.get(), *gc, *window, 0, nullptr);
    if (const auto flushed = connection.flush(); !flushed) {
        return failure(flushed.error());
    }
    return WindowIds{*window, *gc};
}

Result<RgbImage> capture_window(X11Backend& backend, XId drawable, const Rect& area) {
    X11Connection& connection = backend.connection();
    const std::uint16_t width = wire_size(area.width);
    const std::uint16_t height = wire_size(area.height);
    const auto image = connection.reply(
        xcb_get_image_reply, xcb_get_image(connection.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, wire_coord(area.x),
                                           wire_coord(area.y), width, height, kAllPlanes));
    if (!image) {
        return failure(outside_screen_text(backend, drawable).value_or(image.error()));
    }
    if (const int depth = (*image)->depth; depth != 24 && depth != 32) {
        return failure(fmt::format("unsupported GetImage depth {}", depth));
    }
    const std::span data(xcb_get_image_data(image->get()), std::size_t{(*image)->length} * 4);
    return RgbImage{width, height, server_pixels_to_rgb(data, pixel_layout(connection.lsb_first()))};
}

std::uint32_t keysym_for_keycode(X11Backend& backend, std::uint8_t keycode) {
    X11Connection& connection = backend.connection();
    const auto mapping =
        connection.reply(xcb_get_keyboard_mapping_reply, xcb_get_keyboard_mapping(connection.get(), keycode, 1));
    if (!mapping || xcb_get_keyboard_mapping_keysyms_length(mapping->get()) == 0) {
        return 0;
    }
    return *xcb_get_keyboard_mapping_keysyms(mapping->get());
}

Result<> set_window_title(X11Backend& backend, XId window, std::string_view title) {
    send_title(backend.connection(), window, title);
    return backend.connection().flush();
}

std::optional<std::string> window_title(X11Backend& backend, XId window) {
    X11Connection& connection = backend.connection();
    const auto property = connection.reply(
        xcb_get_property_reply,
        xcb_get_property(connection.get(), false, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, kMaxTitleWords));
    const int length = property ? xcb_get_property_value_length(property->get()) : 0;
    if (length == 0) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(property->get()));
    return decode_utf8_lossy({bytes, static_cast<std::size_t>(length)});
}

Result<> set_width_hints(X11Backend& backend, XId window, std::uint32_t width) {
    const SizeHints hints{.flags = SizeHints::kHasMinSize | SizeHints::kHasMaxSize,
                          .min_width = width & 0xFFFF,
                          .max_width = width & 0xFFFF,
                          .max_height = INT16_MAX};
    xcb_change_property(backend.connection().get(), XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, sizeof hints / 4, &hints);
    return backend.connection().flush();
}

Result<> send_close_request(X11Backend& backend, XId window) {
    X11Connection& connection = backend.connection();
    const Atoms& atoms = connection.atoms();
    send_message(connection, window, XCB_EVENT_MASK_NO_EVENT,
                 client_message(window, atoms.wm_protocols, atoms.wm_delete_window));
    return connection.flush();
}

Result<> activate_window(X11Backend& backend, XId window) {
    X11Connection& connection = backend.connection();
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection.get(), window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    send_message(connection, backend.root(), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 client_message(window, connection.atoms().net_active_window, kFromApplication));
    xcb_set_input_focus(connection.get(), XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    return connection.flush();
}

std::optional<XId> find_window_by_title(X11Backend& backend, XId window, std::string_view title, int depth) {
    if (depth > kMaxSearchDepth) {
        return std::nullopt;
    }
    if (window_title(backend, window) == title) {
        return window;
    }
    X11Connection& connection = backend.connection();
    const auto tree = connection.reply(xcb_query_tree_reply, xcb_query_tree(connection.get(), window));
    if (!tree) {
        return std::nullopt;
    }
    for (const XId child : std::span(xcb_query_tree_children(tree->get()), (*tree)->children_len)) {
        if (const auto found = find_window_by_title(backend, child, title, depth + 1)) {
            return found;
        }
    }
    return std::nullopt;
}

std::optional<XId> find_window_from_root(X11Backend& backend, std::string_view title) {
    return find_window_by_title(backend, backend.root(), title);
}

std::optional<Rect> window_position(X11Backend& backend, XId window) {
    X11Connection& connection = backend.connection();
    const auto size = connection.reply(xcb_get_geometry_reply, xcb_get_geometry(connection.get(), window));
    if (!size) {
        return std::nullopt;
    }
    const auto corner = connection.reply(xcb_translate_coordinates_reply,
                                         xcb_translate_coordinates(connection.get(), window, backend.root(), 0, 0));
    if (!corner) {
        return std::nullopt;
    }
    return Rect{(*corner)->dst_x, (*corner)->dst_y, (*size)->width, (*size)->height};
}

}  // namespace kestro
