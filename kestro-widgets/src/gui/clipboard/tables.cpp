/*
 * Converts tables between cells, tab-separated text and HTML. Writing turns each cell into text
 * first and then quotes or escapes it for the format. Both readers consume a string view from the
 * front with skip and take_until; the HTML reader also feeds tags and texts in document order to a
 * RowCollector, which holds the unfinished cell and row.
 */
#include "kestro/gui/clipboard/tables.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/overloaded.hpp"
#include "kestro/base/text.hpp"

namespace kestro::clipboard {
namespace {

struct Replacement {
    std::string_view from;
    std::string_view to;
};

// The ampersand is escaped first and decoded last, so that no text is translated twice.
// clang-format off
constexpr std::array kHtmlEscapes{
    Replacement{"&", "&amp;"},
    Replacement{"<", "&lt;"},
    Replacement{">", "&gt;"},
    Replacement{"\"", "&quot;"},
    Replacement{"'", "&#x27;"},
    Replacement{"\n", "<br>"},
};
// With the ampersand last, "&amp;lt;" becomes the text "&lt;" and not "<". Line breaks are missing
// here because RowCollector handles the br tag.
constexpr std::array kHtmlEntities{
    Replacement{"&lt;", "<"},
    Replacement{"&gt;", ">"},
    Replacement{"&quot;", "\""},
    Replacement{"&#x27;", "'"},
    Replacement{"&#39;", "'"},
    Replacement{"&amp;", "&"},
};
// clang-format on

std::string replace_each(std::string text, std::span<const Replacement> replacements) {
    for (const auto& [from, to] : replacements) {
        // Works on the result of the previous replacement, so the order of the table matters.
        text = replace_all(text, from, to);
    }
    return text;
}

std::string number_text(double number) {
    if (number == 0.0) {
        return "0";  // also for -0
    }
    // Whole numbers lose their fraction, so 3.0 is written as 3.
    return number == std::trunc(number) ? format_whole(number) : format_shortest(number);
}

std::string tsv_cell(const ClipCell& cell) {
    const std::string text = clip_cell_text(cell);
    // A tab or line break would otherwise end the cell, and a quote could be taken for an opening
    // one. The text say "hi" becomes "say ""hi""".
    const bool is_plain = text.find_first_of("\t\n\r\"") == std::string::npos;
    return is_plain ? text : fmt::format("\"{}\"", replace_all(text, "\"", "\"\""));
}

/// Removes `c` from the front of the text, if it is there.
bool skip(std::string_view& rest, char c) {
    const bool found = rest.starts_with(c);
    rest.remove_prefix(found ? 1 : 0);
    return found;
}

/// Removes and returns what comes before the first of the `stops`.
std::string_view take_until(std::string_view& rest, std::string_view stops) {
    // Without a stop, the whole rest is taken. The stop itself stays in `rest`, so the caller can
    // see which one it was.
    const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
    rest.remove_prefix(taken.size());
    return taken;
}

std::string take_tsv_cell(std::string_view& rest) {
    std::string cell;
    if (skip(rest, '"')) {
        cell = take_until(rest, "\"");
        // A doubled quote stands for one quote and the cell goes on; a single one closes it. Tabs
        // and line breaks in between belong to the cell.
        while (rest.starts_with(R"("")")) {
            rest.remove_prefix(2);
            cell += '"';
            cell += take_until(rest, "\"");
        }
        skip(rest, '"');
    }
    // Takes an unquoted cell, or whatever follows a closing quote: "a""b"c reads as a"bc. A quote
    // inside an unquoted cell is plain text.
    cell += take_until(rest, "\t\r\n");
    return cell;
}

std::string html_row(std::string_view cell_tag, const ClipRow& row) {
    std::string html = "<tr>";
    for (const ClipCell& cell : row) {
        html += html_escape(cell_tag, cell);
    }
    return html + "</tr>";
}

/// The lower-case name in what stands between "<" and ">".
std::string tag_name(std::string_view tag) {
    // For a tag of slashes alone the search finds nothing, and min() then removes the whole text
    // instead of running past its end.
    tag.remove_prefix(std::min(tag.find_first_not_of('/'), tag.size()));
    const auto parts = words(take_until(tag, "/"));
    return parts.empty() ? "" : ascii_lower(parts.front());
}

/// Gathers rows from the tags and texts of a document, given in their order.
class RowCollector {
public:
    void add_text(std::string_view text) {
        // Drops text between cells, such as indentation, while text split by inner tags is
        // gathered: a<b>b</b>c gives abc.
        if (in_cell_) {
            cell_ += text;
        }
    }

