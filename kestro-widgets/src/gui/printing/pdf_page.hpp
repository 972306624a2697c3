// Drawing one page of a layout as PDF content.
#pragma once

#include <map>

#include "kestro/gui/printing/paginator.hpp"
#include "kestro/gui/printing/pdf_content.hpp"

namespace kestro::printing {

/// The object numbers of a page's pictures, by block index. A picture that is not listed is not drawn.
using ImageObjects = std::map<std::size_t, std::size_t>;

PdfContent draw_pdf_page(const PrintDocument& document, const PageSetup& setup, const PrintPage& page,
                         const ImageObjects& images);

}  // namespace kestro::printing
