// One connection to the X server, with the caches that spare it requests.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "kestro/base/fast_hash.hpp"
#include "kestro/base/result.hpp"
#include "kestro/paint/font_metrics.hpp"
#include "kestro/style/rgb.hpp"
#include "kestro/x11/events.hpp"

namespace kestro {

class X11Connection;
struct XRenderState;

/// Names a resource on the server: a window, a graphics context (GC), a font. 0 is none.
using XId = std::uint32_t;

/// A colour as the screen's visual encodes it.
using XPixel = std::uint32_t;

struct LoadedFont {
    XId id = 0;
    FontMetrics metrics;
};

/// For one thread. It must not be moved while an `X11Window` refers to it. Coordinates and sizes go to the server
/// as their low 16 bits, and texts as the bytes given.
class X11Backend {
public:
    /// To the display that `DISPLAY` names.
    [[nodiscard]] static Result<X11Backend> connect();

    X11Backend(X11Backend&&) noexcept;
    ~X11Backend();

    XId root() const;
    int screen_width() const;
    int screen_height() const;

    /// Never blocks. An error means that the connection is lost.
    [[nodiscard]] Result<std::optional<X11Event>> poll_event();

    /// Like `poll_event`, but sleeps on the socket while there is no event. It may give nothing before the time is up.
    [[nodiscard]] Result<std::optional<X11Event>> wait_event(std::chrono::milliseconds timeout);

    /// How often the connection has waited for an answer from the server.
    std::uint64_t round_trips() const;

    /// Takes the low 8 bits of each channel.
    [[nodiscard]] Result<XPixel> pixel_for(Rgb color);
    XPixel pixel_or_zero(Rgb color);

    /// A shared GC with these values, which must not be changed. Nothing when the pool is full or
    /// `VELTRANO_NO_GC_POOL` is set: the caller then retargets `base_gc`.
    std::optional<XId> gc_for(XId base_gc, XId drawable, XPixel pixel, std::uint32_t line_width, XId font);

    // False when the GC has that value already, so that nothing was sent.
    bool set_gc_foreground(XId gc, XPixel pixel);
    bool set_gc_line_width(XId gc, std::uint32_t width);
    bool set_gc_font(XId gc, XId font);

    /// Forgets the GC and frees those that were pooled for it, but not the GC itself.
    friend void release_gc(X11Backend& backend, XId gc);

    /// Alpha is ignored. Of too few bytes, the whole rows are sent.
    [[nodiscard]] Result<> put_rgba_image(XId drawable, XId gc, int x, int y, std::span<const std::uint8_t> rgba,
                                          int width, int height);

    std::optional<FontMetrics> font_metrics(XId font);

    /// The fixed-width font nearest to that size and weight.
    std::optional<LoadedFont> fixed_font(int pixel_size, bool bold);

    /// 8 pixels for each byte when the server cannot tell.
    int text_width(XId font, std::string_view text);

    // Opaque outside this library.
    X11Connection& connection() const { return *connection_; }
    XRenderState& render_state() const { return *render_state_; }

private:
    struct GcState {
        std::optional<XPixel> foreground;
        std::optional<std::uint32_t> line_width;
        std::optional<XId> font;
    };

    struct ChannelShifts {
        int red = 0;
        int green = 0;
        int blue = 0;
    };

    explicit X11Backend(std::unique_ptr<X11Connection> connection);

    std::optional<ChannelShifts> find_channel_shifts() const;

    std::unique_ptr<X11Connection> connection_;
    std::unique_ptr<XRenderState> render_state_;

    std::optional<ChannelShifts> true_color_;
    FastMap<PackedRgb, XPixel> allocated_colors_;
    FastMap<XId, GcState> gc_states_;
    FastMap<std::tuple<XId, XPixel, std::uint32_t, XId>, XId> gc_pool_;  ///< by base GC, pixel, line width and font
    std::vector<std::uint8_t> image_bytes_;

    FastMap<XId, FontMetrics> font_metrics_;
    FastMap<std::tuple<int, bool>, LoadedFont> fixed_fonts_;
    FastMap<XId, FastMap<std::string, int>> text_widths_;
};

void release_gc(X11Backend& backend, XId gc);

}  // namespace kestro