    void add_tag(std::string_view tag) {
        const bool opens = !tag.starts_with('/');
        const std::string name = tag_name(tag);
        if (name == "tr") {
            // An opening tag also ends the row before it, so documents that leave out the closing
            // tag still give separate rows.
            close_row();
            in_row_ = opens;
        } else if (name == "td" || name == "th") {
            close_cell();
            // A cell outside a row is ignored, so its text never reaches a row.
            in_cell_ = opens && in_row_;
        } else if (opens && name == "br") {
            add_text("\n");
        } else if (!opens && (name == "table" || name == "thead" || name == "tbody" || name == "tfoot")) {
            close_row();
        }
    }

    // Holds the closed rows only, and empties the collector, so it is meant as the last call.
    TextRows take_rows() { return std::move(rows_); }

private:
    void close_cell() {
        // Clearing the flag makes a second call do nothing, as happens when a row closes after its
        // last cell has already been closed.
        if (std::exchange(in_cell_, false)) {
            // Entities are decoded only now, after the tags were split off, so "&lt;b&gt;" stays
            // text.
            row_.push_back(replace_each(std::string(trim(cell_)), kHtmlEntities));
            cell_.clear();
        }
    }

    void close_row() {
        // The cell must close first, or the row would be stored without its last cell.
        close_cell();
        if (std::exchange(in_row_, false)) {
            rows_.push_back(std::exchange(row_, {}));
        }
    }

    TextRows rows_;
    std::vector<std::string> row_;
    std::string cell_;
    bool in_row_ = false;
    bool in_cell_ = false;
};

}  // namespace

std::string clip_cell_text(const ClipCell& cell) {
    return std::visit(Overloaded{
                          [](std::monostate) { return std::string(); },
                          [](bool flag) { return std::string(flag ? "TRUE" : "FALSE"); },
                          [](const std::string& text) { return text; },
                          [](double number) { return number_text(number); },
                      },
                      cell);
}

// The last row ends with a line break too, which lets from_table simply put the header's text in
// front of the rows.
std::string rows_to_tsv(const std::vector<ClipRow>& rows) {
    std::string tsv;
    for (const ClipRow& row : rows) {
        std::vector<std::string> cells(row.size());
        std::ranges::transform(row, cells.begin(), tsv_cell);
        tsv += join(cells, "\t") + "\r\n";
    }
    return tsv;
}

TextRows parse_tsv(std::string_view text) {
    TextRows rows;
    while (!text.empty()) {
        std::vector<std::string>& row = rows.emplace_back();
        // One cell is read even on a blank line, which thus becomes a row with one empty cell;
        // "a\t" gives two cells.
        do {
            row.push_back(take_tsv_cell(text));
        } while (skip(text, '\t'));
        // Accepts CRLF, LF or CR as the row's end. A break at the end of the text starts no
        // further row, because nothing is left for the loop.
        skip(text, '\r');
        skip(text, '\n');
    }
    return rows;
}

// Only the cell's text is escaped; `tag` goes in as it stands, so it must be a plain tag name.
std::string html_escape(std::string_view tag, const ClipCell& cell) {
    return fmt::format("<{0}>{1}</{0}>", tag, replace_each(clip_cell_text(cell), kHtmlEscapes));
}

std::string table_to_html(const std::vector<ClipRow>& rows, const ClipRow& header) {
    std::string html = "<table>";
    if (!header.empty()) {
        html += fmt::format("<thead>{}</thead>", html_row("th", header));
    }
    html += "<tbody>";
    for (const ClipRow& row : rows) {
        html += html_row("td", row);
    }
    return html + "</tbody></table>";
}

TextRows parse_html_table(std::string_view html) {
    RowCollector collector;
    while (!html.empty()) {
        collector.add_text(take_until(html, "<"));
        skip(html, '<');
        const std::string_view tag = take_until(html, ">");
        // An unfinished tag at the end of the document is dropped.
        if (skip(html, '>')) {
            collector.add_tag(trim(tag));
        }
    }
    return collector.take_rows();
}

}  // namespace kestro::clipboard
