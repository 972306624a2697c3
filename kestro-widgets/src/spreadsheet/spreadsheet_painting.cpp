#include <algorithm>

#include "kestro/base/utf8.hpp"
#include "kestro/paint/draw_text.hpp"
#include "kestro/paint/faces.hpp"
#include "kestro/paint/pen.hpp"
#include "kestro/paint/shape.hpp"
#include "kestro/spreadsheet/spreadsheet.hpp"
#include "kestro/style/style.hpp"

#include "archetypes/frame.hpp"

namespace kestro {
namespace {

constexpr int kTextMargin = 4;
constexpr int kBaselineRise = 5;

using Slot = SheetAxis::Slot;

class SheetPicture {
public:
    SheetPicture(Painter& painter, const Style& style, const Spreadsheet& widget)
        : pen_(painter),
          style_(style),
          widget_(widget),
          colors_(widget.colors()),
          box_(widget.bounds()),
          area_(widget.cell_area()),
          columns_(cut_to(widget.column_axis().slots(area_.width), area_.width)),
          rows_(cut_to(widget.row_axis().slots(area_.height), area_.height)) {}

    void paint() const {
        pen_.painter.set_line_width(1);
        paint_background();
        for (const Slot& column : columns_) {
            for (const Slot& row : rows_) {
                paint_cell(column, row);
            }
        }
        paint_column_headers();
        paint_row_headers();
        paint_frozen_edge();
        paint_cursor();
        pen_.outline(box_, Rgb::from_u32(style_.fg));
    }

private:
    /// The painter does not clip, so the last column and row end at the widget's edge.
    static std::vector<Slot> cut_to(std::vector<Slot> slots, int room) {
        if (!slots.empty()) {
            slots.back().size = std::min(slots.back().size, room - slots.back().offset);
        }
        return slots;
    }

    Rect cell_box(const Slot& column, const Slot& row) const {
        return {area_.x + column.offset, area_.y + row.offset, column.size, row.size};
    }

    bool is_whole_row(const Slot& row) const { return row.size == widget_.row_axis().size_of(row.index); }
    bool is_whole_column(const Slot& column) const {
        return column.size == widget_.column_axis().size_of(column.index);
    }

    void paint_background() const {
        if (const Palette* palette = current_palette()) {
            draw_elevated_box(pen_.painter, *palette, box_.x, box_.y, box_.width, box_.height, palette->surface,
                              backdrop_or_background(*palette));
        } else {
            pen_.fill(box_, colors_.background);
        }
    }

    void paint_cell(const Slot& column, const Slot& row) const {
        const Rect box = cell_box(column, row);
        const CellRef ref{column.index, row.index};
        const bool is_cursor = ref == widget_.cursor();
        const CellRange selection = widget_.selection();
        if (!is_cursor && selection.has_column(ref.column) && selection.has_row(ref.row)) {
            pen_.fill(box, colors_.selected_cell);
        }
        pen_.outline(box, colors_.grid);
        if (is_cursor && widget_.edit()) {
            return;
        }
        const SheetCell& cell = widget_.sheet().cell(ref);
        const std::string text = widget_.display_text(ref.column, ref.row);
        const int width = style_.text_width(text);
        if (is_whole_row(row) && (is_whole_column(column) || width + kTextMargin <= box.width)) {
            const int x = cell.has_value || cell.is_formula ? box.right() - width - kTextMargin : box.x + kTextMargin;
            draw_text_at(pen_.painter, style_, x, box.bottom() - kBaselineRise, text);
        }
    }

    void paint_header(const Rect& box, bool selected, std::string_view label, int baseline) const {
        if (selected) {
            pen_.fill(box, colors_.selected_header);
        }
        pen_.outline(box, colors_.grid);
        draw_text_at(pen_.painter, style_, box.x + (box.width - style_.text_width(label)) / 2, baseline, label);
    }

    void paint_column_headers() const {
        constexpr int kHeight = Spreadsheet::kColumnHeaderHeight;
        if (const Palette* palette = current_palette()) {
            const ShapeSpec band = bordered_box(*palette, std::max(box_.width - 8, 1), kHeight - 4,
                                                std::min(palette->radius_sm, (kHeight - 4) / 2),
                                                {palette->surface_top, palette->surface_bottom}, palette->surface);
            draw_shape(pen_.painter, box_.x + 4, box_.y + 4, band);
        } else {
            pen_.fill({box_.x, box_.y, box_.width, kHeight}, colors_.header);
        }
        for (const Slot& column : columns_) {
            const std::string name = column_name(column.index);
            const bool fits = is_whole_column(column) || style_.text_width(name) <= column.size;
            paint_header({area_.x + column.offset, box_.y, column.size, kHeight},
                         widget_.selection().has_column(column.index), fits ? name : "", area_.y - 6);
        }
    }

    void paint_row_headers() const {
        constexpr int kWidth = Spreadsheet::kRowHeaderWidth;
        pen_.fill({box_.x, area_.y, kWidth, area_.height}, colors_.header);
        for (const Slot& row : rows_) {
            const Rect box{box_.x, area_.y + row.offset, kWidth, row.size};
            paint_header(box, widget_.selection().has_row(row.index),
                         is_whole_row(row) ? std::to_string(row.index + 1) : "", box.bottom() - kBaselineRise);
        }
        const Rect corner{box_.x, box_.y, kWidth, Spreadsheet::kColumnHeaderHeight};
        pen_.fill(corner, colors_.header);
        pen_.outline(corner, colors_.grid);
    }

    void paint_frozen_edge() const {
        const SheetAxis& axis = widget_.row_axis();
        const std::int64_t offset = axis.offset_of(axis.frozen());
        if (axis.frozen() > 0 && offset <= area_.height) {
            const int y = area_.y + static_cast<int>(offset);
            pen_.wide_line({box_.x, y}, {box_.right(), y}, Rgb::from_u32(style_.fg), 2);
        }
    }

    void paint_cursor() const {
        const auto column = std::ranges::find(columns_, widget_.cursor().column, &Slot::index);
        const auto row = std::ranges::find(rows_, widget_.cursor().row, &Slot::index);
        if (column == columns_.end() || row == rows_.end()) {
            return;
        }
        const Rect box = cell_box(*column, *row);
        pen_.painter.set_line_width(2);
        pen_.outline(box, Rgb::from_u32(style_.fg));
        pen_.painter.set_line_width(1);
        if (const auto& edit = widget_.edit()) {
            pen_.fill({box.x + 1, box.y + 1, box.width - 2, box.height - 2}, colors_.background);
            draw_text_at(pen_.painter, style_, box.x + kTextMargin, box.bottom() - kBaselineRise, edit->buffer);
            const int x = box.x + kTextMargin + style_.text_width(take_chars(edit->buffer, edit->caret));
            pen_.line({x, box.y + 3}, {x, box.bottom() - 3}, Rgb::from_u32(style_.text));
        }
    }

    Pen pen_;
    const Style& style_;
    const Spreadsheet& widget_;
    const Spreadsheet::Colors& colors_;
    Rect box_;
    Rect area_;
    std::vector<Slot> columns_;
    std::vector<Slot> rows_;
};

}  // namespace

void Spreadsheet::paint(Painter& painter, const StyleSet& styles) {
    if (is_visible()) {
        SheetPicture(painter, styles.get(style_name()), *this).paint();
    }
}

}  // namespace kestro
