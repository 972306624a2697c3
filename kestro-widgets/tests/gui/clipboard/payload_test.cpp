/*
 * Checks a payload that carries one piece of content under several targets, and the readers that
 * pick the best target present. Each factory fills in a preferred form plus fallbacks; the tests
 * then insert broken or empty data under one target to see which one the reader turns to next. The
 * last two tests put payloads through the in-memory clipboard, with its separate selections, and
 * through the demo page that lists them.
 */
#include <gtest/gtest.h>

#include "kestro/gui/clipboard/demo.hpp"
#include "kestro/gui/clipboard/memory_clipboard.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::clipboard {
namespace {

using Texts = std::vector<std::string>;

TEST(ClipboardPayload, TextIsListedNegotiatedAndPreviewed) {
    // Sizes are in bytes: 17 characters, of which é takes two bytes, make the 18 B below.
    const auto payload = ClipboardPayload::from_text("héllo   big\nworld");
    EXPECT_EQ(payload.targets_text(), "UTF8_STRING (18 B), text/plain;charset=utf-8 (18 B)");
    // The caller's order decides, not the payload's, and names are compared with regard to case,
    // so "utf8_string" matches nothing.
    EXPECT_EQ(payload.first_available({"utf8_string", kMimeTextUtf8, kMimeUtf8String}), kMimeTextUtf8);
    // The limit counts characters after runs of white space have shrunk to one blank. "héllo big
    // world" is exactly 15 long, so the next call adds no dots.
    EXPECT_EQ(payload.preview(kMimeUtf8String, 5), "héllo...");
    EXPECT_EQ(payload.preview(kMimeUtf8String, 15), "héllo big world");
    EXPECT_EQ(payload.preview("image/png", 5), "0 bytes");
    EXPECT_EQ(ClipboardPayload::from_text("").read_text(), "");
    // Invalid UTF-8 is replaced on reading, and HTML serves as text with its tags left in.
    EXPECT_EQ(ClipboardPayload::single(kMimeHtml, "<b>\xFF").read_text(), "<b>\uFFFD");
    // A target without data is not listed.
    EXPECT_EQ(ClipboardPayload::single(kMimeText, "").targets_text(), "(empty)");
}

TEST(ClipboardPayload, FilesFallBackFromListToList) {
    const auto original = ClipboardPayload::from_files({"/a b", "/c"}, true);
    // The edits go to a copy; the checks at the end show that the original did not change with it.
    ClipboardPayload payload = original;
    payload.insert(kMimeCopiedFiles, "copy\nfile:///copied\n");
    payload.insert(kMimeTextUtf8, "/a\r\n  /b c  \nrelative");
    // The URI list still comes first, so neither of the two inserts shows yet.
    EXPECT_EQ(payload.read_files(), (Texts{"/a b", "/c"}));
    payload.insert(kMimeUriList, "http://host/x\r\n");
    // A list that holds no local file counts as a miss, and the copied-files target is asked next.
    EXPECT_EQ(payload.read_files(), Texts{"/copied"});
    payload.insert(kMimeCopiedFiles, "cut\n");
    // With no files after the verb, the plain text is used: lines are trimmed, blanks inside a
    // path stay, and the relative name is skipped.
    EXPECT_EQ(payload.read_files(), (Texts{"/a", "/b c"}));

    EXPECT_EQ(original.get(kMimeCopiedFiles), "cut\nfile:///a%20b\nfile:///c\n");
    EXPECT_EQ(original.read_text(), "/a b\n/c");
}

TEST(ClipboardPayload, ImageIsDescribedByItsMetadataOrItsBytes) {
    auto payload = ClipboardPayload::from_image(std::string(900, 'x'), "image/gif", 64, 48);
    EXPECT_EQ(payload.read_text(), "[image: image/gif 64x48 900 bytes]");
    EXPECT_EQ(payload.preview("image/gif", 3), "image/gif 64x48 900 bytes");
    payload.insert(kMimeImageMeta, "broken");
    // With unreadable metadata the type comes from the target name and the size from the data;
    // width and height are unknown and stay 0.
    EXPECT_EQ(payload.read_image(), (ImageMeta{"image/gif", 0, 0, 900}));
    // Empty image data gives no image/png target, yet the metadata and the text are still offered.
    EXPECT_EQ(ClipboardPayload::from_image("", "image/png", 1, 1).targets(), (Texts{kMimeImageMeta, kMimeTextUtf8}));
}

TEST(ClipboardPayload, TableComesFromTsvThenHtmlThenText) {
    // Headers come back as an ordinary first row, and blanks in cells survive.
    EXPECT_EQ(ClipboardPayload::from_table({{" a "}}, {"h"}).read_table(), (TextRows{{"h"}, {" a "}}));
    auto payload = ClipboardPayload::from_text("a\nb\n");
    EXPECT_EQ(payload.read_table(), (TextRows{{"a"}, {"b"}}));
    payload.insert(kMimeHtml, "<tr><td>c</tr>");
    EXPECT_EQ(payload.read_table(), TextRows{{"c"}});
    payload.insert(kMimeTsv, "");
    // The empty TSV still takes precedence over the HTML: its presence counts, not its content.
    // The result is a table without rows, unlike the nullopt below.
    EXPECT_EQ(payload.read_table(), TextRows{});
    // One line without a tab is not taken for a table, while the two lines above were.
    EXPECT_EQ(ClipboardPayload::from_text("a b\n").read_table(), std::nullopt);
}

TEST(MemoryClipboard, SlotsAreIndependentAndOffersAreReported) {
    const auto text = ClipboardPayload::from_text("hi");
    MemoryClipboard board;
    EXPECT_EQ(board.owner(), std::nullopt);
    EXPECT_EQ(board.set(text, Selection::Primary).summary(), "memory offered UTF8_STRING, text/plain;charset=utf-8");
    EXPECT_TRUE(board.get(Selection::Clipboard).empty());
    board.clear(Selection::Clipboard);
    EXPECT_EQ(board.get(Selection::Primary).read_text(), "hi");
    board.clear(Selection::Primary);
    EXPECT_TRUE(board.get(Selection::Primary).empty());
    // Clearing both selections does not reset the owner, which was unset only before the first
    // offer.
    EXPECT_EQ(board.owner(), "memory");
    // Targets not reported as offered are listed as dropped; here that is both of them.
    EXPECT_EQ(ClipOffer("x", text).summary(), "x offered nothing; dropped UTF8_STRING, text/plain;charset=utf-8");
}

TEST(ClipboardPage, ListsTheCopiedTableAtAnySize) {
    test::RecordingPainter painter;
    // Covers an empty area, one too small for the content and a huge one.
    for (const int size : {0, 20, 1'000'000}) {
        clipboard_page(painter, {}, {0, 0, size, size});
    }
    // Previews stop after 20 characters, with tabs shown as blanks: "Widget Count Visible" is 6 +
    // 1 + 5 + 1 + 7 = 20.
    const Texts expected{
        "3 Rich clipboard",
        "memory offered UTF8_STRING, text/html, text/plain;charset=utf-8, text/tab-separated-values",
        "UTF8_STRING (58 B) Widget Count Visible...",
        "text/html (199 B) <table><thead><tr><t...",
        "text/plain;charset=utf-8 (58 B) Widget Count Visible...",
        "text/tab-separated-values (58 B) Widget Count Visible...",
        "memory backend; X11 selection owner NOT implemented (see docs)",
    };
    EXPECT_EQ(painter.texts(), expected);
}

}  // namespace
}  // namespace kestro::clipboard
