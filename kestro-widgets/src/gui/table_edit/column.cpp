/*
 * Converts between what a user types, the typed value a cell stores and the text it shows. Input
 * is trimmed and parsed by the column's kind, then the value is checked against that kind and the
 * column's rules. Rules receive the display text and not the stored value, so formatting takes
 * part in validation. Failures come back as messages for the user.
 */
#include "kestro/gui/table_edit/column.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "kestro/base/dates.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/text_filters.hpp"
#include "kestro/base/unicode.hpp"

namespace kestro::table_edit {
namespace {

constexpr std::array<std::string_view, 12> kMonths{"jan", "feb", "mar", "apr", "may", "jun",
                                                   "jul", "aug", "sep", "oct", "nov", "dec"};

// Takes the parts in any source order and gives the one stored form, such as 2026-01-05. A part
// that doesn't parse, or a day the calendar lacks, gives nullopt.
std::optional<std::string> date_text(std::string_view year_text, std::optional<std::uint32_t> month,
                                     std::string_view day_text) {
    const auto year = parse_int<std::int32_t>(trim(year_text));
    const auto day = parse_int<std::uint32_t>(trim(day_text));
    if (!year || !month || !day || !is_valid_date(*year, *month, *day)) {
        return std::nullopt;
    }
    return fmt::format("{:04}-{:02}-{:02}", *year, *month, *day);
}

std::string one_of_message(const Column& column) {
    return "must be one of: " + join(column.choices, ", ");
}

std::string wrong_kind_message(ColumnType wanted) {
    switch (wanted) {
        case ColumnType::Text: return "must be text";
        case ColumnType::Number: return "must be a finite number";
        case ColumnType::Date: return "must be a date";
        case ColumnType::YesNo: return "must be yes/no";
        case ColumnType::Enum: break;
    }
    return "must be one of the choices";
}

// Guards values that did not come through the parser. A date must already be in its stored form:
// 2026/01/05 parses, but to 2026-01-05, so the comparison refuses it.
validation::Verdict check_type(const Column& column, const CellValue& value) {
    if (value.kind() != column.kind || (value.as_number() && !std::isfinite(*value.as_number())) ||
        (column.kind == ColumnType::Date && parse_date_text(*value.as_string()) != *value.as_string())) {
        return wrong_kind_message(column.kind);
    }
    if (column.kind == ColumnType::Enum && std::ranges::count(column.choices, *value.as_string()) == 0) {
        return one_of_message(column);
    }
    return std::nullopt;
}

Result<CellValue> parse_yes_no(std::string_view text) {
    const std::string word = to_lower(text);
    if (word == "y" || word == "checked") {
        return CellValue::yes_no(true);
    }
    // Empty input means no here, which is why parse_cell_input lets empty text through to this
    // function for yes/no columns.
    if (word.empty() || word == "n" || word == "unchecked") {
        return CellValue::yes_no(false);
    }
    if (const std::optional<bool> flag = parse_bool_word(word)) {
        return CellValue::yes_no(*flag);
    }
    return failure(quote(text) + " is not yes/no");
}

Result<CellValue> parse_number(const Column& column, std::string_view text) {
    const std::optional<double> number = parse_f64(trim(strip_number_punctuation(text)));
    if (!number || !std::isfinite(*number)) {
        return failure(quote(text) + (number ? " is not a finite number" : " is not a number"));
    }
    // Zero digits makes a whole-number column, where 7.9 is stored as 7 and -7.9 as -7. Any other
    // digit count affects only the display, and the full value is kept. Unset digits do not equal
    // 0.
    return CellValue::number(column.digits == 0 ? std::trunc(*number) : *number);
}

Result<CellValue> parse_choice(const Column& column, std::string_view text) {
    // Letter case is ignored in the search, but the column's own spelling is stored, since
    // check_type later compares choices exactly.
    const auto choice = std::ranges::find(column.choices, to_lower(text), to_lower);
    if (choice == column.choices.end()) {
        return failure(one_of_message(column));
    }
    return CellValue::choice(*choice);
}

std::string number_display_text(const Column& column, double number) {
    if (column.kind != ColumnType::Number) {
        return format_shortest(number);
    }
    // The sum turns -0 into 0.
    return column.digits ? format_fixed(number, *column.digits) : format_trimmed(number + 0.0, 6);
}

}  // namespace

// Within one rank only one of the two fields differs: numbers and flags leave the text empty, and
// texts leave the number alone. That is what lets the two comparisons be joined with a plain or.
bool CellValue::SortKey::operator<(const SortKey& other) const {
    if (rank != other.rank) {
        return rank < other.rank;
    }
    return number < other.number || text < other.text;
}

CellValue::SortKey CellValue::sort_key() const {
    if (const double* value = as_number()) {
        return {.rank = 0, .number = *value};
    }
    if (const bool* yes = as_flag()) {
        return {.rank = 1, .number = *yes ? 1.0 : 0.0};
    }
    return {.rank = 2, .text = std::get<std::string>(payload_)};
}

// The title falls back to the key member, and the alignment reads the kind member, so key must be
// declared before title and kind before alignment in the class.
Column::Column(std::string column_key, std::string column_title, ColumnType column_kind)
    : key(std::move(column_key)),
      title(column_title.empty() ? key : std::move(column_title)),
      kind(column_kind),
      alignment(kind == ColumnType::Number  ? Alignment::Right
                : kind == ColumnType::YesNo ? Alignment::Center
                                            : Alignment::Left) {}

Result<Column> Column::with_choices(std::string key, std::string title, std::vector<std::string> choices) {
    if (choices.empty()) {
        return failure(fmt::format("enum column {} needs choices", quote(key)));
    }
    Column column(std::move(key), std::move(title), ColumnType::Enum);
    column.choices = std::move(choices);
    return column;
}

Column Column::with_rules(std::vector<validation::Rule> new_rules) && {
    rules = std::move(new_rules);
    return std::move(*this);
}

// An explicit default wins. Otherwise yes/no starts as no, an enum as its first choice, and the
// other kinds start empty.
CellValue Column::default_value() const {
    if (default_cell) {
        return *default_cell;
    }
    if (kind == ColumnType::YesNo) {
        return CellValue::yes_no(false);
    }
    return kind == ColumnType::Enum && !choices.empty() ? CellValue::choice(choices.front()) : CellValue();
}

std::optional<std::string> parse_date_text(std::string_view text) {
    // The parts are views into this string, so it has to outlive them.
    const std::string dashed = replace_all(text, "/", "-");
    if (const std::vector<std::string_view> parts = split(dashed, '-'); parts.size() == 3) {
        const auto month = [&](std::size_t i) { return parse_int<std::uint32_t>(trim(parts[i])); };
        // A first part of four characters is read as the year. Otherwise the order is month, day,
        // year: 12/20/2026 becomes 2026-12-20.
        return trim(parts[0]).size() == 4 ? date_text(parts[0], month(1), parts[2])
                                          : date_text(parts[2], month(0), parts[1]);
    }
    // The spelled form is day, month, year, as in 20 Dec 2026. Month names match only as three
    // letters, in either case.
    const std::vector<std::string_view> parts = words(text);
    if (parts.size() != 3) {
        return std::nullopt;
    }
    // An unknown name gives month 13.
    const auto month = std::ranges::find(kMonths, to_lower(parts[1])) - kMonths.begin() + 1;
    return date_text(parts[2], static_cast<std::uint32_t>(month), parts[0]);
}

Result<CellValue> parse_cell_input(const Column& column, std::string_view text) {
    text = trim(text);
    if (text.empty() && column.kind != ColumnType::YesNo) {
        return CellValue();
    }
    switch (column.kind) {
        case ColumnType::Text: return CellValue::text(std::string(text));
        case ColumnType::Number: return parse_number(column, text);
        case ColumnType::YesNo: return parse_yes_no(text);
        case ColumnType::Enum: return parse_choice(column, text);
        case ColumnType::Date: break;
    }
    if (std::optional<std::string> date = parse_date_text(text)) {
        return CellValue::date(std::move(*date));
    }
    return failure(quote(text) + " is not a date (YYYY-MM-DD)");
}

validation::Verdict validate_cell(const Column& column, const CellValue& value, const validation::FieldValues& row) {
    // An empty value skips the type check but still reaches the rules as an empty text, so that a
    // rule can demand a value.
    if (validation::Verdict objection = value.is_empty() ? std::nullopt : check_type(column, value)) {
        return objection;
    }
    const std::string shown = cell_display_text(column, value);
    // The first objection ends the check, so the order of the rules decides which message the user
    // sees. With 2 digits, a stored 9.999 is judged as 10.00.
    for (const validation::Rule& rule : column.rules) {
        if (validation::Verdict objection = rule.check(shown, row)) {
            return objection;
        }
    }
    return std::nullopt;
}

Result<CellValue> validate_cell_input(const Column& column, std::string_view text, const validation::FieldValues& row) {
    Result<CellValue> value = parse_cell_input(column, text);
    // Only a value that parsed is validated. A parse failure passes through with its own message.
    if (const validation::Verdict objection = value ? validate_cell(column, *value, row) : std::nullopt) {
        return failure(*objection);
    }
    return value;
}

std::string cell_display_text(const Column& column, const CellValue& value) {
    if (const double* number = value.as_number()) {
        return number_display_text(column, *number);
    }
    if (const bool* yes = value.as_flag()) {
        return *yes ? "Yes" : "No";
    }
    return value.is_empty() ? "" : *value.as_string();
}

}  // namespace kestro::table_edit
