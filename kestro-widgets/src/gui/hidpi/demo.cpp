/*
 * Draws a card about scaling with figures from a sample layout at a fixed scale. The scale model
 * supplies the subtitle, the tag and the verdict, while the meters and the button are placed by
 * plain offsets on the page and do not use the sample scale.
 */
#include "kestro/gui/hidpi/demo.hpp"

#include <array>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/gui/hidpi/layout.hpp"

namespace kestro::hidpi {
namespace {

constexpr double kSampleScale = 1.5;
constexpr int kSampleWidth = 620;
constexpr int kSampleHeight = 360;
constexpr int kMeterPitch = 22;

struct Meter {
    std::string_view label;
    int percent;
};

constexpr std::array kMeters{
    Meter{"CPU", 38},
    Meter{"Memory", 61},
    Meter{"Disk", 74},
};

// At scale 1.5 the sample of 620x360 logical units becomes 930x540 device pixels.
std::string subtitle(const ScaleModel& info) {
    return fmt::format("{}x{} logical -> ({}, {}) device, font {}px, hairline {}px", kSampleWidth, kSampleHeight,
                       info.device_length(kSampleWidth), info.device_length(kSampleHeight),
                       format_fixed(info.font(), 1), info.hairline());
}

std::string verdict(const ScaleModel& info) {
    // Measures the sample size, not the card, so the verdict does not change with the page.
    const HidpiLayout layout = hidpi_layout(info, kSampleWidth, kSampleHeight);
    return fmt::format("layout fits={} required_h={} (text_scale grows font, not geometry)", layout.fits,
                       layout.required_h);
}

void draw_meters(Painter& painter, const PanelPalette& palette, int x, int baseline, int width) {
    // The track starts 180 from the left, and the other 10 stay free at its right end. When
    // nothing is left for it, the label is still drawn.
    const int track_width = width - 190;
    for (const auto& [label, percent] : kMeters) {
        draw_text_clipped(painter, x + 16, baseline, fmt::format("{} {}%", label, percent), palette.text, width - 12);
        if (track_width > 0) {
            // Divided by a double, since integer division would turn each of these percentages
            // into 0.
            draw_progress_bar(painter, x + 180, baseline - 8, track_width, percent / 100.0, palette.border,
                              palette.accent);
        }
        baseline += kMeterPitch;
    }
}

}  // namespace

void hidpi_page(Painter& painter, const PanelPalette& palette, const Rect& rect) {
    // value() relies on the sample scale lying within the accepted range.
    const ScaleModel info = ScaleModel::explicit_scale(kSampleScale).value();
    const int top = draw_card(painter, palette, rect, "6 HiDPI scaling", subtitle(info));
    const int width = inner_width(rect);
    draw_tag(painter, rect.right() - 80, rect.y + 22, format_scale(info.scale()) + "x", palette.selection,
             palette.text);
    draw_meters(painter, palette, rect.x, top, width);
    // The meter baselines are top, top + 22 and top + 44, so the button starts 10 below the last
    // one. A further meter would run into it.
    stroke_box(painter, {rect.x + 10, top + 54, 110, 24}, palette.accent);
    draw_text(painter, rect.x + 40, top + 70, "Apply", palette.text);
    draw_text_clipped(painter, rect.x + 136, top + 70, verdict(info), palette.text_muted, width - 130);
}

}  // namespace kestro::hidpi
