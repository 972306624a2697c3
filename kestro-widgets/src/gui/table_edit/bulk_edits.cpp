/*
 * Applies one user action to many cells, as one undo step. Pasting first turns every line into a
 * list of accepted writes and a list of refusals without touching the table, then decides whether
 * to go on, and only then takes the undo snapshot, adds rows and writes. Filling down checks and
 * writes row by row instead. Both leave a message on the cells whose value was refused.
 */
#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/gui/table_edit/table_model.hpp"

namespace kestro::table_edit {

std::string PasteReport::summary() const {
    constexpr std::size_t kErrorsShown = 3;
    std::string text = fmt::format("pasted {} cell(s)", pasted);
    if (rows_added > 0) {
        text += fmt::format(", +{} row(s)", rows_added);
    }
    if (readonly_skipped > 0) {
        text += fmt::format(", {} readonly skipped", readonly_skipped);
    }
    for (std::size_t i = 0; i < std::min(errors.size(), kErrorsShown); ++i) {
        const PasteError& error = errors[i];
        text += i == 0 ? fmt::format(", {} error(s): ", errors.size()) : "; ";
        text +=
            fmt::format("R{}C{} {} {}", error.cell.row + 1, error.cell.column + 1, quote(error.text), error.message);
    }
    return text;
}

void TableModel::check_pasted_line(std::string_view line, CellPosition start, Writes& writes,
                                   PasteReport& report) const {
    const bool is_new_row = start.row >= row_count();
    // Built once per line, before any write, so rules that look at other fields see the stored
    // row, or the column defaults for a row still to be added, and not the values pasted beside
    // them.
    const validation::FieldValues context = is_new_row ? context_of(fitted({})) : row_context(start.row);
    for (CellPosition at = start; const std::string_view text : split(line, '\t')) {
        const auto refuse = [&](std::string message) {
            report.errors.push_back({std::string(text), at, std::move(message)});
        };
        if (at.column >= columns_.size()) {
            refuse("no such column");
        } else if (is_new_row ? columns_[at.column].read_only : is_read_only(at)) {
            // A read-only cell counts as skipped and is also listed as an error, so it is enough
            // to stop an all-or-nothing paste.
            ++report.readonly_skipped;
            refuse("read-only");
        } else if (Result<CellValue> value = validate_cell_input(columns_[at.column], text, context)) {
            writes.emplace_back(at, std::move(*value));
        } else {
            refuse(value.error());
        }
        at.column = saturating_add(at.column, 1);
    }
}

PasteReport TableModel::paste(std::string_view text, const PasteOptions& options) {
    const CellPosition start = options.start.value_or(cursor);
    // Trailing line breaks are cut so that they add no empty last line. For text made only of
    // breaks the search gives npos, and npos + 1 is 0, which leaves an empty text.
    std::vector<std::string_view> pasted_lines = lines(text.substr(0, text.find_last_not_of("\r\n") + 1));
    PasteReport report;
    // With 5 rows, a start at row 4 and 3 lines, end is 7: growing adds 2 rows, otherwise only 5 -
    // 4 = 1 line is kept. A start below the table keeps none.
    if (const std::size_t end = saturating_add(start.row, pasted_lines.size());
        !pasted_lines.empty() && end > row_count()) {
        if (options.grow) {
            report.rows_added = end - row_count();
        } else {
            report.errors.push_back({"", {row_count(), start.column}, "paste exceeds row count"});
            pasted_lines.resize(row_count() - std::min(start.row, row_count()));
        }
    }

    Writes writes;
    for (std::size_t i = 0; i < pasted_lines.size(); ++i) {
        check_pasted_line(pasted_lines[i], {start.row + i, start.column}, writes, report);
    }
    if (options.all_or_nothing && !report.errors.empty()) {
        report.rows_added = 0;
    } else if (!writes.empty() || report.rows_added > 0) {
        begin_change(fmt::format("Paste {} cell(s)", writes.size()));
        for (std::size_t i = 0; i < report.rows_added; ++i) {
            state_.rows.push_back(make_row({}));
        }
        for (auto& [at, value] : writes) {
            write(at, std::move(value));
        }
        report.pasted = writes.size();
    }
    // Runs after the writes because write() erases the error of its cell. Refusals in rows that
    // were not added have no cell to mark.
    for (const PasteError& error : report.errors) {
        if (contains(error.cell)) {
            cell_errors_[error.cell] = error.message;
        }
    }
    return report;
}

FillReport TableModel::fill_down(std::size_t column, std::size_t first, std::size_t last) {
    FillReport report;
    if (!contains({first, column})) {
        return report;
    }
    const CellValue value = cell(first, column);
    for (CellPosition at{first + 1, column}; at.row <= last && at.row < row_count(); ++at.row) {
        if (is_read_only(at)) {
            ++report.skipped;
        } else if (const validation::Verdict objection = validate_cell(columns_[column], value, row_context(at.row))) {
            cell_errors_[at] = *objection;
            ++report.skipped;
        } else if (cell(at.row, column) != value) {
            // The undo step is taken just before the first real change, so a fill that changes
            // nothing leaves the history alone.
            if (report.applied++ == 0) {
                begin_change("Fill down");
            }
            write(at, value);
        }
    }
    return report;
}

}  // namespace kestro::table_edit
