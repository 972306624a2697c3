#include "kestro/spreadsheet/spreadsheet.hpp"

#include <algorithm>

#include "kestro/base/numbers.hpp"
#include "kestro/style/theme.hpp"

namespace kestro {
namespace {

constexpr int kColumnWidth = 84;
constexpr int kRowHeight = 20;

std::vector<int> equal_sizes(int count, int size) {
    return std::vector(static_cast<std::size_t>(count), std::max(size, 1));
}

}  // namespace

Spreadsheet::Spreadsheet(std::string name, std::string kind, const Rect& bounds)
    : Widget(std::move(name), std::move(kind), bounds),
      sheet_(demo_sheet()),
      columns_{.sizes = equal_sizes(sheet_.columns(), kColumnWidth), .wanted_frozen = 1},
      rows_{.sizes = equal_sizes(sheet_.rows(), kRowHeight)},
      colors_{.background = theme_remap({255, 255, 255}),
              .grid = theme_remap({205, 205, 205}),
              .header = theme_remap({232, 232, 232}),
              .selected_header = theme_remap({198, 220, 245}),
              .selected_cell = theme_remap({220, 235, 250})},
      default_col_width_(kColumnWidth) {
    refuse_nan_bounds();
    base_mut().text = "Spreadsheet";
}

void Spreadsheet::resize_grid(int columns, int rows) {
    if (!Sheet::can_hold(columns, rows)) {
        return;
    }
    sheet_ = Sheet(columns, rows);
    columns_.sizes = equal_sizes(columns, kColumnWidth);
    rows_.sizes = equal_sizes(rows, rows_.size_of(0));
    cursor_ = selection_end_ = {};
    edit_.reset();
    column_drag_.reset();
}

void Spreadsheet::set_cursor(int column, int row) {
    cursor_ = selection_end_ = {std::clamp(column, 0, sheet_.columns() - 1), std::clamp(row, 0, sheet_.rows() - 1)};
    scroll_into_view(cursor_.column, cursor_.row);
}

std::string Spreadsheet::copy_selection() {
    clipboard_ = sheet_.range_text(selection());
    return clipboard_;
}

Rect Spreadsheet::cell_area() const {
    const Rect box = bounds();
    return {box.x + kRowHeaderWidth, box.y + kColumnHeaderHeight, box.width - kRowHeaderWidth,
            box.height - kColumnHeaderHeight};
}

int Spreadsheet::column_x(int column) const {
    return saturate_cast<int>(cell_area().x + columns_.offset_of(column));
}

std::optional<CellRef> Spreadsheet::hit_test(int x, int y) const {
    const std::optional<int> column = columns_.index_at(std::int64_t{x} - cell_area().x);
    const std::optional<int> row = rows_.index_at(std::int64_t{y} - cell_area().y);
    return column && row ? std::optional(CellRef{*column, *row}) : std::nullopt;
}

void Spreadsheet::scroll_into_view(int column, int row) {
    columns_.scroll_into_view(column, cell_area().width);
    rows_.scroll_into_view(row, cell_area().height);
}

void Spreadsheet::set_default_row_height(int height) {
    rows_.sizes = equal_sizes(rows_.count(), height);
}

void Spreadsheet::set_default_col_width(int width) {
    default_col_width_ = std::max(width, 1);
    columns_.sizes = equal_sizes(columns_.count(), width);
}

void Spreadsheet::set_fixed_cols(int count) {
    columns_.wanted_frozen = std::max(count, 0);
}

void Spreadsheet::set_fixed_rows(int count) {
    rows_.wanted_frozen = std::max(count, 0);
}

void Spreadsheet::set_grid_line_width(int width) {
    grid_line_width_ = std::max(width, 1);
}

std::unique_ptr<Spreadsheet> new_spreadsheet_widget(std::string name, const Rect& bounds) {
    return std::make_unique<Spreadsheet>(std::move(name), "XSpreadsheet", bounds);
}

}  // namespace kestro
