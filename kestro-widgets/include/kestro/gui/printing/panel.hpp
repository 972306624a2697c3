// The picture of a print preview: thumbnails, a miniature of the current page and the status.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/printing/preview.hpp"

namespace kestro::printing {

/// Exports the whole document each time, to show the size of the PDF.
void draw_print_preview(Painter& painter, const PanelPalette& palette, const Rect& card, std::string_view title,
                        std::string_view subtitle, const PrintPreviewPanel& preview);

}  // namespace kestro::printing
