#include "kestro/gui/printing/demo.hpp"

#include <fmt/core.h>

#include "kestro/gui/printing/panel.hpp"

namespace kestro::printing {
namespace {

constexpr const char* kTitle = "Veltrano printing pilot report";

DocBlock draw_time_chart() {
    std::vector<DocChartSeries> series{
        {"legacy", {12, 15, 11, 18, 14, 21, 16, 13}},
        {"dracula", {13, 16, 12, 17, 15, 19, 15, 12}},
        {"github-light", {11, 14, 12, 16, 13, 18, 14, 11}},
    };
    DocBlock block = DocBlock::chart("Draw time by widget batch (ms)", std::move(series)).value();
    std::get<DocBlock::Chart>(block.content).unit = "ms";
    return block;
}

DocBlock proof_table() {
    std::vector<std::vector<std::string>> rows;
    for (int number = 1; number <= 30; ++number) {
        rows.push_back(report_proof_rows(number));
    }
    return DocBlock::table({"Widget", "Rows", "Draw", "Status"}, std::move(rows), {{2.2, 1, 1, 1}}).value();
}

std::vector<DocBlock> report_blocks() {
    return {
        DocBlock::heading(kTitle, 1).value(),
        DocBlock::text(
            "This document was paginated and exported by the dependency-free Veltrano printing model: page setup (A4, "
            "Letter or custom paper, margins, orientation, DPI), flow pagination with keep-together, heading "
            "keep-with-next and basic widow/orphan control, and a PDF 1.4 writer. Text in the PDF is selectable, "
            "charts are vector lines, and the image below is an embedded PNG. No physical printer is involved: CUPS "
            "and print dialogs are explicitly unverified in this pilot, and PDF export is the verified path."),
        DocBlock::text(
            "Switch the preview between A4 and Letter or flip portrait/landscape and the document re-paginates live; "
            "the table header repeats wherever the table splits across pages, and every page carries the header and "
            "page-number footer."),
        draw_time_chart(),
        DocBlock::heading("Widget proof results", 2).value(),
        DocBlock::text(
            "Thirty proof rows follow. The table is long enough to split across pages at A4 portrait, which is the "
            "point: pagination, repeated headers and page numbers are exercised, not just claimed."),
        proof_table(),
        DocBlock::heading("Embedded image", 2).value(),
        DocBlock::image_png(demo_figure_png(480, 240), 360.0,
                            "Figure 1: generated PNG, embedded as a FlateDecode image XObject")
            .value(),
        DocBlock::text(
            "Closing note: export options include page ranges (for example 1-2), setup overrides and metadata. Fonts "
            "are the PDF standard Helvetica family, not embedded; characters outside WinAnsi are replaced in the PDF. "
            "That is the honest pilot scope."),
    };
}

}  // namespace

std::vector<std::string> report_proof_rows(int number) {
    return {
        fmt::format("widget-{:02}", number),
        std::to_string(std::int64_t{number} * 37 % 400 + 120),
        fmt::format("{:.1f} ms", number % 9 * 0.7 + 1.2),
        number % 7 == 0 ? "review" : "pass",
    };
}

PrintDocument build_report_document(const std::optional<PageSetup>& setup) {
    return {.title = kTitle,
            .blocks = report_blocks(),
            .setup = setup.value_or(PageSetup::a4()),
            .header = "Veltrano printing pilot",
            .author = "Veltrano",
            .subject = "Printing / PDF export pilot",
            .keywords = "veltrano, printing, pdf"};
}

void printing_page(Painter& painter, const PanelPalette& palette, const Rect& page) {
    draw_print_preview(painter, palette, page, "21 Printing / PDF", "paginator, PDF 1.4 export, preview (no CUPS)",
                       PrintPreviewPanel(build_report_document()));
}

}  // namespace kestro::printing
