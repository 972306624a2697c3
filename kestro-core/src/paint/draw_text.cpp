/*
 * Draws single lines of text, aligned left, right or centred, in the style's own font or in a UI
 * font of a given point size. The point-size functions select their font first, since both
 * measuring and drawing depend on it, then draw and restore the font. If no UI font can be
 * selected, they use the style's font and its measurements instead.
 */
#include "kestro/paint/draw_text.hpp"

#include <cstdint>

#include "kestro/base/numbers.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/paint/geometry.hpp"

namespace kestro {
namespace {

/// Selects the font for a text that is about to be drawn; an empty text needs none.
std::optional<FontMetrics> select_ui_font(Painter& painter, std::string_view text, int pt, bool proportional) {
    return text.empty() ? std::nullopt : painter.set_ui_font(points_to_pixels(pt), proportional);
}

// Needs a successful set_ui_font before it and matches it with one restore_font, so callers finish
// measuring before they call.
void draw_and_restore_font(Painter& painter, const Style& style, int x, int baseline, std::string_view text) {
    painter.set_color(style.text);
    painter.draw_text(x, baseline, text);
    painter.restore_font();
}

}  // namespace

void draw_text_at(Painter& painter, const Style& style, int x, int baseline, std::string_view text) {
    if (!text.empty() && style.font_metrics) {
        painter.set_font(*style.font_metrics);
        painter.set_color(style.text);
        painter.draw_text(x, baseline, text);
    }
}

void draw_text_left(Painter& painter, const Style& style, int x, int top, int bottom, std::string_view text) {
    if (style.font_metrics) {
        draw_text_at(painter, style, x, centered_baseline(top, bottom, *style.font_metrics), text);
    }
}

void draw_text_centered(Painter& painter, const Style& style, int x0, int top, int x1, int bottom,
                        std::string_view text) {
    // The spare width is halved: from 10 to 110, a text 40 wide starts at 10 + 30 = 40.
    draw_text_left(painter, style, x0 + half(x1 - x0 - style.text_width(text)), top, bottom, text);
}

int points_to_pixels(int pt) {
    // There are 72 points to an inch, so this takes 100 pixels per inch. Adding 71 rounds positive
    // sizes up: 9 pt is 12.5 and gives 13. The 64-bit product cannot overflow.
    return saturate_cast<int>((std::int64_t{pt} * 100 + 71) / 72);
}

int text_width_pt(Painter& painter, std::string_view text, int pt, bool proportional) {
    const int pixel_size = points_to_pixels(pt);
    if (!painter.set_ui_font(pixel_size, proportional)) {
        // Without a font the width is estimated from the character count: 5 characters at 14
        // pixels give 70, or 35 when proportional. There is nothing to restore on this path.
        return saturating_mul(pixel_size, saturate_cast<int>(count_chars(text))) / (proportional ? 2 : 1);
    }
    const int width = painter.ui_text_width(text);
    painter.restore_font();
    return width;
}

void draw_text_pt(Painter& painter, const Style& style, int x, int baseline, std::string_view text, int pt,
                  bool proportional) {
    if (select_ui_font(painter, text, pt, proportional)) {
        draw_and_restore_font(painter, style, x, baseline, text);
    } else {
        draw_text_at(painter, style, x, baseline, text);
    }
}

void draw_text_right_pt(Painter& painter, const Style& style, int right, int baseline, std::string_view text, int pt,
                        bool proportional) {
    if (select_ui_font(painter, text, pt, proportional)) {
        // The width is an argument, so it is measured before the call restores the font.
        draw_and_restore_font(painter, style, right - painter.ui_text_width(text), baseline, text);
    } else {
        draw_text_at(painter, style, right - style.text_width(text), baseline, text);
    }
}

void draw_text_centered_pt(Painter& painter, const Style& style, int x0, int top, int x1, int bottom,
                           std::string_view text, int pt, bool proportional) {
    if (const auto metrics = select_ui_font(painter, text, pt, proportional)) {
        const int x = x0 + half(x1 - x0 - painter.ui_text_width(text));
        // The baseline comes from the metrics of the font just selected, not from those of the
        // style.
        draw_and_restore_font(painter, style, x, centered_baseline(top, bottom, *metrics), text);
    } else {
        draw_text_centered(painter, style, x0, top, x1, bottom, text);
    }
}

void draw_text_fixed(Painter& painter, int pixel_size, bool bold, int x, int baseline, std::string_view text) {
    // No colour is set here, so the text takes the painter's current one.
    if (!text.empty()) {
        painter.set_fixed_font(pixel_size, bold);
        painter.draw_text(x, baseline, text);
    }
}

}  // namespace kestro
