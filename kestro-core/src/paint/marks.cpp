/*
 * Draws check marks and filled triangles out of lines. The triangle functions only choose a
 * direction; draw_triangle stacks ever shorter lines from the base to the tip.
 */
#include "kestro/paint/marks.hpp"

namespace kestro {
namespace {

/// (dx, dy) is one step from the middle of the base towards the tip.
void draw_triangle(Painter& painter, PackedRgb color, int x, int y, int size, int dx, int dy) {
    painter.set_color(color);
    // Size 3 draws lines that reach 3, 2 and then 1 pixels to either side; a size of 0 or less
    // draws none.
    for (int reach = size; reach > 0; --reach, x += dx, y += dy) {
        const int reach_x = dx == 0 ? reach : 0;
        const int reach_y = dy == 0 ? reach : 0;
        painter.draw_line(x - reach_x, y - reach_y, x + reach_x, y + reach_y);
    }
}

}  // namespace

void draw_check_mark(Painter& painter, PackedRgb color, int cx, int cy, int size) {
    const int reach = size / 2;
    // Size 12 at (50, 50) runs from (44, 50) through the knee at (48, 56) to (56, 44).
    const int knee_x = cx - size / 6;
    painter.set_color(color);
    painter.set_line_width(2);
    painter.draw_line(cx - reach, cy, knee_x, cy + reach);
    painter.draw_line(knee_x, cy + reach, cx + reach, cy - reach);
    // draw_triangle sets no line width, so a width left at 2 would thicken its lines.
    painter.set_line_width(1);
}

void draw_triangle_up(Painter& painter, PackedRgb color, int cx, int base_y, int size) {
    draw_triangle(painter, color, cx, base_y, size, 0, -1);
}

void draw_triangle_down(Painter& painter, PackedRgb color, int cx, int base_y, int size) {
    draw_triangle(painter, color, cx, base_y, size, 0, 1);
}

void draw_triangle_left(Painter& painter, PackedRgb color, int base_x, int cy, int size) {
    draw_triangle(painter, color, base_x, cy, size, -1, 0);
}

void draw_triangle_right(Painter& painter, PackedRgb color, int base_x, int cy, int size) {
    draw_triangle(painter, color, base_x, cy, size, 1, 0);
}

}  // namespace kestro
