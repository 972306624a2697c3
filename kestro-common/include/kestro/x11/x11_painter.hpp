// The painter that draws on the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "kestro/paint/painter.hpp"
#include "kestro/x11/window.hpp"

namespace kestro {

/// Texts are UTF-8, but the core fonts have only Latin-1: ▲ and ▼ are drawn and measured as '^' and 'v', and any
/// other character beyond it as '?'.
class X11Painter final : public Painter, public FontLoader {
public:
    explicit X11Painter(X11Window& window) : window_(window) {}

    using Painter::set_color;
    void set_color(PackedRgb color) override { color_ = Rgb::from_u32(color); }
    void set_line_width(int width) override { window_.set_line_width(width); }
    void set_font(const FontMetrics& metrics) override;
    bool set_fixed_font(int pixel_size, bool bold) override;
    void fill_rect(int x, int y, int width, int height) override;
    void draw_rect(int x, int y, int width, int height) override;
    void fill_arc(int x, int y, int width, int height, int start_angle, int extent) override;
    void draw_arc(int x, int y, int width, int height, int start_angle, int extent) override;
    void draw_line(int x1, int y1, int x2, int y2) override;
    void draw_text(int x, int baseline, std::string_view text) override;
    int text_width(std::string_view text) override;
    std::optional<FontMetrics> font_metrics() const override { return metrics_; }
    std::optional<FontMetrics> set_ui_font(int pixel_size, bool proportional) override;
    void restore_font() override;
    int ui_text_width(std::string_view text) override;
    bool draw_argb(int x, int y, const RenderedShape& shape, std::uint64_t key, Rgb backdrop) override;
    void put_image(int x, int y, int width, int height, std::span<const PackedRgb> pixels) override;

    /// The font also becomes the current one.
    std::optional<FontMetrics> load_font(std::string_view name) override;

private:
    FontMetrics select(const LoadedFont& font);

    /// The view lasts until the next call.
    std::string_view to_latin1(std::string_view text);

    X11Window& window_;
    Rgb color_;
    std::optional<FontMetrics> metrics_;
    std::optional<XId> ui_font_;
    FastMap<std::tuple<int, bool>, LoadedFont> ui_fonts_;
    std::string latin1_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace kestro
