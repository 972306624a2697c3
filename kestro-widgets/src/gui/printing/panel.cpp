/*
 * Paints the print preview card: a strip of page thumbnails, a scaled-down picture of the current
 * page and a column of status text. draw_print_preview draws the card first, because the top that
 * it returns places everything else. Page, zoom and layout are read from the panel on each draw,
 * so the helpers keep no state.
 */
#include "kestro/gui/printing/panel.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/paint/pen.hpp"

namespace kestro::printing {
namespace {

constexpr int kInset = 10;
constexpr Rgb kPaper{255, 255, 255};
constexpr Rgb kInk{30, 30, 36};

void draw_thumbnails(Painter& painter, const PanelPalette& palette, const Rect& strip,
                     const PrintPreviewPanel& preview) {
    // The colour test must come before the increment inside the label: index is zero-based like
    // preview.page, while labels count from 1, so page 0 reads "p1".
    for (std::size_t index = 0; const Rect& box : thumbnail_strip(preview, strip)) {
        fill_box(painter, box, kPaper);
        stroke_box(painter, box, index == preview.page ? palette.accent : palette.border);
        draw_text_clipped(painter, box.x + 4, box.bottom() - 5, fmt::format("p{}", ++index), kInk, box.width - 8);
    }
}

Rect miniature_box(const Rect& card, int top, const PrintPreviewPanel& preview) {
    // Zoom counts only between 0.5 and 2 here, which asks for 55 to 220 before the room left on
    // the card caps the height. The cap is at least 40, so a very short card still gets a picture.
    const int height = std::min(px(110 * clamp_to(preview.zoom(), 0.5, 2.0)), std::max(card.bottom() - top - 66, 40));
    const double aspect = preview.setup().page_width() / preview.setup().page_height();
    return {card.x + kInset, top + 52, std::clamp(px(aspect * height), 60, 260), height};
}

void draw_miniature(Painter& painter, const PanelPalette& palette, const Rect& paper,
                    const PrintPreviewPanel& preview) {
    fill_box(painter, paper, kPaper);
    stroke_box(painter, paper, palette.border);
    if (preview.page >= preview.layout().pages.size()) {
        return;
    }
    // Each axis has its own scale, as the width clamp in miniature_box can change the page's
    // proportions.
    const double scale_x = paper.width / preview.setup().page_width();
    const double scale_y = paper.height / preview.setup().page_height();
    for (const PlacedBlock& piece : preview.layout().pages[preview.page].blocks) {
        // At least 2 in each direction, so that a very flat block still shows.
        const Rect box{saturating_add(paper.x, px(piece.x * scale_x)), saturating_add(paper.y, px(piece.y * scale_y)),
                       std::max(px(piece.width * scale_x), 2), std::max(px(piece.height * scale_y), 2)};
        fill_box(painter, box, palette.selection);
        stroke_box(painter, box, palette.accent);
    }
}

std::vector<std::string> status_lines(const PrintPreviewPanel& preview) {
    // The whole PDF is built on each call just to learn its size. Without a path nothing is
    // written to disk, and a failed export shows as 0 bytes.
    return {
        preview.setup().summary(),
        preview.layout().summary(),
        fmt::format("page {} of {} zoom={}", preview.page + 1, preview.layout().pages.size(),
                    format_shortest(preview.zoom())),
        fmt::format("PDF export {} bytes (stored zlib streams)", preview.export_pdf().value_or("").size()),
        "physical printing/CUPS UNVERIFIED",
    };
}

}  // namespace

void draw_print_preview(Painter& painter, const PanelPalette& palette, const Rect& card, std::string_view title,
                        std::string_view subtitle, const PrintPreviewPanel& preview) {
    const int top = draw_card(painter, palette, card, title, subtitle);
    const Rect strip{card.x + kInset, top + 2, inner_width(card), 44};
    const Rect paper = miniature_box(card, top, preview);
    draw_thumbnails(painter, palette, strip, preview);
    draw_miniature(painter, palette, paper, preview);
    for (int baseline = top + 70; const std::string& line : status_lines(preview)) {
        draw_text_clipped(painter, card.x + paper.width + 24, baseline, line, palette.text,
                          strip.width - paper.width - 20);
        baseline += 20;
    }
}

}  // namespace kestro::printing
