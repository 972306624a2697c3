/*
 * Keeps a document together with its current layout, page and zoom for the preview. A new setup
 * paginates again, while exporting leaves pagination to write_pdf, which repeats it with the
 * current setup.
 */
#include "kestro/gui/printing/preview.hpp"

#include <algorithm>

#include "kestro/base/numbers.hpp"
#include "kestro/gui/printing/pdf_writer.hpp"

namespace kestro::printing {

PrintPreviewPanel::PrintPreviewPanel(PrintDocument document)
    : document_(std::move(document)), layout_(paginate(document_)) {}

std::size_t PrintPreviewPanel::set_setup(const PageSetup& setup) {
    layout_ = paginate(document_, setup);
    // Needs at least one page, or the subtraction wraps around. If page 7 was shown and three
    // pages remain, page becomes 2.
    const std::size_t last = layout_.pages.size() - 1;
    page = std::min(page, last);
    return last;
}

double PrintPreviewPanel::set_zoom(double zoom) {
    // NaN leaves the old zoom in place.
    if (!std::isnan(zoom)) {
        zoom_ = clamp_to(zoom, 0.1, 8.0);
    }
    return zoom_;
}

Result<std::string> PrintPreviewPanel::export_pdf(const std::optional<std::string>& path) const {
    return write_pdf(document_, path, {.setup = setup()});
}

std::vector<Rect> thumbnail_strip(const PrintPreviewPanel& preview, const Rect& strip) {
    constexpr int kMaxWidth = 64;
    constexpr int kGap = 6;
    const int count = saturate_cast<int>(preview.layout().pages.size());
    // Four pages on a strip 320 wide would get 80 each and are held to 64.
    const int width = std::min(strip.width / count, kMaxWidth);
    std::vector<Rect> boxes;
    boxes.reserve(preview.layout().pages.size());
    for (int i = 0; i < count; ++i) {
        boxes.push_back({strip.x + i * (width + kGap), strip.y, width, strip.height});
    }
    return boxes;
}

}  // namespace kestro::printing
