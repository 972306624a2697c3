// Exporting a document as PDF 1.4, with the standard Helvetica faces and without compression.
#pragma once

#include "kestro/gui/printing/document.hpp"

namespace kestro::printing {

struct PdfExportOptions {
    std::string creator = "Veltrano printing pilot";
    std::optional<std::string> page_range;  ///< as `parse_page_range` reads it
    std::optional<std::string> creation_date;

    // In place of the document's own.
    std::optional<PageSetup> setup;
    std::optional<std::string> title;
    std::optional<std::string> author;
    std::optional<std::string> subject;
    std::optional<std::string> keywords;
};

/// Returns the file's bytes, and also writes them when a path is given.
[[nodiscard]] Result<std::string> write_pdf(const PrintDocument& document, const std::optional<std::string>& path = {},
                                            const PdfExportOptions& options = {});

}  // namespace kestro::printing
