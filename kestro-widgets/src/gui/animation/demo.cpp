/*
 * Draws the animation demo card: a row for each of four easings, with its value halfway through as
 * text and as a bar, then a preview box for a panel caught in motion. No clock is read. The page
 * builds its own panel on each call and ticks it once by a fixed amount, so nothing carries over
 * from one drawing to the next.
 */
#include "kestro/gui/animation/demo.hpp"

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/gui/animation/animated_panel.hpp"

namespace kestro::animation {
namespace {

constexpr int kRowPitch = 30;

// Movement is tested first, so the progress tests below only describe a panel at rest.
std::string_view phase_name(const AnimatedPanel& panel) {
    if (panel.is_moving()) {
        return panel.target() == 1.0 ? "entering" : "exiting";
    }
    if (panel.progress() >= 1.0) {
        return "shown";
    }
    return panel.progress() > 0.0 ? "partial" : "hidden";
}

void draw_easing_row(Painter& painter, const PanelPalette& palette, const Rect& bounds, int baseline,
                     std::string_view name) {
    // The result is unwrapped without a test, so a name passed in here must be one that
    // parse_easing knows.
    const double value = parse_easing(name).value()(0.5);
    const std::string text = fmt::format("{:<18} at 0.5 = {}", name, format_fixed(value, 3));
    draw_list_row(painter, palette, bounds, baseline, text, palette.text, name == kDefaultEasing);
    draw_progress_bar(painter, bounds.x + 16, baseline + 4, inner_width(bounds) - 12, value, palette.border,
                      palette.accent);
}

void draw_preview(Painter& painter, const PanelPalette& palette, const Rect& bounds, int top,
                  const AnimatedPanel& panel) {
    const PanelVisual visual = panel.visual();
    const int left = bounds.x + 16 + saturate_cast<int>(visual.dx);
    // Scaling changes the width alone: an inner width of 260 at scale 0.5 gives (260 - 60) * 0.5 =
    // 100.
    const int width = saturate_cast<int>((inner_width(bounds) - 60) * visual.scale);
    fill_box(painter, {left, top, width, 22}, visual.opacity > 0.4 ? palette.selection : palette.surface);
    const std::string state = fmt::format("panel {} p={} opacity={}", phase_name(panel),
                                          format_fixed(panel.progress(), 2), format_fixed(visual.opacity, 2));
    draw_list_row(painter, palette, bounds, top + 16, state, palette.text);
}

}  // namespace

void animations_page(Painter& painter, const PanelPalette& palette, const Rect& bounds) {
    int y = draw_card(painter, palette, bounds, "12 Animations", "easings, tween/timeline, reduced motion");
    for (const std::string_view name : {"linear", "ease-out-cubic", "ease-out-back", "ease-out-bounce"}) {
        draw_easing_row(painter, palette, bounds, y, name);
        y += kRowPitch;
    }
    AnimatedPanel panel("Panel", false);
    panel.show();
    panel.tick(0.14);
    draw_preview(painter, palette, bounds, y + 2, panel);
}

}  // namespace kestro::animation
