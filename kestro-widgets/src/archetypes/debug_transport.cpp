/*
 * Runs a bar of debugger buttons that are laid out, painted and hit-tested from the same computed
 * rectangles. `set_debug_state` decides which buttons are enabled, and painting and input both ask
 * `can_press`. A click is a press and a release on the same button: the press is remembered in
 * `pressed_`, the release moves it to `last_`, and `activate` reports that one through `on_press`.
 * The rectangles, captions and enabled bits are all indexed by the value of `TransportButton`, so
 * their orders must agree.
 */
#include "kestro/archetypes/debug_transport.hpp"

#include <algorithm>
#include <utility>

#include "kestro/base/utf8.hpp"
#include "kestro/paint/draw_text.hpp"

#include "archetypes/frame.hpp"
#include "archetypes/transport_icons.hpp"

namespace kestro {
namespace {

constexpr std::array<std::string_view, kTransportButtonCount> kCaptions{"Run",      "Pause", "Step Over", "Step Into",
                                                                        "Step Out", "Stop",  "Restart",   "Settings"};

constexpr int kFontSize = 10;
constexpr int kButtonWidth = 58;
// From one left edge to the next, which leaves a gap of 4 pixels between buttons.
constexpr int kButtonPitch = 62;
constexpr Rgb kText{30, 30, 30};

Rgb face_color(FaceState state) {
    switch (state) {
        case FaceState::Pressed: return {200, 210, 240};
        case FaceState::Hover: return {224, 232, 255};
        case FaceState::Disabled: return {238, 238, 238};
        default: return {248, 248, 250};
    }
}

void paint_face(Painter& painter, const Rect& box, FaceState state) {
    const Rgb color = theme_remap(face_color(state));
    if (const Palette* palette = current_palette()) {
        draw_control_face(painter, *palette, box.x, box.y, box.width, box.height, color, palette->surface, state);
    } else {
        Pen(painter).fill(box, color);
        Pen(painter).outline({box.x, box.y, box.width - 1, box.height - 1}, {140, 140, 150});
    }
}

}  // namespace

DebugTransport::DebugTransport(std::string name, std::string base_name, const Rect& bounds)
    : Widget(std::move(name), std::move(base_name), bounds) {
    base_mut().text = "Debug";
    // Starts idle, with only Run and Settings enabled.
    set_debug_state(false, false, true);
}

void DebugTransport::paint(Painter& painter, const StyleSet& /*styles*/) {
    if (!is_visible()) {
        return;
    }
    const Rect box = bounds();
    painter.set_line_width(1);
    if (const Palette* palette = current_palette()) {
        draw_elevated_box(painter, *palette, box.x, box.y, box.width, box.height, palette->surface,
                          backdrop_or_background(*palette));
    } else {
        Pen(painter).fill(box, kTransportBackground);
    }
    painter.set_color(theme_remap(kText));
    draw_text_fixed(painter, kFontSize, false, box.x + 6, box.y + box.height / 2 + 4, text());
    for (int index = 0; const Rect& button : transport_button_rects(*this)) {
        paint_button(painter, static_cast<TransportButton>(index++), button);
    }
}

void DebugTransport::paint_button(Painter& painter, TransportButton button, const Rect& box) const {
    const bool enabled = can_press(button);
    const FaceState idle_state = button == hover_ ? FaceState::Hover : FaceState::Normal;
    // Disabled wins over pressed, and pressed over hover. A held button keeps its pressed face
    // when the pointer slides off it.
    paint_face(painter, box, !enabled ? FaceState::Disabled : button == pressed_ ? FaceState::Pressed : idle_state);
    paint_transport_icon(painter, button, {box.x + box.width / 2, box.y}, enabled);

    // The same button starts a program when idle and resumes one when stopped; only the caption
    // differs.
    const bool continues = button == TransportButton::Run && stopped_;
    const std::string_view caption = continues ? "Continue" : kCaptions[static_cast<std::size_t>(button)];
    // Set before `text_width` below, so that the caption is measured in the font it is drawn in.
    painter.set_fixed_font(kFontSize, false);
    painter.set_color(theme_remap(enabled ? kText : kTransportGrey));
    painter.draw_text(box.x + (box.width - painter.text_width(caption)) / 2, box.bottom() - 5, caption);
}

bool DebugTransport::mouse_press(int x, int y, int button) {
    const auto hit = transport_hit_test(*this, x, y);
    // A point on no button gives an empty `hit`, which `can_press` refuses.
    if (button != kLeftButton || !can_press(hit)) {
        return false;
    }
    pressed_ = hover_ = hit;
    return true;
}

bool DebugTransport::mouse_release(int x, int y, int button) {
    if (button != kLeftButton) {
        return false;
    }
    // Cleared before the checks below, so a release elsewhere still ends the press and cannot be
    // completed later.
    const auto pressed = std::exchange(pressed_, std::nullopt);
    // `can_press` is asked again because the debug state may have changed while the button was
    // held.
    if (!can_press(pressed) || transport_hit_test(*this, x, y) != pressed) {
        return false;
    }
    // Must be set before `activate`, which reports it.
    last_ = pressed;
    activate();
    return true;
}

bool DebugTransport::mouse_move(int x, int y) {
    const auto hit = transport_hit_test(*this, x, y);
    // Asks for a repaint only when the pointer enters or leaves a button, not for movement within
    // one.
    return std::exchange(hover_, hit) != hit;
}

void DebugTransport::activate() {
    ++activation_count_;
    // `last_` is kept after a click, so a direct call repeats the last button. Before the first
    // click it only counts.
    if (last_) {
        on_press(*last_);
    }
}

// When stopped, everything but Pause is enabled; when running, only Pause, Stop, Restart and
// Settings are. This changes no press in progress, which `mouse_release` checks for itself.
void DebugTransport::set_debug_state(bool running, bool stopped, bool idle) {
    const auto enable = [this](TransportButton button, bool on) { enabled_[static_cast<std::size_t>(button)] = on; };
    enable(TransportButton::Run, idle || stopped);
    enable(TransportButton::Pause, running);
    enable(TransportButton::StepOver, stopped);
    enable(TransportButton::StepInto, stopped);
    enable(TransportButton::StepOut, stopped);
    enable(TransportButton::Stop, running || stopped);
    enable(TransportButton::Restart, !idle);
    enable(TransportButton::Settings, true);
    stopped_ = stopped;
}

std::uint32_t DebugTransport::enabled_button_mask() const {
    // Bit n is the button with value n: idle gives bits 0 and 7, or 129. A disabled widget gives 0
    // whatever the debug state.
    return is_enabled() ? static_cast<std::uint32_t>(enabled_.to_ulong()) : 0;
}

bool DebugTransport::can_press(std::optional<TransportButton> button) const {
    return button && is_enabled() && enabled_[static_cast<std::size_t>(*button)];
}

std::array<Rect, kTransportButtonCount> transport_button_rects(const DebugTransport& transport) {
    const Rect box = transport.bounds();
    const auto caption_length = static_cast<int>(count_chars(transport.text()));
    // At most 40 pixels, centred below: a bar 30 high has buttons of 26 with 2 pixels above, and
    // one 60 high has buttons of 40 with 10 above.
    const int height = std::min(box.height - 4, 40);
    // The caption's width is estimated from its character count, so the layout needs no `Painter`
    // and hit tests can use it. Without a caption the buttons start 6 pixels in.
    int x = box.x + 6 + (caption_length > 0 ? kEstimatedCharWidth * caption_length + 10 : 0);
    std::array<Rect, kTransportButtonCount> rects;
    for (Rect& rect : rects) {
        rect = {x, box.y + (box.height - height) / 2, kButtonWidth, height};
        x += kButtonPitch;
    }
    return rects;
}

std::optional<TransportButton> transport_hit_test(const DebugTransport& transport, int x, int y) {
    const auto rects = transport_button_rects(transport);
    // The right and bottom edges are excluded, and a point in the gap between two buttons hits
    // neither.
    const auto hit = std::ranges::find_if(
        rects, [=](const Rect& rect) { return x >= rect.x && x < rect.right() && y >= rect.y && y < rect.bottom(); });
    // The buttons are not shortened to fit a narrow bar, so `contains` rules out the parts beyond
    // its edge. It also makes a hidden bar unclickable.
    if (hit == rects.end() || !transport.contains(x, y)) {
        return std::nullopt;
    }
    return static_cast<TransportButton>(hit - rects.begin());
}

}  // namespace kestro
