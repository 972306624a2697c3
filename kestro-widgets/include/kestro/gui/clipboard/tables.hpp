// Tables as they travel on the clipboard: tab-separated values and HTML.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kestro::clipboard {

/// Empty, a flag, a text or a number.
using ClipCell = std::variant<std::monostate, bool, std::string, double>;
using ClipRow = std::vector<ClipCell>;

/// What the readers give. Rows may differ in length.
using TextRows = std::vector<std::vector<std::string>>;

/// Flags are "TRUE" and "FALSE"; a number has no exponent, and no point when it is whole.
std::string clip_cell_text(const ClipCell& cell);

/// Every row ends in CR LF. A cell with a tab, a line end or a double quote is quoted.
std::string rows_to_tsv(const std::vector<ClipRow>& rows);

/// Takes LF, CR and CR LF for line ends. Cells are not trimmed.
TextRows parse_tsv(std::string_view text);

/// One element with the cell's text in it; LF becomes `<br>`.
std::string html_escape(std::string_view tag, const ClipCell& cell);

/// A bare `<table>` on one line. An empty header is none.
std::string table_to_html(const std::vector<ClipRow>& rows, const ClipRow& header = {});

/// The rows of any HTML, with their cells trimmed. End tags may be left out where HTML allows it, but a row that
/// is still open at the end of the text is dropped. Only the entities that `html_escape` writes, and `&#39;`, are
/// decoded.
TextRows parse_html_table(std::string_view html);

}  // namespace kestro::clipboard
