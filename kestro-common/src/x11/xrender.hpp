// Compositing rendered shapes on the server, with the RENDER extension.
#pragma once

#include <cstdint>

#include "kestro/paint/accel.hpp"
#include "kestro/paint/rendered_shape.hpp"
#include "kestro/x11/window.hpp"

namespace kestro {

/// What one connection has set up on the server. It all goes away with the connection.
struct XRenderState {
    struct Upload {
        XId picture = 0;
        XId pixmap = 0;
    };

    FastMap<XId, XId> window_pictures;
    FastMap<std::uint64_t, Upload> uploads;  ///< by shape key
    XId argb32_format = 0;                   ///< 0 until the formats are queried
    XId window_format = 0;
    bool unavailable = false;  ///< set by the first failure, so that later draws cost no requests
    bool verified = false;     ///< one composite is known to have succeeded
};

/// Draws the shape in a way that the mode allows. False means that nothing was drawn.
bool accel_composite(X11Window& window, AccelMode mode, int x, int y, const RenderedShape& shape, std::uint64_t key,
                     Rgb backdrop);

}  // namespace kestro
