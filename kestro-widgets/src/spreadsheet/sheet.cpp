#include "kestro/spreadsheet/sheet.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "kestro/base/ascii.hpp"
#include "kestro/base/misuse.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/sort.hpp"

namespace kestro {
namespace {

constexpr int kLetters = 26;

bool sorts_before(const SheetCell& a, const SheetCell& b) {
    return a.has_value && b.has_value ? a.value < b.value : a.text < b.text;
}

}  // namespace

CellRange CellRange::spanning(CellRef a, CellRef b) {
    return {{std::min(a.column, b.column), std::min(a.row, b.row)},
            {std::max(a.column, b.column), std::max(a.row, b.row)}};
}

bool Sheet::can_hold(int columns, int rows) {
    return columns >= 1 && rows >= 1 && std::int64_t{columns} * rows <= kMaxCells;
}

Sheet::Sheet(int columns, int rows) : columns_(columns), rows_(rows) {
    require(can_hold(columns, rows), "a sheet needs between 1 and 4,000,000 cells");
    cells_.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
}

bool Sheet::contains(CellRef ref) const {
    return ref.column >= 0 && ref.column < columns_ && ref.row >= 0 && ref.row < rows_;
}

std::size_t Sheet::index_of(CellRef ref) const {
    require(contains(ref), "the cell lies outside the sheet");
    return static_cast<std::size_t>(std::int64_t{ref.column} * rows_ + ref.row);
}

void Sheet::set_cell(int column, int row, std::string_view text) {
    if (!contains({column, row})) {
        return;
    }
    const std::optional<double> number = parse_f64(text);
    cells_[index_of({column, row})] = {.text = std::string(text),
                                       .value = number.value_or(0.0),
                                       .has_value = number.has_value(),
                                       .is_formula = text.starts_with('=')};
}

void Sheet::sort_by_column(int column, bool ascending) {
    if (!contains({column, 1})) {
        return;
    }
    std::vector<int> order(static_cast<std::size_t>(rows_));
    std::iota(order.begin(), order.end(), 0);
    safe_stable_sort(order, [&](int a, int b) {
        return sorts_before(cell({column, ascending ? a : b}), cell({column, ascending ? b : a}));
    });

    std::vector<SheetCell> sorted;
    sorted.reserve(cells_.size());
    for (int each = 0; each < columns_; ++each) {
        for (const int row : order) {
            sorted.push_back(std::move(cells_[index_of({each, row})]));
        }
    }
    cells_ = std::move(sorted);
    recalculate();
}

std::string Sheet::display_text(int column, int row) const {
    if (!contains({column, row})) {
        return {};
    }
    const SheetCell& shown = cell({column, row});
    if (shown.error) {
        return "#ERR";
    }
    return shown.is_formula || shown.has_value ? format_cell_number(shown.value) : shown.text;
}

std::string Sheet::range_text(const CellRange& range) const {
    std::string text;
    for (int row = range.first.row; row <= range.last.row; ++row) {
        text += row > range.first.row ? "\n" : "";
        for (int column = range.first.column; column <= range.last.column; ++column) {
            text += column > range.first.column ? "\t" : "";
            text += display_text(column, row);
        }
    }
    return text;
}

Sheet demo_sheet() {
    constexpr const char* kRows[][4] = {
        {"Part", "Qty", "Price", "Total"},      {"Widget", "12", "9.50", "=B2*C2"},
        {"Gadget", "5", "24.00", "=B3*C3"},     {"Sprocket", "40", "3.75", "=B4*C4"},
        {"Gizmo", "8", "15.20", "=B5*C5"},      {"Doohickey", "3", "49.99", "=B6*C6"},
        {"Grand total", "", "", "=SUM(D2:D6)"}, {"Average line", "", "", "=AVG(D2:D6)"},
    };
    Sheet sheet(12, 40);
    for (int row = 0; row < std::ssize(kRows); ++row) {
        for (int column = 0; column < std::ssize(kRows[row]); ++column) {
            sheet.set_cell(column, row, kRows[row][column]);
        }
    }
    sheet.recalculate();
    return sheet;
}

std::string column_name(int index) {
    std::string name;
    for (int rest = index; rest >= 0; rest = rest / kLetters - 1) {
        name.insert(name.begin(), static_cast<char>('A' + rest % kLetters));
    }
    return name;
}

std::optional<CellRef> parse_cell_ref(std::string_view text, std::size_t& position) {
    std::size_t at = position;
    int column = 0;
    for (; at < text.size() && is_ascii_letter(text[at]); ++at) {
        column = saturating_add(saturating_mul(column, kLetters), ascii_upper(text[at]) - 'A' + 1);
    }
    const std::size_t digits = at;
    int row = 0;
    for (; at < text.size() && is_ascii_digit(text[at]); ++at) {
        row = saturating_add(saturating_mul(row, 10), text[at] - '0');
    }
    if (digits == position || at == digits) {
        return std::nullopt;
    }
    position = at;
    return CellRef{column - 1, row - 1};
}

std::string format_cell_number(double number) {
    if (std::abs(number) < 1e15 && std::abs(number - std::round(number)) < 1e-9) {
        return std::to_string(round_to<std::int64_t>(number));
    }
    return format_trimmed(number, 6);
}

}  // namespace kestro
