/*
 * Paints a label from left to right: a panel if its style calls for one, an icon if its name has
 * one, then the caption in the space that remains. The variable left carries the start of the free
 * space from step to step. Gaps follow the font's line height, with fixed pixel values when no
 * font is loaded.
 */
#include "kestro/archetypes/label.hpp"

#include <algorithm>

#include "kestro/paint/draw_text.hpp"
#include "kestro/paint/geometry.hpp"

#include "archetypes/frame.hpp"
#include "archetypes/kind_icon.hpp"

namespace kestro {
namespace {

bool is_own_style(std::string_view name) {
    return !name.empty() && name != "default" && name != "dark";
}

void paint_style_panel(Painter& painter, Style style, const Rect& box, int inset) {
    const Rect panel{box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset};
    if (const Palette* palette = current_palette()) {
        // Half the shorter side at most, as larger corners would overlap.
        const int radius = std::min({palette->radius_lg, panel.height / 2, panel.width / 2});
        const Gradient fill = face_gradient(*palette, Rgb::from_u32(style.bg));
        draw_shape(painter, panel.x, panel.y,
                   bordered_box(*palette, panel.width, panel.height, radius, fill, backdrop_or_background(*palette)));
    } else {
        style.radius = std::max(style.radius, inset);
        draw_panel(painter, style, panel);
    }
}

}  // namespace

void LabelWidget::paint(Painter& painter, const StyleSet& styles) {
    if (!is_visible()) {
        return;
    }
    const Style& style = styles.get(style_name());
    const Rect box = bounds();
    const int max_inset = std::max(box.width / 2, 0);
    const int gap = clamp_to(line_share(style, 0.125, 2), 0, max_inset);

    int left = box.x + gap;
    // The size test leaves the panel more than 2 pixels each way once the gap is taken off both
    // sides.
    if (!settings_.transparent && is_own_style(style_name()) && std::min(box.width, box.height) > 2 * gap + 2) {
        paint_style_panel(painter, style, box, gap);
        // With a line height of 16 the gap is 2 and the text starts 14 pixels in, unless half the
        // width is less.
        left = box.x + clamp_to(gap + line_share(style, 0.75, 11), 0, max_inset);
    }
    if (const KindIcon* icon = kind_icon(name())) {
        painter.put_image(left, box.y + half(box.height - Icon::kSize), Icon::kSize, Icon::kSize, *icon);
        left += Icon::kSize + 2 * gap;
    }

    const std::string caption = accel_display_text(*this);
    // A caption that is too wide leaves nothing to share out, so it starts at left whatever xalign
    // says.
    const int spare_width = std::max(box.right() - gap - left - style.text_width(caption), 0);
    const int line_height = line_share(style, 1.0, box.height);
    const int top = box.y + fraction_px(box.height - line_height, settings_.yalign);
    draw_text_left(painter, style, left + fraction_px(spare_width, settings_.xalign), top, top + line_height, caption);
}

std::string accel_display_text(const LabelWidget& label) {
    if (!label.settings().show_accel_char) {
        return label.text();
    }
    std::string shown;
    bool after_marker = false;
    for (const char c : label.text()) {
        // A second marker in a row ends the first and is shown: "&File" gives "File" and "A&&B"
        // gives "A&B".
        after_marker = c == '&' && !after_marker;
        if (!after_marker) {
            shown += c;
        }
    }
    return shown;
}

}  // namespace kestro
