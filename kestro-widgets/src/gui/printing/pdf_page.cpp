/*
 * Turns one laid-out page into PDF operators. draw_pdf_page writes the header and footer, then
 * takes the placed blocks in order and picks a drawing function by the type of the document block
 * that each one refers to. Positions and wrapped lines come from the placed piece, while fonts,
 * colours, chart values and captions come from the document block, so the page must have been laid
 * out from the same document and setup. Later operators paint over earlier ones.
 */
#include "gui/printing/pdf_page.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/overloaded.hpp"
#include "kestro/base/text.hpp"

namespace kestro::printing {
namespace {

constexpr InkColor kMutedInk{0.45, 0.45, 0.50};
constexpr InkColor kHeaderFill{0.88, 0.91, 0.97};
constexpr InkColor kFrameInk{0.65, 0.68, 0.75};
constexpr InkColor kChartGridInk{0.85, 0.87, 0.90};
constexpr InkColor kSlateInk{0.40, 0.42, 0.48};
constexpr InkColor kRuleInk{0.60, 0.62, 0.68};
constexpr InkColor kSeriesInks[] = {
    {0.15, 0.45, 0.85}, {0.10, 0.60, 0.30}, {0.85, 0.45, 0.10},
    {0.75, 0.20, 0.45}, {0.45, 0.30, 0.80}, {0.10, 0.60, 0.65},
};
constexpr double kSmallText = 9.0;
constexpr double kLegendText = 8.5;

void draw_header_and_footer(PdfContent& content, const PageSetup& setup, const PrintPage& page) {
    const double left = setup.margins.left;
    const double right = setup.page_width() - setup.margins.right;
    if (!page.header.empty()) {
        const double y = setup.margins.top;
        pdf_text(content, page.header, left, y, kSmallText, false, kMutedInk);
        // pdf_text sets only the fill colour, so this line takes the stroke colour in force. That
        // is still PDF's initial black, because the header and footer are drawn before any block.
        pdf_line(content, left, y + 14, right, y + 14, 0.5);
    }
    if (!page.footer.empty()) {
        // Centred on the full page width, not between the margins: a footer 95 wide on a page 595
        // wide starts at 250.
        const double x = (setup.page_width() - text_width(page.footer, kSmallText, false)) * 0.5;
        const double y = setup.page_height() - setup.margins.bottom - 12;
        pdf_line(content, left, y - 4, right, y - 4, 0.5);
        pdf_text(content, page.footer, x, y, kSmallText, false, kMutedInk);
    }
}

void draw_paragraph(PdfContent& content, const PlacedBlock& piece, const DocBlock::Paragraph& paragraph) {
    for (std::size_t i = 0; i < piece.lines.size(); ++i) {
        const double slack = piece.width - text_width(piece.lines[i], paragraph.font_size, paragraph.bold);
        const double indent = paragraph.align == Align::Left     ? 0.0
                              : paragraph.align == Align::Center ? slack * 0.5
                                                                 : slack;
        pdf_text(content, piece.lines[i], piece.x + indent, piece.y + static_cast<double>(i) * paragraph.line_height,
                 paragraph.font_size, paragraph.bold, paragraph.color);
    }
}

void draw_table(PdfContent& content, const PlacedBlock& piece, const DocBlock::Table& table) {
    // Left edges of the columns as running sums: fractions 0.25 and 0.75 of a table 400 wide at x
    // 50 give 50 and 150.
    std::vector<double> lefts;
    for (double x = piece.x; const double fraction : table.col_widths) {
        lefts.push_back(x);
        x += fraction * piece.width;
    }
    std::vector<double> edges{piece.y};
    // Rows must be drawn from top to bottom, as each one takes the last edge as its top and
    // appends its own bottom. A table at y 100 with a header 20 high and a row 18 high ends with
    // the edges 100, 120 and 138.
    const auto draw_row = [&](const std::vector<Lines>& cells, double height, bool bold) {
        for (std::size_t i = 0; i < std::min(cells.size(), lefts.size()); ++i) {
            for (std::size_t j = 0; j < cells[i].size(); ++j) {
                // The offsets 4 and 3 are the left and top share of the cell padding that
                // layout_row in text_layout.cpp reserves. Changing them alone would shift the text
                // off centre or over the grid.
                pdf_text(content, cells[i][j], lefts[i] + 4,
                         edges.back() + 3 + static_cast<double>(j) * table.line_height, table.font_size, bold,
                         kTextInk);
            }
        }
        edges.push_back(edges.back() + height);
    };
    if (piece.header_cells) {
        // Filled before the header text is drawn, which would otherwise be covered.
        pdf_rect(content, {piece.x, piece.y, piece.width, piece.header_row_height}, kHeaderFill, std::nullopt);
        draw_row(*piece.header_cells, piece.header_row_height, true);
    }
    for (const RowLayout& row : piece.rows) {
        draw_row(row.cells, row.height, false);
    }

    pdf_set_color(content, kFrameInk, true);
    for (const double y : edges) {
        pdf_line(content, piece.x, y, piece.x + piece.width, y, 0.6);
    }
    // The table's right edge is added only now. While rows were being drawn it would have counted
    // as one more column and let a surplus cell through.
    lefts.push_back(piece.x + piece.width);
    for (const double x : lefts) {
        pdf_line(content, x, piece.y, x, piece.y + piece.height, 0.6);
    }
}

/// A chart's values from bottom to top. It works with halves, since the whole span may be too large for a double.
struct ValueScale {
    double min = kNaN;
    double max = kNaN;

