// The spreadsheet widget: a scrolling view of a `Sheet`, with a cursor, a selection and editing in place.
#pragma once

#include <memory>

#include "kestro/base/change_callback.hpp"
#include "kestro/spreadsheet/sheet.hpp"
#include "kestro/spreadsheet/sheet_axis.hpp"
#include "kestro/widget/widget.hpp"

namespace kestro {

class Spreadsheet final : public Widget {
public:
    static constexpr int kRowHeaderWidth = 46;
    static constexpr int kColumnHeaderHeight = 22;

    struct Colors {
        Rgb background;
        Rgb grid;
        Rgb header;
        Rgb selected_header;
        Rgb selected_cell;
    };

    struct Edit {
        std::string buffer;
        std::size_t caret = 0;  ///< in characters
    };

    /// Starts with `demo_sheet`, its first column frozen.
    Spreadsheet(std::string name, std::string kind, const Rect& bounds);

    // Cells
    const Sheet& sheet() const { return sheet_; }
    void set_cell(int column, int row, std::string_view text) { sheet_.set_cell(column, row, text); }
    void recalculate() { sheet_.recalculate(); }
    std::string display_text(int column, int row) const { return sheet_.display_text(column, row); }
    void sort_by_column(int column, bool ascending) { sheet_.sort_by_column(column, ascending); }
    /// Empties the sheet. A size that no `Sheet` can have changes nothing.
    void resize_grid(int columns, int rows);

    // Cursor, selection and editing
    CellRef cursor() const { return cursor_; }
    CellRange selection() const { return CellRange::spanning(cursor_, selection_end_); }
    /// Clamps into the grid, selects that cell alone and scrolls to it.
    void set_cursor(int column, int row);
    /// The selection as tab-separated text, which is also kept as `clipboard`.
    std::string copy_selection();
    const std::string& clipboard() const { return clipboard_; }
    const std::optional<Edit>& edit() const { return edit_; }
    void begin_edit(bool empty);
    void commit_edit();

    // Geometry
    const SheetAxis& column_axis() const { return columns_; }
    const SheetAxis& row_axis() const { return rows_; }
    /// The bounds without the two header bands.
    Rect cell_area() const;
    int column_x(int column) const;
    std::pair<int, int> visible_columns() const { return columns_.visible(cell_area().width); }
    std::pair<int, int> visible_rows() const { return rows_.visible(cell_area().height); }
    std::optional<CellRef> hit_test(int x, int y) const;
    void scroll_into_view(int column, int row);
    const Colors& colors() const { return colors_; }
    int default_col_width() const { return default_col_width_; }
    int grid_line_width() const { return grid_line_width_; }

    Archetype archetype() const override { return Archetype::Spreadsheet; }
    void paint(Painter& painter, const StyleSet& styles) override;
    bool mouse_press(int x, int y, int button) override;
    bool mouse_release(int x, int y, int button) override;
    bool mouse_move(int x, int y) override;
    bool key_press(NavKey key, std::optional<char> ch) override;
    void set_default_row_height(int height) override;
    void set_default_col_width(int width) override;
    void set_fixed_cols(int count) override;
    void set_fixed_rows(int count) override;
    void set_grid_line_width(int width) override;
    void set_grid_size(int columns, int rows) override { resize_grid(columns, rows); }

    ChangeCallback<int, int> on_cell_changed;  ///< with the column and row that the user changed
    ChangeCallback<int, int> on_cursor_moved;  ///< after a click on a cell or a movement key

private:
    struct ColumnDrag {
        int column = 0;
        int origin_x = 0;
        int start_width = 0;
    };

    void store(std::string_view text);
    void select_from_header(CellRef from, CellRef to);
    void press_column_header(int x);
    void press_cell(CellRef cell);
    bool navigation_key(NavKey key, std::optional<char> ch);
    bool editing_key(Edit& edit, NavKey key, std::optional<char> ch);

    Sheet sheet_;
    SheetAxis columns_;
    SheetAxis rows_;
    Colors colors_;
    CellRef cursor_;
    CellRef selection_end_;
    std::optional<Edit> edit_;
    std::optional<ColumnDrag> column_drag_;
    bool selecting_ = false;
    std::string clipboard_;
    int default_col_width_;
    int grid_line_width_ = 1;
};

std::unique_ptr<Spreadsheet> new_spreadsheet_widget(std::string name, const Rect& bounds);

}  // namespace kestro
