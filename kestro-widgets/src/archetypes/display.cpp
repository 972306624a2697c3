/*
 * Paints a widget as a progress bar, a separator or an icon with text, depending on what its base
 * name contains. An inert widget paints nothing and refuses presses, releases and keys; otherwise
 * input goes on to ActivatableWidget unchanged.
 */
#include "kestro/archetypes/display.hpp"

#include <vector>

#include "kestro/paint/draw_text.hpp"

#include "archetypes/frame.hpp"
#include "archetypes/kind_icon.hpp"

namespace kestro {
namespace {

/// Enough to fill the largest window. Beyond it the image would only cost memory.
constexpr int kMaxIconScale = 270;

void paint_progress(Painter& painter, const Style& style, const Rect& box, double fraction) {
    draw_panel(painter, style, box);
    // A margin of 2 pixels on either side is left out of the track, so a box 104 wide at fraction
    // 0.5 gives a bar 50 wide. The clamp keeps a fraction above 1 from running past the panel.
    const int width = saturate_cast<int>((box.width - 4) * clamp_to(fraction, 0.0, 1.0));
    if (width <= 0) {
        return;
    }
    if (const Palette* palette = current_palette()) {
        draw_raised_bar(painter, *palette, {box.x + 2, box.y + 2, width, std::max(box.height - 4, 1)}, palette->accent);
    } else {
        painter.set_color(style.bg);
        painter.fill_rect(box.x + 2, box.y + 2, width, box.height - 4);
    }
}

void paint_separator(Painter& painter, const Style& style, const Rect& box) {
    const int middle = box.y + box.height / 2;
    painter.set_color(style.fg);
    painter.set_line_width(1);
    painter.draw_line(box.x, middle, box.right(), middle);
}

void paint_enlarged_icon(Painter& painter, const KindIcon& icon, const Rect& box) {
    // The division picks the largest whole multiple that fits the shorter side. A box smaller than
    // one icon still gets scale 1, so the centred image then sticks out of it.
    const int scale = clamp_to(std::min(box.width, box.height) / Icon::kSize, 1, kMaxIconScale);
    const int size = Icon::kSize * scale;
    std::vector<PackedRgb> pixels;
    pixels.reserve(icon.size() * static_cast<std::size_t>(scale) * static_cast<std::size_t>(scale));
    for (int y = 0; y < size; ++y) {
        for (int column = 0; column < Icon::kSize; ++column) {
            // With scale 3, output rows 0 to 2 read source row 0, and a source pixel goes in three
            // times side by side.
            const int index = y / scale * Icon::kSize + column;
            pixels.insert(pixels.end(), static_cast<std::size_t>(scale), icon[static_cast<std::size_t>(index)]);
        }
    }
    painter.put_image(box.x + (box.width - size) / 2, box.y + (box.height - size) / 2, size, size, pixels);
}

}  // namespace

void DisplayWidget::paint(Painter& painter, const StyleSet& styles) {
    if (!is_visible() || is_inert()) {
        return;
    }
    const Style& style = styles.get(style_name());
    const Rect box = bounds();
    if (base_name().contains("Progress") || base_name().contains("progress")) {
        paint_progress(painter, style, box, settings_.fraction);
    } else if (base_name().contains("Separator") || base_name().contains("separator")) {
        paint_separator(painter, style, box);
    } else {
        if (const KindIcon* icon = kind_icon(name())) {
            paint_enlarged_icon(painter, *icon, box);
        }
        // Drawn after the icon, so the text lies on top of it.
        draw_text_left(painter, style, box.x + 2, box.y, box.bottom(), text());
    }
}

bool DisplayWidget::mouse_press(int x, int y, int button) {
    return !is_inert() && ActivatableWidget::mouse_press(x, y, button);
}

bool DisplayWidget::mouse_release(int x, int y, int button) {
    return !is_inert() && ActivatableWidget::mouse_release(x, y, button);
}

bool DisplayWidget::key_press(NavKey key, std::optional<char> ch) {
    return !is_inert() && ActivatableWidget::key_press(key, ch);
}

}  // namespace kestro
