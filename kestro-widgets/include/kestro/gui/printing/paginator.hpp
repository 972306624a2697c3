// Flowing a document onto pages. Coordinates are points from the page's top-left corner.
#pragma once

#include "kestro/gui/printing/text_layout.hpp"

namespace kestro::printing {

/// The part of one block that lies on one page.
struct PlacedBlock {
    std::string_view kind;  ///< "text", "heading", "table", "chart", "image", "rule" or "spacer"
    std::size_t block = 0;  ///< its index in the document
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    bool continued = false;  ///< the block began on an earlier page

    Lines lines;  ///< of a paragraph

    // Of a table.
    std::vector<RowLayout> rows;
    std::optional<std::vector<Lines>> header_cells;  ///< when this piece shows the header
    double header_row_height = 0.0;
};

struct PrintPage {
    std::vector<PlacedBlock> blocks;
    std::string header;
    std::string footer;
    std::size_t index = 0;
};

struct PrintLayout {
    PageSetup setup;
    std::vector<PrintPage> pages;       ///< at least one
    std::vector<std::string> warnings;  ///< what had to be forced

    std::string summary() const;
};

/// With the document's own setup unless another is given.
PrintLayout paginate(const PrintDocument& document, const std::optional<PageSetup>& setup = {});

/// The indices, from 0 and ascending, of a selection such as "1-2,4". No selection means every page.
[[nodiscard]] Result<std::vector<std::size_t>> parse_page_range(const std::optional<std::string>& selection,
                                                                std::size_t page_count);

}  // namespace kestro::printing
