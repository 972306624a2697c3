// The formula language, compiled to steps for a stack machine.
//
//     expression = term {("+" | "-") term}
//     term       = factor {("*" | "/") factor}
//     factor     = number | cell | function "(" cell [":" cell] ")" | "-" factor | "(" expression ")"
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "kestro/spreadsheet/sheet.hpp"

namespace kestro {

struct FormulaStep {
    enum Op : std::uint8_t { Number, Cell, Sum, Avg, Min, Max, Count, Negate, Add, Subtract, Multiply, Divide, Fail };

    Op op = Fail;
    double number = 0.0;
    CellRange range;  ///< a function's cells; `first` is the cell of a plain reference
};

/// Takes the text after the "=". A malformed formula gives the steps before its mistake and then `Fail`, since the
/// cells that it names up to there are still evaluated.
std::vector<FormulaStep> compile_formula(std::string_view text);

}  // namespace kestro
