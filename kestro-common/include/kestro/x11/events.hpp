// What the X server tells a window.
#pragma once

#include <cstdint>
#include <variant>

namespace kestro {

/// KeyPress, ButtonPress, ButtonRelease, PointerMotion, Exposure and StructureNotify.
inline constexpr std::uint32_t kInteractiveEventMask = 0x2804D;

struct ButtonPressEvent {
    int x = 0;
    int y = 0;
    int button = 0;
};

struct ButtonReleaseEvent {
    int x = 0;
    int y = 0;
    int button = 0;
};

struct MotionEvent {
    int x = 0;
    int y = 0;
};

struct KeyPressEvent {
    std::uint8_t keycode = 0;  ///< for `keysym_for_keycode`
};

struct ExposeEvent {};

/// The window manager's WM_DELETE_WINDOW message.
struct CloseRequestEvent {};

/// Any other event, or the error of a request that nobody waited for.
struct OtherEvent {};

using X11Event = std::variant<OtherEvent, ButtonPressEvent, ButtonReleaseEvent, MotionEvent, KeyPressEvent, ExposeEvent,
                              CloseRequestEvent>;

}  // namespace kestro
