/*
 * Paints a check as a framed caption with a mark at one side, and flips its state when the user
 * activates it. User input and the "on" property both go through `set_active`.
 */
#include "kestro/archetypes/check.hpp"

#include <algorithm>

#include "kestro/paint/marks.hpp"

#include "archetypes/frame.hpp"

namespace kestro {

void CheckWidget::paint(Painter& painter, const StyleSet& styles) {
    if (!is_visible()) {
        return;
    }
    const Style& style = styles.get(style_name());
    paint_widget_frame(painter, style, base(), settings_.disabled_text_color);

    const Rect box = bounds();
    // A height of 24 gives a mark of 14 pixels; a height of 12 gives the minimum of 6.
    const int size = std::max(box.height - 10, 6);
    const int reach = size / 2;
    const int cx = settings_.alignment == 1 ? box.right() - reach - 6 : box.x + reach + 6;
    const int cy = box.y + box.height / 2;
    // The dash takes precedence, so an inconsistent check never shows its tick.
    if (settings_.inconsistent) {
        painter.set_color(style.fg);
        painter.set_line_width(1);
        painter.draw_line(cx - reach + 2, cy, cx + reach - 2, cy);
    } else if (settings_.active) {
        draw_check_mark(painter, style.fg, cx, cy, size);
    }
}

void CheckWidget::set_inconsistent(bool inconsistent) {
    // Clearing is accepted even without `allow_grayed`.
    if (!inconsistent || settings_.allow_grayed) {
        settings_.inconsistent = inconsistent;
    }
}

bool CheckWidget::set_bool_property(std::string_view key, bool value) {
    if (key != "on") {
        return false;
    }
    set_active(value);
    return true;
}

void CheckWidget::activate_by_user() {
    // Flipped first, so that whatever `activate` runs sees the new state.
    set_active(!is_active());
    activate();
}

}  // namespace kestro
