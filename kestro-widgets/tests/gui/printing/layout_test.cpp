/*
 * Checks the printing layout from page setup through text wrapping to pagination. Small documents
 * are built so that a known room is left on a page, and the spread of one block over the pages is
 * then read as a string. Bad input is checked by its message, and content too large for a page by
 * the warnings it leaves. The sample report is laid out on several papers at the end.
 */
#include <gtest/gtest.h>

#include "kestro/base/numbers.hpp"
#include "kestro/gui/printing/demo.hpp"
#include "kestro/gui/printing/paginator.hpp"

namespace kestro::printing {
namespace {

// Newlines alone give empty lines, one more than there are newlines. The count must be at least 1,
// since 0 would wrap around to a huge string size.
DocBlock paragraph_of(std::size_t lines) {
    return DocBlock::text(std::string(lines - 1, '\n'));
}

/// Leaves that much room on an A4 page, whose content is 693.89 high.
DocBlock leave(double room) {
    return {DocBlock::Spacer{693.89 - room}};
}

/// The lines or rows of one block on each page, such as "0 45 2".
std::string spread(const PrintLayout& layout, std::size_t block) {
    std::string counts;
    for (const PrintPage& page : layout.pages) {
        std::size_t count = 0;
        for (const PlacedBlock& piece : page.blocks) {
            // Lines and rows can be added up because a text piece has no rows and a table piece is
            // counted by its rows. A page without the block counts as 0.
            count += piece.block == block ? piece.lines.size() + piece.rows.size() : 0;
        }
        counts += (counts.empty() ? "" : " ") + std::to_string(count);
    }
    return counts;
}

TEST(PageSetup, DescribesItself) {
    EXPECT_EQ(PageSetup::named(" LETTER ", true)->summary(), "Letter landscape 792x612pt content 684x464pt @300dpi");
    // Points become pixels at 300 dpi by rounding: 595.28 / 72 * 300 = 2480.3 and 841.89 / 72 *
    // 300 = 3507.9.
    EXPECT_EQ(PageSetup::a4().pixel_size(), (std::pair<std::int64_t, std::int64_t>(2480, 3508)));
    EXPECT_NEAR(PageSize::custom_mm(210, 297)->height_pt, 841.89, 0.005);
    // Negative zero compares equal to zero, so it passes as a margin.
    EXPECT_TRUE(Margins::create(-0.0, 0, 0, 0));
}

// Where several values are bad, the first one checked is named, such as the bottom margin before
// the left. In a page range the form of every part is checked before its bounds, so "9, 3-1"
// complains of "3-1" although 9 is past the last page. A range that selects nothing counts as
// outside.
TEST(Printing, RefusesBadInputWithAMessage) {
    const std::pair<std::string, std::string_view> cases[] = {
        {page_size_named("custom").error(), R"(unknown page size "custom" (want a4/a5/legal/letter or custom))"},
        {PageSize::create("  ", 0, 0).error(), "page size needs a name"},
        {PageSize::custom(0, kNaN).error(), "width_pt must be a positive finite number, got 0"},
        {Margins::create(0, 0, -1, -2).error(), "margin bottom must be a non-negative finite number, got -1"},
        {PageSetup::a4().pixel_size(kInfinity).error(), "dpi must be a positive finite number, got inf"},
        {PageSetup::create(*page_size_named("a5"), true, {0, 300, 0, 300}, 72, 0, 0).error(),
         "margins/header/footer leave no content area (595.3x419.5pt page)"},
        {DocBlock::heading("x", 4).error(), "heading level must be 1..3"},
        {DocBlock::table({}, {}).error(), "table needs at least one column"},
        {DocBlock::table({"a", "b"}, {{"1"}}).error(), "table row has 1 cells, want 2"},
        {DocBlock::table({"a"}, {}, {{1, 1}}).error(), "col_widths length mismatch"},
        {DocBlock::table({"a", "b"}, {}, {{1, 0}}).error(), "col width must be a positive finite number, got 0"},
        {DocBlock::chart("t", {}).error(), "chart needs at least one series"},
        {DocBlock::chart("t", {{"s", {1, kNaN}}}).error(), "chart series needs >=2 finite values"},
        {DocBlock::image_png(demo_figure_png(8, 8), -1, "").error(),
         "width_pt must be a positive finite number, got -1"},
        {parse_page_range("9, 3-1 ", 4).error(), R"(bad page range "3-1")"},
        {parse_page_range("1-9000000000000000000", 4).error(), R"(page range "1-9000000000000000000" outside 1..4)"},
        {parse_page_range("0", 4).error(), R"(page range "0" outside 1..4)"},
        {parse_page_range(",,", 4).error(), R"(page range ",," outside 1..4)"},
    };
    for (const auto& [message, expected] : cases) {
        EXPECT_EQ(message, expected);
    }
    // The result is zero-based, sorted and without duplicates. Empty parts between commas are
    // skipped as long as some page is named.
    EXPECT_EQ(parse_page_range("4, 1 - 2,,2", 4), (std::vector<std::size_t>{0, 1, 3}));
}

TEST(TextLayout, MeasuresAndWraps) {
    // This is (0.62 + 0.52 + 0.30 + 0.30 + 0.52) * 10 * 1.06. The true flag on the next line
    // brings in the further factor 1.04.
    EXPECT_NEAR(text_width("Hello", 10, false), 23.956, 1e-9);
    EXPECT_NEAR(text_width("WÉé|", 10, true), (0.88 + 0.62 + 0.52 + 0.30) * 10 * 1.04 * 1.06, 1e-9);
    // A word too long for a line starts on a fresh one and is cut by characters, and the next word
    // may join its last piece.
    EXPECT_EQ(wrap_text("a " + std::string(20, 'x') + " i", 40, 10, false),
              (Lines{"a", "xxxxxxx", "xxxxxxx", "xxxxxx i"}));
    EXPECT_EQ(wrap_text(" a \t b \n\n", 100, 10, false), (Lines{"a b", "", ""}));
    // Text must fit a width measured from itself, or labels sized to their text would wrap.
    EXPECT_EQ(wrap_text("Hello you", text_width("Hello you", 10, false), 10, false).size(), 1);
    // Even with a useless width each line takes one character, so wrapping comes to an end.
    EXPECT_EQ(wrap_text("éé", kNaN, 10, false), (Lines{"é", "é"}));
    // The title is inserted as plain text, so its own "{page}" is not replaced. Page index 1
    // prints as 2.
    EXPECT_EQ(expand_page_template("{title}: {page}/{pages}", 1, 5, "{page}"), "{page}: 2/5");
}

// A full page holds 46 lines of 14.85, but 47 split as 45 and 2 so that no line stands alone. With
// room for two lines, three move on together and four split evenly. Page breaks at the start or
// end add no blank page.
TEST(Paginator, LeavesNoLineOrHeadingAlone) {
    const DocBlock heading = *DocBlock::heading("h", 2);
    const struct {
        std::vector<DocBlock> blocks;
        std::string_view second_block;
    } cases[] = {
        {{{DocBlock::PageBreak{}}, paragraph_of(47), {DocBlock::PageBreak{}}}, "45 2"},
        {{leave(31), paragraph_of(3)}, "0 3"},
        {{leave(31), paragraph_of(4)}, "2 2"},
        {{leave(16), paragraph_of(5)}, "0 5"},
        {{leave(16), paragraph_of(1)}, "1"},
        // 12 before, 20.25 high and 6 after, then two lines of 14.85.
        {{leave(67), heading, paragraph_of(1)}, "0 1"},
        {{leave(69), heading, paragraph_of(1)}, "1"},
    };
    // The heading needs 12 + 20.25 + 6 + 2 * 14.85 = 67.95, so 67 sends it on and 69 keeps it,
    // even when one line follows.
    for (const auto& [blocks, expected] : cases) {
        EXPECT_EQ(spread(paginate({.blocks = blocks}), 1), expected);
    }
}

TEST(Paginator, SplitsTablesBetweenRows) {
    PrintDocument document{.blocks = {leave(70), *DocBlock::table({"h"}, {{"1"}, {"2"}, {"3"}})}};
    // A reference into the document, so the changes below add up from one layout to the next.
    auto& table = std::get<DocBlock::Table>(document.blocks[1].content);
    EXPECT_EQ(spread(paginate(document), 1), "2 1");
    // The header and each row are 20 high. The first page takes the header and two rows, 60 of 70,
    // and the second repeats the header above the last row.
    EXPECT_EQ(paginate(document).pages[1].blocks[0].height, 40);

    table.repeat_header = false;
    EXPECT_EQ(paginate(document).pages[1].blocks[0].height, 20);

    table.keep_together = true;
    // Header and rows need 80 together, more than the 70 left, so the whole table moves on.
    EXPECT_EQ(spread(paginate(document), 1), "0 3");
}

TEST(Paginator, WarnsOfWhatItForces) {
    const PrintLayout layout = paginate({.blocks = {
                                             {DocBlock::Paragraph{.text = "a\nb", .line_height = 900}},
                                             *DocBlock::table({"h"}, {{std::string(60, '\n')}}),
                                             {DocBlock::Chart{.height = 800}},
                                             *DocBlock::image_png(demo_figure_png(40, 20), 974.56, ""),
                                         }});
    // Each of the two text lines, the table row, the chart and the image takes a page of its own.
    EXPECT_EQ(layout.pages.size(), 5);
    EXPECT_EQ(layout.warnings, (Lines{
                                   "text line 1 taller than a page; placed overflowing",
                                   "text line 2 taller than a page; placed overflowing",
                                   "table row 1 taller than a page; placed overflowing",
                                   "chart height clamped to page content",
                                   "image scaled to 487x244pt to fit page",
                               }));
}

// The table has 30 rows, and each spread adds up to 30, so none is lost or repeated. A final 0 is
// a page that holds other blocks alone.
TEST(Paginator, LaysOutTheReportOnEachPaper) {
    constexpr std::size_t kTable = 6;
    const PrintDocument report = build_report_document();
    EXPECT_EQ(paginate(report).summary(), "3 pages, A4 portrait 595x842pt content 487x694pt @300dpi, 0 warning(s)");
    EXPECT_EQ(spread(paginate(report), kTable), "10 20 0");
    EXPECT_EQ(spread(paginate(report, *PageSetup::named("a4", true)), kTable), "1 21 8 0");
    EXPECT_EQ(spread(paginate(report, *PageSetup::named("letter", false)), kTable), "9 21 0");
    EXPECT_EQ(spread(paginate(report, *PageSetup::named("letter", true)), kTable), "2 22 6");
}

}  // namespace
}  // namespace kestro::printing
