/*
 * Paints the table model as a card with a header band, the rows that fit and, when an editor is
 * given, its status line. Column positions are worked out once and shared by the header and the
 * rows, which keeps them aligned. Nothing in the model is changed. The order of painting matters,
 * since later shapes cover earlier ones.
 */
#include "kestro/gui/table_edit/panel.hpp"

#include <algorithm>

#include "kestro/paint/pen.hpp"

namespace kestro::table_edit {
namespace {

constexpr int kRowHeight = 20;

struct ColumnSlot {
    // Index in the full column list, not among the visible ones, so it can be used for cell
    // lookups when columns are hidden.
    std::size_t index;
    int x;
    int width;
};

/// The visible columns share the width in proportion to their own.
std::vector<ColumnSlot> lay_out_columns(const TableModel& table, int x, int width) {
    double total = 0.0;
    for (const auto& [index, column] : table.visible_columns()) {
        total += std::max(column->width, 0);
    }
    // Widths of 100 and 300 in a space of 200 give a scale of 0.5 and slots of 50 and 150. The
    // floor of 1 avoids a division by zero when no column has a width.
    const double scale = width / std::max(total, 1.0);
    std::vector<ColumnSlot> slots;
    for (const auto& [index, column] : table.visible_columns()) {
        slots.push_back({index, x, px(std::max(column->width, 0) * scale)});
        // Advances by the width in whole pixels, so neighbouring slots meet without gaps.
        x += slots.back().width;
    }
    return slots;
}

std::string header_text(const TableModel& table, std::size_t column) {
    const std::optional<TableSort>& sort = table.sort();
    return table.columns()[column].title + (!sort || sort->column != column ? "" : sort->descending ? " v" : " ^");
}

void draw_cell(Painter& painter, const PanelPalette& palette, const Rect& box, const TableModel& table,
               CellPosition cell, const EditSession* editor) {
    const bool edited = editor && editor->editing() && editor->cell() == cell;
    // An error colour wins over the look of an open edit. The editor's own error is checked too,
    // as it belongs to the session and not to the table.
    if (table.cell_errors().contains(cell) || (edited && editor->error())) {
        fill_box(painter, box, palette.error);
    } else if (edited) {
        fill_box(painter, box, palette.surface);
        stroke_box(painter, box, palette.accent);
    }
    const std::string text = edited ? editor->buffer() + '|' : table.cell_text(cell.row, cell.column);
    draw_text_clipped(painter, box.x + 4, box.y + 15, text, palette.text, box.width - 10);
    // Painted after the text so that the mark stays visible.
    if (table.is_dirty(cell.row, cell.column)) {
        fill_box(painter, {box.right() - 8, box.y + 5, 5, 5}, palette.warning);
    }
}

}  // namespace

void draw_table_edit(Painter& painter, const PanelPalette& palette, const Rect& card, std::string_view title,
                     std::string_view subtitle, const TableModel& table, const EditSession* editor) {
    const int top = draw_card(painter, palette, card, title, subtitle);
    const int left = card.x + 10;
    const int width = inner_width(card);
    const std::vector<ColumnSlot> slots = lay_out_columns(table, left, width);

    fill_box(painter, {left, top - 12, width, 22}, palette.selection);
    for (const ColumnSlot& slot : slots) {
        draw_text_clipped(painter, slot.x + 4, top + 3, header_text(table, slot.index), palette.text, slot.width - 8);
    }

    // The first row starts where the header band ends.
    int y = top + 23;
    // Stops before a row that would cross the card's lower edge. Drawing starts at row 0 whatever
    // the cursor, so later rows may not appear.
    for (std::size_t row = 0; row < table.row_count() && y + kRowHeight <= card.bottom(); ++row, y += kRowHeight) {
        // The first band begins at top + 23 - 13 = top + 10, which is also the header's end, top -
        // 12 + 22.
        const Rect band{left, y - 13, width, kRowHeight};
        // Filled before the cells, so that error and edit colours cover the selection.
        if (row == table.cursor.row) {
            fill_box(painter, band, palette.selection);
        }
        for (const ColumnSlot& slot : slots) {
            draw_cell(painter, palette, {slot.x, band.y, slot.width, band.height}, table, {row, slot.index}, editor);
        }
        stroke_box(painter, band, palette.border);
    }

    if (editor && y < card.bottom() - 8) {
        const std::optional<std::string>& error = editor->error();
        draw_text_clipped(painter, card.x + 16, y + 6, editor->status() + (error ? ": " + *error : ""),
                          error ? palette.error : palette.text_muted, width - 12);
    }
}

}  // namespace kestro::table_edit
