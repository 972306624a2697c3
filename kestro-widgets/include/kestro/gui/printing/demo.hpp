// The printing demonstration: a report that shows every kind of layout, and its preview.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/printing/document.hpp"

namespace kestro::printing {

/// The cells of one row of the report's table; rows count from 1.
std::vector<std::string> report_proof_rows(int number);

/// On A4 unless another setup is given.
PrintDocument build_report_document(const std::optional<PageSetup>& setup = {});

void printing_page(Painter& painter, const PanelPalette& palette, const Rect& page);

}  // namespace kestro::printing
