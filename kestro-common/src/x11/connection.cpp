#include "x11/connection.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include <fmt/core.h>

#include "kestro/base/env.hpp"

namespace kestro {
namespace {

/// Room for the longest fixed part of the requests we send, with the extra length word of a big request.
constexpr std::size_t kRequestHeaderSize = 32;

/// By error code.
constexpr std::array<std::string_view, 18> kCoreErrors{
    "Success",   "BadRequest", "BadValue",    "BadWindow",   "BadPixmap", "BadAtom",
    "BadCursor", "BadFont",    "BadMatch",    "BadDrawable", "BadAccess", "BadAlloc",
    "BadColor",  "BadGC",      "BadIDChoice", "BadName",     "BadLength", "BadImplementation",
};

std::string connect_error_text(int code) {
    const std::string display = env_value("DISPLAY").value_or("");
    if (display.empty()) {
        return "cannot open display: DISPLAY is not set";
    }
    const std::string_view reason = code == XCB_CONN_CLOSED_PARSE_ERR        ? "not a display name"
                                    : code == XCB_CONN_CLOSED_INVALID_SCREEN ? "no such screen"
                                                                             : "connection failed or refused";
    return fmt::format("cannot open display '{}': {}", display, reason);
}

}  // namespace

Result<std::unique_ptr<X11Connection>> X11Connection::open() {
    auto connection = std::make_unique<X11Connection>();
    connection->handle_.reset(xcb_connect(nullptr, &connection->screen_number_));
    if (const int code = xcb_connection_has_error(connection->get()); code != 0) {
        return failure(connect_error_text(code));
    }
    if (const auto ready = connection->set_up(); !ready) {
        return failure(ready.error());
    }
    return connection;
}

Result<> X11Connection::set_up() {
    const xcb_setup_t* setup = xcb_get_setup(get());
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    for (int skipped = 0; skipped < screen_number_; ++skipped) {
        xcb_screen_next(&screens);
    }
    screen_ = screens.data;
    lsb_first_ = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    max_payload_ = std::size_t{xcb_get_maximum_request_length(get())} * 4 - kRequestHeaderSize;

    const std::pair<std::string_view, xcb_atom_t&> wanted[] = {
        {"WM_DELETE_WINDOW", atoms_.wm_delete_window},
        {"WM_PROTOCOLS", atoms_.wm_protocols},
        {"_NET_ACTIVE_WINDOW", atoms_.net_active_window},
    };
    // All are asked for before the first answer is awaited: one round trip.
    std::array<xcb_intern_atom_cookie_t, std::size(wanted)> cookies{};
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        const std::string_view name = wanted[i].first;
        cookies[i] = xcb_intern_atom(get(), false, static_cast<std::uint16_t>(name.size()), name.data());
    }
    for (std::size_t i = 0; i < cookies.size(); ++i) {
        const auto interned =
            i == 0 ? reply(xcb_intern_atom_reply, cookies[i]) : later_reply(xcb_intern_atom_reply, cookies[i]);
        if (!interned) {
            return failure(interned.error());
        }
        wanted[i].second = (*interned)->atom;
    }
    return {};
}

Result<> X11Connection::status() const {
    return xcb_connection_has_error(get()) != 0 ? failure(describe_failure(nullptr)) : Result<>{};
}

Result<> X11Connection::flush() const {
    xcb_flush(get());
    return status();
}

Result<std::uint32_t> X11Connection::new_id() const {
    const std::uint32_t id = xcb_generate_id(get());
    if (id == std::numeric_limits<std::uint32_t>::max()) {
        return failure(status() ? "out of X resource ids" : describe_failure(nullptr));
    }
    return id;
}

Result<> X11Connection::check(xcb_void_cookie_t cookie) {
    ++round_trips_;
    const XcbPtr<xcb_generic_error_t> error(xcb_request_check(get(), cookie));
    return error ? failure(describe_failure(error.get())) : status();
}

Result<> X11Connection::put_image(xcb_drawable_t drawable, xcb_gcontext_t gc, std::uint8_t depth, const Rect& area,
                                  std::span<const std::uint8_t> pixels) const {
    const std::size_t row_size = std::size_t{wire_size(area.width)} * 4;
    if (row_size == 0) {
        return status();
    }
    // The server drops the connection on an oversized request, so tall images go in bands.
    const std::size_t band_rows = max_payload_ / row_size;
    if (band_rows == 0) {
        return failure("image row exceeds the X server's request limit");
    }
    std::size_t rows_left = std::min<std::size_t>(wire_size(area.height), pixels.size() / row_size);
    for (int y = wire_coord(area.y); rows_left > 0 && y == wire_coord(y);) {
        const auto rows = static_cast<std::uint16_t>(std::min(rows_left, band_rows));
        const auto size = static_cast<std::uint32_t>(rows * row_size);
        xcb_put_image(get(), XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, gc, wire_size(area.width), rows, wire_coord(area.x),
                      wire_coord(y), 0, depth, size, pixels.data());
        pixels = pixels.subspan(size);
        rows_left -= rows;
        y += rows;
    }
    return status();
}

std::string X11Connection::describe_failure(const xcb_generic_error_t* error) const {
    if (error == nullptr) {
        return "connection to the X server lost";
    }
    const std::uint8_t code = error->error_code;
    const std::string name = code < kCoreErrors.size() ? std::string(kCoreErrors[code]) : std::to_string(code);
    return fmt::format("X11 error {} in request {}", name, error->major_code);
}

}  // namespace kestro
