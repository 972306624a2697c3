/*
 * Draws a push button in layers and gives it standard captions and results. `paint` puts down the
 * face, then the caption, then the arrow of a menu button; the mark of a default button comes
 * before or after the caption, depending on whether there is a palette. `set_kind` copies a
 * caption and a modal result from a fixed table, and the next `paint` shows that caption.
 */
#include "kestro/archetypes/button.hpp"

#include <algorithm>
#include <array>

#include "kestro/paint/marks.hpp"

#include "archetypes/frame.hpp"

namespace kestro {
namespace {

// `set_kind` looks these up by position in the table, not by `modal_result`: kind 7 is "Retry",
// whose result is 4.
struct ButtonKind {
    std::string_view caption;
    int modal_result;
};

/// Numbered from 1.
// clang-format off
constexpr std::array kButtonKinds{
    ButtonKind{"OK", 1},
    ButtonKind{"Cancel", 2},
    ButtonKind{"Yes", 6},
    ButtonKind{"No", 7},
    ButtonKind{"Close", 8},
    ButtonKind{"Help", 9},
    ButtonKind{"Retry", 4},
    ButtonKind{"Ignore", 5},
    ButtonKind{"Abort", 3},
};
// clang-format on

enum class Arrow { Up, Down, Left, Right, None };

void paint_default_outline(Painter& painter, const Style& style, const Rect& box) {
    painter.set_color(style.fg);
    painter.set_line_width(1);
    // One pixel inside the button. A box narrower or lower than two pixels gives 0 here, not a
    // negative size.
    painter.draw_rect(box.x + 1, box.y + 1, std::max(box.width - 2, 0), std::max(box.height - 2, 0));
}

void paint_arrow(Painter& painter, PackedRgb color, const Rect& box, Arrow arrow) {
    constexpr int kSize = 8;
    constexpr int kMargin = 12;
    const int right = box.right() - kMargin;
    const int middle = box.y + box.height / 2;
    painter.set_line_width(1);
    switch (arrow) {
        case Arrow::Up: draw_triangle_up(painter, color, right, middle, kSize); break;
        case Arrow::Down: draw_triangle_down(painter, color, right, middle, kSize); break;
        case Arrow::Left: draw_triangle_left(painter, color, box.x + kMargin, middle, kSize); break;
        // Only this arrow stands at the left edge; the others share the right one.
        case Arrow::Right: draw_triangle_right(painter, color, right, middle, kSize); break;
        case Arrow::None: break;
    }
}

}  // namespace

void ButtonWidget::paint(Painter& painter, const StyleSet& styles) {
    if (!is_visible()) {
        return;
    }
    const Style& style = styles.get(style_name());
    const Palette* palette = current_palette();
    paint_widget_face(painter, style, base());
    // The themed marker is a filled shape, so it goes under the caption.
    if (settings_.is_default && palette) {
        draw_accent_ring(painter, *palette, style, bounds(), 1);
    }
    paint_widget_caption(painter, style, base(), settings_.disabled_text_color);
    if (settings_.is_default && !palette) {
        paint_default_outline(painter, style, bounds());
    }
    if (base_name() == "MenuButton") {
        // A direction outside the enumeration matches no case in `paint_arrow`, so no arrow is
        // drawn.
        paint_arrow(painter, style.text, bounds(), static_cast<Arrow>(settings_.direction));
    }
}

void ButtonWidget::set_kind(int kind) {
    settings_.kind = kind;
    // Other kinds are stored too, but leave the caption and the modal result as they were.
    if (kind >= 1 && kind <= std::ssize(kButtonKinds)) {
        const ButtonKind& standard = kButtonKinds[static_cast<std::size_t>(kind - 1)];
        set_text(standard.caption);
        settings_.modal_result = standard.modal_result;
    }
}

bool ButtonWidget::set_bool_property(std::string_view key, bool value) {
    if (key != "on") {
        return false;
    }
    settings_.on = value;
    return true;
}

}  // namespace kestro
