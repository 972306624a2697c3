/*
 * Paints the panel, its caption along the top and then the children, which therefore lie over
 * both.
 */
#include "kestro/archetypes/container.hpp"

#include "kestro/paint/draw_text.hpp"

#include "archetypes/frame.hpp"

namespace kestro {

void ContainerWidget::paint(Painter& painter, const StyleSet& styles) {
    if (!is_visible()) {
        return;
    }
    const Style& style = styles.get(style_name());
    const Rect box = bounds();
    draw_panel(painter, style, box);
    draw_text_left(painter, style, box.x + 6, box.y + 2, box.y + 18, text());
    paint_children(painter, styles);
}

void ContainerWidget::set_grid_size(int columns, int rows) {
    // Zero and negative counts become 1, so the grid has at least one cell.
    settings_.grid_cols = std::max(columns, 1);
    settings_.grid_rows = std::max(rows, 1);
}

}  // namespace kestro