    // Starting from NaN lets the first real value set both ends. When all values are equal the top
    // is raised by 1, so a flat series at 5 gets the scale 5 to 6 and runs along the bottom.
    explicit ValueScale(const DocBlock::Chart& chart) {
        for (const DocChartSeries& series : chart.series) {
            for (const double value : series.values) {
                min = min_skip_nan(min, value);
                max = max_skip_nan(max, value);
            }
        }
        max = max == min ? min + 1 : max;
    }

    double half_span() const { return max / 2 - min / 2; }
    // With a range of 2 to 10 the half span is 4, and the value 4 gives (2 - 1) / 4 = 0.25. The
    // test also covers a NaN span from a chart without values, and huge equal values where adding
    // 1 changes nothing.
    double fraction_of(double value) const { return half_span() > 0 ? (value / 2 - min / 2) / half_span() : 0.0; }
    // Runs the other way from fraction_of: 0 is the top of the scale. For 2 to 10, a quarter of
    // the way down is (5 - 1) * 2 = 8.
    double below_top(double fraction) const { return (max / 2 - half_span() * fraction) * 2; }
};

void draw_chart_axes(PdfContent& content, double label_x, const RectF& plot, const ValueScale& scale) {
    // Fractions count downwards, so the first grid line is labelled with the maximum and the last
    // with the minimum.
    for (const double fraction : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const double y = plot.y + plot.height * fraction;
        pdf_set_color(content, kChartGridInk, true);
        pdf_line(content, plot.x, y, plot.right(), y, 0.5);
        pdf_text(content, format_fixed(scale.below_top(fraction), 4), label_x, y - 4, 8, false, kMutedInk);
    }
    pdf_set_color(content, kSlateInk, true);
    pdf_line(content, plot.x, plot.y, plot.x, plot.bottom(), 0.8);
    pdf_line(content, plot.x, plot.bottom(), plot.right(), plot.bottom(), 0.8);
}

void draw_series(PdfContent& content, const RectF& plot, const ValueScale& scale, const std::vector<double>& values) {
    std::vector<std::string> points;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Spreads the points evenly between the plot's left and right edges: five values on a plot
        // 400 wide lie 100 apart.
        const double x = plot.x + static_cast<double>(i) * plot.width / static_cast<double>(values.size() - 1);
        const double y = plot.y + (1 - scale.fraction_of(values[i])) * plot.height;
        // These operators are built without pdf_line, so y has to be turned to PDF's upward
        // direction here.
        points.push_back(
            fmt::format("{} {} {}", pdf_number(x), pdf_number(content.page_height - y), i == 0 ? "m" : "l"));
    }
    content.ops.push_back(fmt::format("1.6 w {} S", join(points, " ")));
}

void draw_chart(PdfContent& content, const PlacedBlock& piece, const DocBlock::Chart& chart) {
    // Leaves 42 on the left for the axis labels, 12 on the right, and 22 each above and below for
    // the title and the legend.
    const RectF plot{piece.x + 42, piece.y + 22, piece.width - 54, piece.height - 44};
    const ValueScale scale(chart);
    pdf_text(content, chart.title, piece.x, piece.y, 12, true, kTextInk);
    draw_chart_axes(content, piece.x, plot, scale);
    for (std::size_t i = 0; i < chart.series.size(); ++i) {
        // The colours repeat after the last one, so a seventh series looks like the first.
        const InkColor& ink = kSeriesInks[i % std::size(kSeriesInks)];
        pdf_set_color(content, ink, true);
        draw_series(content, plot, scale, chart.series[i].values);

        // Legend entries stand at a fixed distance of 130, whatever the length of the names; the
        // third starts 260 from the plot's left edge.
        const double x = plot.x + 130 * static_cast<double>(i);
        const double bottom = piece.y + piece.height;
        pdf_set_color(content, ink, true);
        pdf_line(content, x, bottom - 8, x + 18, bottom - 8, 1.6);
        pdf_text(content, chart.series[i].name, x + 22, bottom - 13, kLegendText, false, kTextInk);
    }
    pdf_text(content, chart.unit, piece.x + piece.width - 24, piece.y + 4, kLegendText, false, kMutedInk);
}

void draw_image(PdfContent& content, const PlacedBlock& piece, const DocBlock::Image& image,
                const ImageObjects& objects) {
    // The piece's height includes the caption, which is drawn just below this box even when the
    // picture is not listed.
    const RectF box{piece.x, piece.y, piece.width, piece.height - image.caption_height()};
    if (const auto object = objects.find(piece.block); object != objects.end()) {
        // An image fills a unit square, so the matrix scales it to the box and moves it to the
        // box's lower left corner. The q and Q pair confines that matrix to the picture; without
        // it, all later drawing on the page would be scaled too. The name after Do must match the
        // one that resources() in pdf_writer.cpp declares.
        content.ops.push_back(fmt::format("q {} 0 0 {} {} {} cm /Im{} Do Q", pdf_number(box.width),
                                          pdf_number(box.height), pdf_number(box.x),
                                          pdf_number(content.page_height - box.y - box.height), object->second));
        pdf_rect(content, box, std::nullopt, kFrameInk);
    }
    const double x = box.x + (box.width - text_width(image.caption, kSmallText, false)) * 0.5;
    pdf_text(content, image.caption, x, box.bottom() + 3, kSmallText, false, kSlateInk);
}

void draw_rule(PdfContent& content, const PlacedBlock& piece) {
    pdf_set_color(content, kRuleInk, true);
    pdf_line(content, piece.x, piece.y, piece.x + piece.width, piece.y, 0.8);
}

}  // namespace

PdfContent draw_pdf_page(const PrintDocument& document, const PageSetup& setup, const PrintPage& page,
                         const ImageObjects& images) {
    PdfContent content{.page_height = setup.page_height()};
    draw_header_and_footer(content, setup, page);
    for (const PlacedBlock& piece : page.blocks) {
        // There is no catch-all case, so a new block type has to be handled here before this
        // compiles. Spacers and page breaks leave no marks.
        std::visit(Overloaded{
                       [&](const DocBlock::Paragraph& paragraph) { draw_paragraph(content, piece, paragraph); },
                       [&](const DocBlock::Table& table) { draw_table(content, piece, table); },
                       [&](const DocBlock::Chart& chart) { draw_chart(content, piece, chart); },
                       [&](const DocBlock::Image& image) { draw_image(content, piece, image, images); },
                       [&](const DocBlock::Rule&) { draw_rule(content, piece); },
                       [](const DocBlock::Spacer&) {},
                       [](const DocBlock::PageBreak&) {},
                   },
                   document.blocks[piece.block].content);
    }
    return content;
}

}  // namespace kestro::printing
