// A window on an X server of the test's own.
#pragma once

#include "kestro/testing/x_server.hpp"
#include "kestro/x11/fonts.hpp"
#include "kestro/x11/x11_painter.hpp"

#include "x11/connection.hpp"

namespace kestro::test {

inline constexpr PackedRgb kWhite = 0xFFFFFF;

struct Screen {
    explicit Screen(const std::string& mode = "320x240x24", const std::vector<std::string>& arguments = {},
                    const Rect& window_bounds = {10, 20, 200, 100})
        : bounds(window_bounds), server(mode, arguments) {}

    RgbImage capture(const Rect& area) {
        window.flush();
        return capture_window(backend, window.id(), area).value();
    }

    RgbImage capture() { return capture({0, 0, bounds.width, bounds.height}); }

    PackedRgb pixel(int x, int y) {
        const RgbImage image = capture({x, y, 1, 1});
        return Rgb{image.pixels[0], image.pixels[1], image.pixels[2]}.to_u32();
    }

    void clear() { window.clear(Rgb::from_u32(kWhite), bounds.width, bounds.height); }

    /// How many requests the action causes, told by the sequence numbers around it.
    unsigned requests(auto action) {
        window.flush_batch();
        const unsigned before = xcb_no_operation(backend.connection().get()).sequence;
        action();
        window.flush_batch();
        return xcb_no_operation(backend.connection().get()).sequence - before - 1;
    }

    Rect bounds;
    XServer server;
    X11Backend backend = X11Backend::connect().value();
    WindowIds ids = create_window(backend, bounds, "test window", kInteractiveEventMask).value();
    X11Window window{backend, ids, open_default_font(backend).value()};
    X11Painter painter{window};
};

}  // namespace kestro::test
