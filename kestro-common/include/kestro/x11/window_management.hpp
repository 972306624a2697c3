// Creating, finding, steering and reading back top-level windows. Operations that wait for no answer fail only
// when the connection is lost; the server's objections to them arrive later, among the events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kestro/base/rect.hpp"
#include "kestro/paint/rgb_image.hpp"
#include "kestro/x11/backend.hpp"

namespace kestro {

struct WindowIds {
    XId window = 0;
    XId base_gc = 0;
};

/// A white window, already mapped, that the window manager asks before closing it.
[[nodiscard]] Result<WindowIds> create_window(X11Backend& backend, const Rect& bounds, std::string_view title,
                                              std::uint32_t event_mask);

/// Needs a screen of depth 24 or 32, and an area that lies wholly on it.
[[nodiscard]] Result<RgbImage> capture_window(X11Backend& backend, XId drawable, const Rect& area);

/// The key's symbol without any modifier, or 0.
std::uint32_t keysym_for_keycode(X11Backend& backend, std::uint8_t keycode);

[[nodiscard]] Result<> set_window_title(X11Backend& backend, XId window, std::string_view title);

/// Nothing for an empty title too.
std::optional<std::string> window_title(X11Backend& backend, XId window);

/// Asks the window manager to fix the width and leave the height free.
[[nodiscard]] Result<> set_width_hints(X11Backend& backend, XId window, std::uint32_t width);

/// Sends the window what its close button would.
[[nodiscard]] Result<> send_close_request(X11Backend& backend, XId window);

/// Raises the window and gives it the keyboard.
[[nodiscard]] Result<> activate_window(X11Backend& backend, XId window);

/// Depth first from `window`, which counts as lying at `depth`, down to depth 8.
std::optional<XId> find_window_by_title(X11Backend& backend, XId window, std::string_view title, int depth = 0);
std::optional<XId> find_window_from_root(X11Backend& backend, std::string_view title);

/// In the screen's coordinates.
std::optional<Rect> window_position(X11Backend& backend, XId window);

}  // namespace kestro
