// Measuring and wrapping Helvetica text from estimated widths, without a font file.
#pragma once

#include "kestro/gui/printing/document.hpp"

namespace kestro::printing {

using Lines = std::vector<std::string>;

struct RowLayout {
    std::vector<Lines> cells;
    double height = 0.0;
};

struct TableLayout {
    std::vector<double> column_widths;
    std::vector<Lines> header_cells;
    double header_row_height = 0.0;
    std::vector<RowLayout> rows;
};

double text_width(std::string_view text, double font_size, bool bold);

/// At least one line. Blanks collapse, and a word that is too wide is cut into pieces of equal length.
Lines wrap_text(std::string_view text, double width, double font_size, bool bold);

TableLayout layout_table_rows(const DocBlock::Table& table, double width);

}  // namespace kestro::printing
