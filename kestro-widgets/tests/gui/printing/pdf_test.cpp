/*
 * Checks the PDF export by handing written files to qpdf, pdfinfo, pdftotext and pdfimages, which
 * must be installed, and by searching the raw bytes where exact positions or escapes matter. Each
 * test that writes files uses its own temporary directory. Failed exports must leave earlier files
 * alone, and the preview panel must keep its page and zoom in range while its setup changes.
 */
#include <sys/stat.h>

#include <gmock/gmock.h>

#include "kestro/base/process.hpp"
#include "kestro/base/text.hpp"
#include "kestro/gui/printing/demo.hpp"
#include "kestro/gui/printing/panel.hpp"
#include "kestro/gui/printing/pdf_content.hpp"
#include "kestro/gui/printing/pdf_writer.hpp"
#include "kestro/testing/file_size_limit.hpp"
#include "kestro/testing/recording_painter.hpp"
#include "kestro/testing/temp_dir.hpp"

namespace kestro::printing {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// What a reader that does not complain prints, with single spaces between the words.
std::string ask(const std::vector<std::string>& argv) {
    const CommandOutput output = run_command(argv);
    EXPECT_EQ(output.code, 0) << argv[0];
    EXPECT_EQ(output.stderr_text, "") << argv[0];
    // The layout mode pads columns with runs of spaces. Joining the words lets a table row be
    // matched as one plain string.
    return join(words(output.stdout_text), " ");
}

TEST(Pdf, RealReadersAcceptTheReport) {
    const test::TempDir dir;
    const std::string path = dir.path("report.pdf");
    ASSERT_TRUE(write_pdf(build_report_document(), path));
    const auto page = [&](const char* number) {
        return ask({"pdftotext", "-layout", "-f", number, "-l", number, path, "-"});
    };

    ask({"qpdf", "--check", path});
    EXPECT_THAT(ask({"pdfinfo", path}), AllOf(HasSubstr("PDF version: 1.4"), HasSubstr("Pages: 3"), HasSubstr("(A4)")));
    EXPECT_THAT(ask({"pdfimages", "-list", path}), HasSubstr("2 0 image 480 240 rgb"));
    EXPECT_THAT(page("1"), AllOf(HasSubstr("widget-07 379 6.1 ms review"), HasSubstr("Page 1 of 3")));
    // The first page ends after ten table rows, so the second has to repeat the header before
    // widget-11.
    EXPECT_THAT(page("2"), AllOf(HasSubstr("Widget Rows Draw Status widget-11"), HasSubstr("Page 2 of 3")));
    EXPECT_THAT(page("3"), AllOf(HasSubstr("Closing note"), HasSubstr("Page 3 of 3")));
}

TEST(Pdf, OptionsChoosePagesPaperAndMetadata) {
    const test::TempDir dir;
    const std::string path = dir.path("part.pdf");
    const PrintDocument report = build_report_document();
    // One page is written, yet it keeps its number in the full landscape layout, "Page 2 of 4". An
    // empty author leaves the entry out.
    ASSERT_TRUE(write_pdf(
        report, path, {.page_range = "2", .setup = *PageSetup::named("a4", true), .title = "Café 😀", .author = ""}));
    EXPECT_THAT(ask({"pdfinfo", "-enc", "UTF-8", path}),
                AllOf(HasSubstr("Title: Café 😀"), Not(HasSubstr("Author")), HasSubstr("pilot (stdlib)"),
                      HasSubstr("Pages: 1"), HasSubstr("841.89 x 595.28")));
    EXPECT_THAT(ask({"pdftotext", path, "-"}), HasSubstr("Page 2 of 4"));

    EXPECT_EQ(write_pdf(report, path, {.page_range = "x"}).error(), R"(bad page range "x")");
    EXPECT_EQ(write_pdf(report, "/dev/full").error(), "not a regular file");
    // Opening a pipe for writing waits for a reader, so the kind of file has to be checked first
    // or this test would hang.
    ASSERT_EQ(mkfifo(dir.path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(write_pdf(report, dir.path("pipe")).error(), "not a regular file");

    // A disk that fills up during the export keeps the previous file whole.
    const std::string before = dir.read("part.pdf");
    // The size limit lasts only until the lambda returns, so it covers the export but not the
    // reads and checks after it.
    const auto written = [&] {
        const test::FileSizeLimit full_disk(1000);
        return write_pdf(report, path);
    }();
    EXPECT_EQ(written.error(), "File too large");
    EXPECT_EQ(dir.read("part.pdf"), before);
    // No half-written helper file may stay behind after the failure.
    EXPECT_EQ(dir.list(), (std::vector<std::string>{"part.pdf", "pipe"}));
}

TEST(Pdf, PlacesTextFromTheTopOfThePage) {
    // PDF measures from the bottom left, so text near the top has a large y. Brackets and
    // backslashes are escaped, é becomes the single byte E9, and €, which has no such byte here,
    // turns into a question mark. A document without blocks still gets one page.
    EXPECT_THAT(write_pdf({.header = "a(é€\\"}).value(),
                AllOf(HasSubstr("0.45 0.45 0.50 rg\nBT /F1 9.00 Tf 54.00 778.89 Td (a\\(\xE9?\\\\) Tj ET\n"
                                "0.50 w 54.00 773.89 m 541.28 773.89 l S\n0.50 w 54.00 70.00 m"),
                      HasSubstr("/Kids [7 0 R] /Count 1"), HasSubstr("\n0000000015 00000 n \n")));
}

TEST(Pdf, ExtremeChartsAndEmptyPicturesStayValid) {
    const test::TempDir dir;
    const std::string path = dir.path("extreme.pdf");
    // The first range is too wide for a double, as the difference overflows to infinity, and the
    // second has no height to divide by. Both must still give finite coordinates, and a picture
    // without pixels must not be written with width 0.
    const std::string pdf = write_pdf({.blocks = {*DocBlock::chart("wide", {{"s", {-1.7e308, 1.7e308}}}),
                                                  *DocBlock::chart("flat", {{"s", {1e300, 1e300}}}),
                                                  {DocBlock::Image{}}}},
                                      path)
                                .value();
    ask({"qpdf", "--check", path});
    EXPECT_THAT(pdf, AllOf(Not(HasSubstr("NaN")), Not(HasSubstr("inf")), Not(HasSubstr("/Width 0"))));
    // From the bottom left of the first plot to its top right.
    EXPECT_THAT(pdf, HasSubstr("1.6 w 96.00 619.89 m 529.28 745.89 l S"));
}

TEST(PrintPreview, KeepsItsPageAndZoomInRange) {
    PrintPreviewPanel preview(build_report_document(*PageSetup::named("a4", true)));
    preview.page = 3;
    // The page is a zero-based index. Landscape A4 gives four pages and Letter three, so index 3
    // drops to 2, shown below as "page 3 of 3".
    EXPECT_EQ(preview.set_setup(*PageSetup::named("letter", true)), 2);
    EXPECT_EQ(preview.set_zoom(20), 8);
    // The export follows the setup just chosen, not the one the report was built with.
    EXPECT_THAT(preview.export_pdf().value(), HasSubstr("/MediaBox [0 0 792.00 612.00]"));

    test::RecordingPainter painter;
    draw_print_preview(painter, {}, {0, 0, 900, 500}, "", "", preview);
    EXPECT_TRUE(painter.find_text("page 3 of 3 zoom=8"));
    EXPECT_TRUE(painter.find_text("p3"));
}

}  // namespace
}  // namespace kestro::printing
