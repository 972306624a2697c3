#include "kestro/x11/backend.hpp"

#include <algorithm>

#include <poll.h>

#include "kestro/base/numbers.hpp"

#include "x11/connection.hpp"
#include "x11/xrender.hpp"

namespace kestro {
namespace {

/// The top bit only says that another client sent the event.
constexpr std::uint8_t kEventTypeMask = 0x7F;

template <typename Event>
const Event& event_as(const xcb_generic_event_t& event) {
    return reinterpret_cast<const Event&>(event);
}

X11Event translate(const xcb_generic_event_t& event, const Atoms& atoms) {
    switch (event.response_type & kEventTypeMask) {
        case XCB_BUTTON_PRESS: {
            const auto& press = event_as<xcb_button_press_event_t>(event);
            return ButtonPressEvent{press.event_x, press.event_y, press.detail};
        }
        case XCB_BUTTON_RELEASE: {
            const auto& release = event_as<xcb_button_release_event_t>(event);
            return ButtonReleaseEvent{release.event_x, release.event_y, release.detail};
        }
        case XCB_MOTION_NOTIFY: {
            const auto& motion = event_as<xcb_motion_notify_event_t>(event);
            return MotionEvent{motion.event_x, motion.event_y};
        }
        case XCB_KEY_PRESS: return KeyPressEvent{event_as<xcb_key_press_event_t>(event).detail};
        case XCB_EXPOSE: return ExposeEvent{};
        case XCB_CLIENT_MESSAGE: {
            const auto& message = event_as<xcb_client_message_event_t>(event);
            const bool closes = message.type == atoms.wm_protocols && message.data.data32[0] == atoms.wm_delete_window;
            return closes ? X11Event(CloseRequestEvent{}) : OtherEvent{};
        }
        default: return OtherEvent{};
    }
}

}  // namespace

Result<X11Backend> X11Backend::connect() {
    auto connection = X11Connection::open();
    if (!connection) {
        return failure(connection.error());
    }
    return X11Backend(std::move(*connection));
}

X11Backend::X11Backend(std::unique_ptr<X11Connection> connection)
    : connection_(std::move(connection)), render_state_(std::make_unique<XRenderState>()) {
    true_color_ = find_channel_shifts();
}

X11Backend::X11Backend(X11Backend&&) noexcept = default;
X11Backend::~X11Backend() = default;

XId X11Backend::root() const {
    return connection_->screen().root;
}

int X11Backend::screen_width() const {
    return connection_->screen().width_in_pixels;
}

int X11Backend::screen_height() const {
    return connection_->screen().height_in_pixels;
}

std::uint64_t X11Backend::round_trips() const {
    return connection_->round_trips();
}

Result<std::optional<X11Event>> X11Backend::poll_event() {
    if (const XcbPtr<xcb_generic_event_t> event{xcb_poll_for_event(connection_->get())}) {
        return translate(*event, connection_->atoms());
    }
    // A dead connection has no events either.
    if (const auto alive = connection_->status(); !alive) {
        return failure(alive.error());
    }
    return std::nullopt;
}

Result<std::optional<X11Event>> X11Backend::wait_event(std::chrono::milliseconds timeout) {
    // Writing and waiting for replies also read from the socket, so the queue must be seen empty after the flush.
    xcb_flush(connection_->get());
    if (auto event = poll_event(); !event || event->has_value()) {
        return event;
    }
    pollfd socket{.fd = xcb_get_file_descriptor(connection_->get()), .events = POLLIN};
    poll(&socket, 1, std::max(saturate_cast<int>(timeout.count()), 0));
    return poll_event();
}

Result<> X11Backend::put_rgba_image(XId drawable, XId gc, int x, int y, std::span<const std::uint8_t> rgba, int width,
                                    int height) {
    const PixelLayout layout = pixel_layout(connection_->lsb_first());
    image_bytes_.assign(rgba.size() / 4 * 4, 0);
    for (std::size_t i = 0; i < image_bytes_.size(); i += 4) {
        image_bytes_[i + layout.red] = rgba[i];
        image_bytes_[i + layout.green] = rgba[i + 1];
        image_bytes_[i + layout.blue] = rgba[i + 2];
    }
    return connection_->put_image(drawable, gc, connection_->screen().root_depth, {x, y, width, height}, image_bytes_);
}

}  // namespace kestro
