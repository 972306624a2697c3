/*
 * Estimates text widths and uses them to break text into lines and to size table rows. Widths come
 * from a few character classes, not from font data. wrap_text hands each newline-separated segment
 * to a Wrapper, which fills lines word by word, and table cells go through the same path. The
 * drawing code aligns lines with text_width, so both must keep using the same estimate.
 */
#include "kestro/gui/printing/text_layout.hpp"

#include <algorithm>

#include "kestro/base/ascii.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/unicode.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::printing {
namespace {

constexpr double kMinWrapWidth = 10.0;
constexpr double kMinCellWidth = 12.0;
constexpr double kCellPaddingX = 8.0;
constexpr double kCellPaddingY = 7.0;

/// As a fraction of the font size.
double char_width(char32_t c) {
    if (std::u32string_view(U"iljtfI.,:;'!|()[] ").contains(c)) {
        return 0.30;
    }
    if (std::u32string_view(U"mwMW@%").contains(c)) {
        return 0.88;
    }
    return is_ascii_digit(c) || is_uppercase(c) ? 0.62 : 0.52;
}

struct Font {
    double size;
    bool bold;

    // A regular "x" at size 10 is 0.52 * 10 * 1.06 = 5.512 points wide; bold adds 4 percent.
    double points(double em) const { return em * size * (bold ? 1.04 : 1.0) * 1.06; }
};

class Wrapper {
public:
    // The piece length is how many "x" fit on a line: 100 / 5.512 gives 18 at size 10. It is at
    // least 1, so that cutting a long word always moves forward.
    Wrapper(double limit, Font font)
        : limit_(limit),
          font_(font),
          piece_length_(std::max<std::size_t>(
              saturate_cast<std::size_t>(limit / std::max(font.points(char_width('x')), 1.0)), 1)) {}

    void add_segment(std::string_view segment) {
        const std::vector<std::string_view> all = words(segment);
        // A segment without words still gives one empty line, which keeps blank lines in the text.
        if (all.empty()) {
            lines.emplace_back();
        }
        for (const std::string_view word : all) {
            add_word(word);
        }
        finish_line();
    }

    Lines lines;

private:
    /// The width in em once `text` follows `em`; nothing when that is too wide. Stopping there keeps the cutting of
    /// a long word linear.
    std::optional<double> extend(double em, std::string_view text) const {
        for (std::size_t at = 0; at < text.size();) {
            em += char_width(next_char(text, at));
            // Written as a negation so that a NaN width counts as too wide.
            if (!(font_.points(em) <= limit_)) {
                return std::nullopt;
            }
        }
        return em;
    }

    void add_word(std::string_view word) {
        // line_em_ is read only while line_ has text, so finish_line need not reset it.
        if (const std::optional<double> em = line_.empty() ? std::nullopt : extend(line_em_ + char_width(' '), word)) {
            line_.append(" ").append(word);
            line_em_ = *em;
            return;
        }
        finish_line();
        while (!word.empty()) {
            if (const std::optional<double> em = extend(0.0, word)) {
                line_ = word;
                line_em_ = *em;
                return;
            }
            // Only a word too wide for a line of its own gets here. With pieces of 18, forty "x"
            // become two full lines, and the last four stay in line_ for the next word to join.
            const std::size_t cut = char_offset(word, piece_length_);
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
    }

    void finish_line() {
        if (!line_.empty()) {
            lines.push_back(std::exchange(line_, {}));
        }
    }

    double limit_;
    Font font_;
    std::size_t piece_length_;
    std::string line_;
    double line_em_ = 0.0;
};

RowLayout layout_row(const DocBlock::Table& table, const std::vector<double>& widths,
                     const std::vector<std::string>& texts, bool bold) {
    RowLayout row;
    // Starting at 1 gives a row without cells the height of one line. Otherwise the tallest cell
    // decides: three lines of 12 plus the padding of 7 make 43.
    std::size_t line_count = 1;
    // Texts beyond the last column are dropped, and missing ones leave the row with fewer cells.
    for (std::size_t i = 0; i < std::min(texts.size(), widths.size()); ++i) {
        const double width = max_skip_nan(widths[i] - kCellPaddingX, kMinCellWidth);
        row.cells.push_back(wrap_text(texts[i], width, table.font_size, bold));
        line_count = std::max(line_count, row.cells.back().size());
    }
    row.height = static_cast<double>(line_count) * table.line_height + kCellPaddingY;
    return row;
}

}  // namespace

double text_width(std::string_view text, double font_size, bool bold) {
    double em = 0.0;
    for (std::size_t at = 0; at < text.size();) {
        em += char_width(next_char(text, at));
    }
    return Font{font_size, bold}.points(em);
}

Lines wrap_text(std::string_view text, double width, double font_size, bool bold) {
    // The lower bound keeps a tiny or NaN width from giving the wrapper no usable limit.
    Wrapper wrapper(max_skip_nan(width, kMinWrapWidth), {font_size, bold});
    for (const std::string_view segment : split(text, '\n')) {
        wrapper.add_segment(segment);
    }
    return std::move(wrapper.lines);
}

TableLayout layout_table_rows(const DocBlock::Table& table, double width) {
    TableLayout layout;
    for (const double fraction : table.col_widths) {
        layout.column_widths.push_back(fraction * width);
    }
    // Measured as bold because draw_table draws headers in bold; regular widths would let them run
    // past their cells.
    RowLayout header = layout_row(table, layout.column_widths, table.headers, true);
    layout.header_cells = std::move(header.cells);
    layout.header_row_height = header.height;
    for (const std::vector<std::string>& row : table.rows) {
        layout.rows.push_back(layout_row(table, layout.column_widths, row, false));
    }
    return layout;
}

}  // namespace kestro::printing
