// A table's columns, and the typed values in their cells.
#pragma once

#include <cstdint>
#include <variant>

#include "kestro/base/result.hpp"
#include "kestro/gui/validation/rules.hpp"

namespace kestro::table_edit {

enum class ColumnType : std::uint8_t { Text, Number, Date, YesNo, Enum };

/// A value of one column type, or nothing.
class CellValue {
public:
    /// Numbers sort before yes and no, and those before texts.
    struct SortKey {
        int rank = 0;
        double number = 0.0;
        std::string_view text;  ///< points into the value

        /// NaN is equal to every number.
        bool operator<(const SortKey& other) const;
    };

    CellValue() = default;
    // None of them checks its argument.
    static CellValue text(std::string text) { return {ColumnType::Text, std::move(text)}; }
    static CellValue number(double number) { return {ColumnType::Number, number}; }
    static CellValue date(std::string text) { return {ColumnType::Date, std::move(text)}; }
    static CellValue yes_no(bool yes) { return {ColumnType::YesNo, yes}; }
    static CellValue choice(std::string text) { return {ColumnType::Enum, std::move(text)}; }

    bool is_empty() const { return !kind_; }
    std::optional<ColumnType> kind() const { return kind_; }
    // Null when the value is of another kind. Texts, dates and choices are strings.
    const std::string* as_string() const { return kind_ ? std::get_if<std::string>(&payload_) : nullptr; }
    const double* as_number() const { return std::get_if<double>(&payload_); }
    const bool* as_flag() const { return std::get_if<bool>(&payload_); }

    SortKey sort_key() const;

    bool operator==(const CellValue&) const = default;

private:
    using Payload = std::variant<std::string, double, bool>;

    CellValue(ColumnType kind, Payload payload) : kind_(kind), payload_(std::move(payload)) {}

    std::optional<ColumnType> kind_;
    Payload payload_;
};

enum class Alignment : std::uint8_t { Left, Center, Right };

struct Column {
    /// An empty title becomes the key.
    Column(std::string column_key, std::string column_title, ColumnType column_kind);
    [[nodiscard]] static Result<Column> with_choices(std::string key, std::string title,
                                                     std::vector<std::string> choices);
    Column with_rules(std::vector<validation::Rule> new_rules) &&;

    /// For a new row: `default_cell`, else "No", the first choice or nothing.
    CellValue default_value() const;

    std::string key;
    std::string title;
    ColumnType kind;
    std::vector<std::string> choices;
    std::vector<validation::Rule> rules;  ///< they see the text that a value shows
    std::optional<std::uint16_t> digits;  ///< shown after the point; with 0, typed fractions are dropped
    std::optional<CellValue> default_cell;
    int width = 140;
    bool read_only = false;
    bool visible = true;
    Alignment alignment;  ///< a hint for hosts
};

/// "YYYY-MM-DD" from that form, from "12/25/2026" or from "25 Dec 2026".
std::optional<std::string> parse_date_text(std::string_view text);

[[nodiscard]] Result<CellValue> parse_cell_input(const Column& column, std::string_view text);
/// The first objection to the value. `row` holds what the row's cells show, by column key.
validation::Verdict validate_cell(const Column& column, const CellValue& value, const validation::FieldValues& row);
[[nodiscard]] Result<CellValue> validate_cell_input(const Column& column, std::string_view text,
                                                    const validation::FieldValues& row);
std::string cell_display_text(const Column& column, const CellValue& value);

}  // namespace kestro::table_edit
