/*
 * Checks the text forms in which paths, tables and image details travel over the clipboard, in
 * both directions. Most writers are first compared with exact text, then their output goes back
 * through the matching reader. For URI lists, TSV and HTML the same output is also piped to a
 * Python script that decodes it with the standard library, so a mistake shared by writer and
 * reader still shows. The awkward table constants feed both table readers and both scripts.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "kestro/base/file_uris.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/gui/clipboard/image_meta.hpp"
#include "kestro/gui/clipboard/tables.hpp"
#include "kestro/testing/python.hpp"
#include "kestro/testing/scoped_env.hpp"

namespace kestro::clipboard {
namespace {

using Texts = std::vector<std::string>;

// Each cell holds something that one of the forms must quote or escape: a tab, quotes, a line
// break, markup that already looks escaped, nothing at all, or CR LF beside a non-ASCII letter.
const std::vector<ClipRow> kAwkwardCells{{"a\tb", "say \"hi\"", "one\ntwo"}, {"<&lt;>", "", "it's\r\nü"}};
// The readers return plain strings instead of typed cells, hence a second constant. A change to
// one of the three must be made in all of them.
const TextRows kAwkwardTexts{{"a\tb", "say \"hi\"", "one\ntwo"}, {"<&lt;>", "", "it's\r\nü"}};
/// The same, as the Python scripts print it: "|" between cells and ";" between rows.
constexpr std::string_view kAwkwardPrinted = "a\tb|say \"hi\"|one\ntwo;<&lt;>||it's\r\nü";

TEST(FileUris, PathsAreMadeAbsoluteAndEncoded) {
    // Taken before HOME is touched; relative paths below are expected to start with it.
    const std::string here = path_to_file_uri(std::filesystem::current_path().string());
    const test::ScopedEnv home("HOME", "/home/u");
    EXPECT_EQ(path_to_file_uri("/tmp/a b#1ü.txt"), "file:///tmp/a%20b%231%C3%BC.txt");
    EXPECT_EQ(path_to_file_uri("~/docs/x"), "file:///home/u/docs/x");
    // Only a tilde that stands alone before the slash means HOME. "~ann" is an ordinary relative
    // name, and ".." is kept instead of being resolved.
    EXPECT_EQ(path_to_file_uri("~ann/../x"), here + "/~ann/../x");
    const test::ScopedEnv no_home("HOME", std::nullopt);
    // Without HOME the tilde too is an ordinary name below the current directory.
    EXPECT_EQ(path_to_file_uri("~/x"), here + "/~/x");
}

TEST(FileUris, OnlyLocalUrisGiveAPath) {
    const struct {
        std::string_view uri;
        std::optional<std::string> path;
    } cases[] = {
        {"file:///%c3%BC+a%20b?c", "/ü+a b?c"},
        {"file://localhost/etc/x", "/etc/x"},
        {"file:///a%zz%2", "/a%zz%2"},
        {"file:///%FF", "/\uFFFD"},
        {"file://server/x", {}},
        {"file://localhost.evil/x", {}},
        {"file:///etc/passwd%00.png", {}},
        {"file://", {}},
        {"FILE:///x", {}},
    };
    // Hex digits may be lower case, while "+" and "?c" stay part of the path. Malformed escapes
    // such as "%zz" are kept as written, and a decoded byte that is not UTF-8 becomes U+FFFD. The
    // host must be empty or exactly "localhost"; an encoded NUL, a missing path or an upper-case
    // scheme gives no path.
    for (const auto& [uri, path] : cases) {
        EXPECT_EQ(file_uri_to_path(uri), path) << uri;
    }
}

TEST(FileUris, ListsKeepOneEntryToAnItem) {
    // A leading slash makes the first item a path in spite of its "://". The second passes as a
    // URI, but its line break is encoded, since a raw one would split it into two entries.
    EXPECT_EQ(to_uri_list({"/a://b c", "http://h/a b\r\nfile:///x"}),
              "file:///a://b%20c\r\nhttp://h/a b%0D%0Afile:///x\r\n");
    // Comments, blank lines and URIs that are not local files are dropped, and blanks around an
    // entry are trimmed.
    EXPECT_EQ(parse_uri_list("# note\r\n\r\n file:///a \r\nhttp://h/b\r\n"), Texts{"/a"});
    EXPECT_EQ(gnome_copied_files({"/a b", "/c"}, true), "cut\nfile:///a%20b\nfile:///c\n");
    // The verb may follow a blank line and have blanks around it.
    EXPECT_EQ(parse_gnome_copied_files("\n cut \r\nfile:///a%20b\n#c"), (CopiedFiles{true, {"/a b"}}));
    EXPECT_EQ(parse_gnome_copied_files("copy\nfile:///a"), (CopiedFiles{false, {"/a"}}));
    // An unknown verb discards the files as well, leaving the default value.
    EXPECT_EQ(parse_gnome_copied_files("move\nfile:///a"), CopiedFiles{});
}

TEST(FileUris, PythonReadsThePathsBack) {
    // Left raw, "#" and "?" would end the path, "%41" would come back as "A", and the CR LF would
    // end the entry.
    const Texts paths{"/tmp/a b#1?x=%41+.txt", "/ü/€\r\n", "/a://b;c"};
    EXPECT_EQ(parse_uri_list(to_uri_list(paths)), paths);
    // The script splits on whitespace and keeps only the path part of each URI, so an unencoded
    // blank, "?" or "#" would change the result.
    EXPECT_EQ(test::run_python(R"(
import sys, urllib.parse as url
paths = [url.unquote_to_bytes(url.urlsplit(uri).path) for uri in sys.stdin.read().split()]
sys.stdout.buffer.write(b'|'.join(paths))
)",
                               to_uri_list(paths)),
              join(paths, "|"));
}

TEST(Tables, CellsHavePlainTexts) {
    // Whole numbers lose their decimals and negative zero its sign, and very large or small ones
    // are written without an exponent. An empty row still produces its CR LF.
    EXPECT_EQ(rows_to_tsv({{ClipCell(), true, false, -2.0, -0.0}, {}, {1e20, 1e-7, -kInfinity, kNaN}}),
              "\tTRUE\tFALSE\t-2\t0\r\n\r\n100000000000000000000\t0.0000001\t-inf\tNaN\r\n");
    EXPECT_EQ(table_to_html({{2.5}}, {"'h'"}),
              "<table><thead><tr><th>&#x27;h&#x27;</th></tr></thead><tbody><tr><td>2.5</td></tr></tbody></table>");
    // Without headers the thead is left out, but the tbody stays even with no rows.
    EXPECT_EQ(table_to_html({}), "<table><tbody></tbody></table>");
}

struct ReaderCase {
    std::string text;
    TextRows rows;
};

TEST(Tables, TsvReaderTakesWhatSpreadsheetsWrite) {
    const ReaderCase cases[] = {
        {rows_to_tsv(kAwkwardCells), kAwkwardTexts},
        {"", {}},
        {" a \t", {{" a ", ""}}},
        {"a\rb\n\nc\r\n", {{"a"}, {"b"}, {""}, {"c"}}},
        {"\"\"", {{""}}},
        {"x\"y\t\"a\"b\"\t\"open\n", {{"x\"y", "ab\"", "open\n"}}},
    };
    // CR, LF and CR LF each end a row; a blank line is a row with one empty cell, but a final line
    // end adds none. Quotes count only at the start of a cell: "a"b" opens, takes a, closes, then
    // takes b" literally, giving ab". An unclosed quote runs to the end of the text, line break
    // included.
    for (const auto& [text, rows] : cases) {
        EXPECT_EQ(parse_tsv(text), rows) << text;
    }
}

TEST(Tables, HtmlReaderTakesWhatBrowsersWrite) {
    const ReaderCase cases[] = {
        {table_to_html(kAwkwardCells), kAwkwardTexts},
        {"<table><tr><th>a<td>b<tr><td>c</tr><tr><td>d</table>e", {{"a", "b"}, {"c"}, {"d"}}},
        {"<TR><TD class=x> <b>A</b><br/>b<BR />&#39;&nbsp; </ th><></tr>", {{"A\nb\n'&nbsp;"}}},
        {"<td>outside</td><tr></tr>", TextRows(1)},
        {"<tr><td>a < b", {}},
    };
    // A new cell or row closes the one before it, and the end of the table closes the last. Outer
    // blanks are trimmed, br in its spellings becomes a line break, and &#39; is decoded while
    // &nbsp; stays as written. A cell outside a row is ignored, whereas a row without cells still
    // counts, hence TextRows(1).
    for (const auto& [text, rows] : cases) {
        EXPECT_EQ(parse_html_table(text), rows) << text;
    }
}

TEST(Tables, PythonReadsBothFormsBack) {
    // newline='' keeps Python from translating line ends, so the CR LF inside the last cell must
    // arrive unchanged.
    EXPECT_EQ(test::run_python(R"(
import csv, io, sys
rows = csv.reader(io.StringIO(sys.stdin.buffer.read().decode(), newline=''), dialect='excel-tab')
sys.stdout.buffer.write(';'.join(map('|'.join, rows)).encode())
)",
                               rows_to_tsv(kAwkwardCells)),
              kAwkwardPrinted);
    // The first awkward row goes in as the header and the second as the body, so the th and td
    // cells together print as the usual two rows. Text between the tags would raise an error or be
    // added to the preceding cell, so this also requires output without blanks there.
    EXPECT_EQ(test::run_python(R"(
import html.parser, sys
rows = []
class Reader(html.parser.HTMLParser):
    def handle_starttag(self, tag, attributes):
        if tag == 'tr': rows.append([])
        if tag in ('td', 'th'): rows[-1].append('')
        if tag == 'br': rows[-1][-1] += '\n'
    def handle_data(self, text):
        rows[-1][-1] += text
Reader().feed(sys.stdin.buffer.read().decode())
sys.stdout.buffer.write(';'.join(map('|'.join, rows)).encode())
)",
                               table_to_html({kAwkwardCells[1]}, kAwkwardCells[0])),
              kAwkwardPrinted);
}

TEST(ImageMeta, JsonIsEscapedAndReadTolerantly) {
    // The width is the largest unsigned 32-bit value.
    const ImageMeta meta{"a\"b\\", 4'294'967'295, 48, 900};
    EXPECT_EQ(meta.to_json(), R"({"mime": "a\"b\\", "width": 4294967295, "height": 48, "byte_len": 900})");
    EXPECT_EQ(ImageMeta::parse(meta.to_json()), meta);
    // Fields are read one by one, so one bad field does not spoil the others. The unclosed mime
    // falls back to image/png, 12.5 is cut to 12 and the negative byte_len becomes 0.
    EXPECT_EQ(ImageMeta::parse(R"( {"width" :-1, "height":12.5, "byte_len": -4, "mime": "open)"),
              (ImageMeta{"image/png", 4'294'967'295, 12, 0}));
    EXPECT_EQ(ImageMeta::parse("[]"), std::nullopt);
    // A value that cannot be read gives 0, so callers cannot tell it from a stored 0. The long
    // number is one more than the largest signed 64-bit integer.
    for (const char* text : {"\"n\":\t1", "\"n\": 1-2", "\"n\": \"1\"", "\"n\": 9223372036854775808", "\"n\":"}) {
        EXPECT_EQ(json_field(text, "n"), 0) << text;
    }
}

}  // namespace
}  // namespace kestro::clipboard
