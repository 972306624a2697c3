// libxcb's connection with owned replies and with failures as results.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include <xcb/xcb.h>

#include "kestro/base/rect.hpp"
#include "kestro/base/result.hpp"

namespace kestro {

struct FreeDeleter {
    void operator()(void* memory) const { std::free(memory); }
};

/// A reply, an event or an error, all of which libxcb leaves to us to free.
template <typename T>
using XcbPtr = std::unique_ptr<T, FreeDeleter>;

// The protocol has 16 bits for a coordinate or a size; higher ones are dropped.
constexpr std::int16_t wire_coord(int value) {
    return static_cast<std::int16_t>(value);
}

constexpr std::uint16_t wire_size(int value) {
    return static_cast<std::uint16_t>(value);
}

/// Where the channels lie among the 4 bytes of a pixel in the server's images.
struct PixelLayout {
    std::size_t red = 0;
    std::size_t green = 0;
    std::size_t blue = 0;
};

constexpr PixelLayout pixel_layout(bool lsb_first) {
    return lsb_first ? PixelLayout{2, 1, 0} : PixelLayout{1, 2, 3};
}

struct Atoms {
    xcb_atom_t wm_delete_window = 0;
    xcb_atom_t wm_protocols = 0;
    xcb_atom_t net_active_window = 0;
};

class X11Connection {
public:
    [[nodiscard]] static Result<std::unique_ptr<X11Connection>> open();

    xcb_connection_t* get() const { return handle_.get(); }
    const xcb_screen_t& screen() const { return *screen_; }
    int screen_number() const { return screen_number_; }
    const Atoms& atoms() const { return atoms_; }
    std::uint64_t round_trips() const { return round_trips_; }

    /// The byte order of the server's images.
    bool lsb_first() const { return lsb_first_; }

    /// The most data that one request can carry. A longer one would cost us the connection.
    std::size_t max_payload() const { return max_payload_; }

    /// Fails once the connection is broken, which is the only way in which sending fails.
    [[nodiscard]] Result<> status() const;
    [[nodiscard]] Result<> flush() const;
    [[nodiscard]] Result<std::uint32_t> new_id() const;

    /// Waits for the outcome of a `_checked` request.
    [[nodiscard]] Result<> check(xcb_void_cookie_t cookie);

    /// Waits for a request's reply: `reply(xcb_query_tree_reply, xcb_query_tree(get(), window))`.
    template <typename Reply, typename Cookie>
    [[nodiscard]] Result<XcbPtr<Reply>> reply(Reply* (*fetch)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                                              Cookie cookie) {
        ++round_trips_;
        return later_reply(fetch, cookie);
    }

    /// Like `reply`, for a request sent together with one whose reply was awaited first, so that its own reply
    /// came in the same round trip.
    template <typename Reply, typename Cookie>
    [[nodiscard]] Result<XcbPtr<Reply>> later_reply(Reply* (*fetch)(xcb_connection_t*, Cookie, xcb_generic_error_t**),
                                                    Cookie cookie) {
        xcb_generic_error_t* error = nullptr;
        XcbPtr<Reply> answer(fetch(get(), cookie, &error));
        if (!answer) {
            return failure(describe_failure(XcbPtr<xcb_generic_error_t>(error).get()));
        }
        return answer;
    }

    /// Sends the whole rows among `pixels`, which are 4 bytes each and in the server's order.
    [[nodiscard]] Result<> put_image(xcb_drawable_t drawable, xcb_gcontext_t gc, std::uint8_t depth, const Rect& area,
                                     std::span<const std::uint8_t> pixels) const;

private:
    struct Disconnect {
        void operator()(xcb_connection_t* handle) const { xcb_disconnect(handle); }
    };

    Result<> set_up();

    /// The server's error or, without one, the connection's.
    std::string describe_failure(const xcb_generic_error_t* error) const;

    std::unique_ptr<xcb_connection_t, Disconnect> handle_;
    const xcb_screen_t* screen_ = nullptr;
    int screen_number_ = 0;
    bool lsb_first_ = true;
    std::size_t max_payload_ = 0;
    Atoms atoms_;
    std::uint64_t round_trips_ = 0;
};

}  // namespace kestro
