// The state of a print preview.
#pragma once

#include "kestro/base/rect.hpp"
#include "kestro/gui/printing/paginator.hpp"

namespace kestro::printing {

class PrintPreviewPanel {
public:
    explicit PrintPreviewPanel(PrintDocument document);

    const PrintDocument& document() const { return document_; }
    /// The one previewed and exported, which may differ from the document's own.
    const PageSetup& setup() const { return layout_.setup; }
    const PrintLayout& layout() const { return layout_; }
    double zoom() const { return zoom_; }

    /// Paginates again and returns the index of the last page, beyond which `page` does not stay.
    std::size_t set_setup(const PageSetup& setup);
    /// Clamps to 0.1..8 and returns the zoom in force. NaN changes nothing.
    double set_zoom(double zoom);
    [[nodiscard]] Result<std::string> export_pdf(const std::optional<std::string>& path = {}) const;

    std::size_t page = 0;

private:
    PrintDocument document_;
    PrintLayout layout_;
    double zoom_ = 1.0;
};

/// One box for each page.
std::vector<Rect> thumbnail_strip(const PrintPreviewPanel& preview, const Rect& strip);

}  // namespace kestro::printing
