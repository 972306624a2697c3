// A painter that draws nothing and remembers what it was asked to draw.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "kestro/base/rect.hpp"
#include "kestro/paint/painter.hpp"
#include "kestro/style/style.hpp"

namespace kestro::test {

/// Those of the viewer's own font.
inline constexpr FontMetrics kFixedMetrics{.ascent = 11, .descent = 2, .char_width = 7};

enum class Op { FillRect, DrawRect, FillArc, DrawArc, Line, Text, Shape, Image };

struct DrawCall {
    Op op = Op::FillRect;
    /// A line runs from (x, y) to (right, bottom). A text has its baseline at y, and no size.
    /// A shape has its own box, without the margin, and the colour of its centre.
    Rect box;
    PackedRgb color = 0;
    std::string text;
    int line_width = 1;  ///< of outlines, arcs and lines
    int start_angle = 0;
    int extent = 0;

    bool operator==(const DrawCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const DrawCall& call);

/// Every font exists and is of fixed width, and every shape is composited.
class RecordingPainter final : public Painter, public FontLoader {
public:
    std::vector<DrawCall> calls;

    std::vector<DrawCall> calls_of(Op op) const;
    std::vector<std::string> texts() const;

    /// The first text drawn that contains `part`; null when there is none.
    const DrawCall* find_text(std::string_view part) const;

    using Painter::set_color;
    void set_color(PackedRgb color) override { color_ = color; }
    void set_line_width(int width) override { line_width_ = width == 0 ? 1 : width; }
    void set_font(const FontMetrics& metrics) override { metrics_ = metrics; }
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
    void restore_font() override { metrics_ = kFixedMetrics; }
    int ui_text_width(std::string_view text) override { return text_width(text); }
    bool draw_argb(int x, int y, const RenderedShape& shape, std::uint64_t key, Rgb backdrop) override;
    void put_image(int x, int y, int width, int height, std::span<const PackedRgb> pixels) override;

    std::optional<FontMetrics> load_font(std::string_view /*name*/) override { return kFixedMetrics; }

private:
    PackedRgb color_ = 0;
    int line_width_ = 1;
    FontMetrics metrics_ = kFixedMetrics;
};

/// A "default" and a "dark" style with their fonts loaded, in the colours of the theme that is current now.
StyleSet loaded_styles();

}  // namespace kestro::test
