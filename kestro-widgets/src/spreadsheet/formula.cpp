/*
 * Turns the text of a formula into steps in postfix order, so that they can be run on a stack of
 * operands: "1+2*3" becomes 1, 2, 3, Multiply, Add. The parser is recursive, with one method per
 * level of precedence, and emits an operator only after both of its sides. Malformed text is not
 * reported to the caller; it ends in a Fail step, which fails the formula when it is run.
 */
#include "spreadsheet/formula.hpp"

#include <utility>

#include "kestro/base/ascii.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/scope_guard.hpp"

namespace kestro {
namespace {

// Bounds the recursion, since long runs of "(" or "-" could otherwise exhaust the call stack.
constexpr int kMaxNesting = 256;

constexpr std::pair<std::string_view, FormulaStep::Op> kFunctions[] = {
    {"SUM", FormulaStep::Sum}, {"AVG", FormulaStep::Avg},     {"MIN", FormulaStep::Min},
    {"MAX", FormulaStep::Max}, {"COUNT", FormulaStep::Count},
};

/// Each rule appends its steps and returns whether its text was well formed.
class Compiler {
public:
    explicit Compiler(std::string_view text) : text_(text) {}

    std::vector<FormulaStep> compile() && {
        // Text left over is an error too: "1 2" stops before the 2. Trailing spaces do no harm, as
        // looking for an operator skips them.
        if (!expression() || at_ < text_.size()) {
            emit(FormulaStep::Fail);
        }
        return std::move(steps_);
    }

private:
    // Emitting inside the loop groups from the left: "7-2-1" subtracts 2, then 1, and gives 4.
    bool expression() {
        for (bool ok = term(); ok;) {
            if (take('+')) {
                ok = term() && emit(FormulaStep::Add);
            } else if (take('-')) {
                ok = term() && emit(FormulaStep::Subtract);
            } else {
                return true;
            }
        }
        return false;
    }

    bool term() {
        for (bool ok = factor(); ok;) {
            if (take('*')) {
                ok = factor() && emit(FormulaStep::Multiply);
            } else if (take('/')) {
                ok = factor() && emit(FormulaStep::Divide);
            } else {
                return true;
            }
        }
        return false;
    }

    bool factor() {
        if (depth_ > kMaxNesting) {
            return false;
        }
        const ScopedValue nested(depth_, depth_ + 1);
        if (take('(')) {
            return expression() && take(')');
        }
        if (take('-')) {
            // The minus covers one factor, so "-2*3" negates the 2 before multiplying.
            return factor() && emit(FormulaStep::Negate);
        }
        // The failed take() calls above have already skipped the spaces, so peek() sees the first
        // real character.
        if (is_ascii_digit(peek()) || peek() == '.') {
            return number();
        }
        // Functions are tried before references, as their names also begin with letters.
        for (const auto& [name, op] : kFunctions) {
            if (take_call(name)) {
                return arguments(op);
            }
        }
        const std::optional<CellRef> cell = reference();
        return cell && emit(FormulaStep::Cell, 0.0, {*cell, *cell});
    }

    /// A run that only looks like a number, such as "1.2.3", counts as 0.
    bool number() {
        const std::size_t start = at_;
        for (bool after_e = false;; ++at_) {
            const char c = ascii_lower(peek());
            // A sign belongs to the number only right after an "e": "1e-5" is one number, but
            // "2-1" stops at the minus.
            if (!is_ascii_digit(c) && c != '.' && c != 'e' && !(after_e && (c == '+' || c == '-'))) {
                break;
            }
            after_e = c == 'e';
        }
        return emit(FormulaStep::Number, parse_f64(text_.substr(start, at_ - start)).value_or(0.0));
    }

    bool arguments(FormulaStep::Op function) {
        const std::optional<CellRef> first = reference();
        // A single cell stands for both corners, so SUM(A1) works, while "A1:" without a second
        // cell fails.
        const std::optional<CellRef> last = first && take(':') ? reference() : first;
        return first && last && take(')') && emit(function, 0.0, CellRange::spanning(*first, *last));
    }

    std::optional<CellRef> reference() {
        skip_spaces();
        return parse_cell_ref(text_, at_);
    }

    bool take_call(std::string_view name) {
        const std::size_t start = at_;
        if (equals_ignore_ascii_case(text_.substr(at_, name.size()), name)) {
            at_ += name.size();
            if (take('(')) {
                return true;
            }
        }
        // Undoes the name and any skipped spaces, so the same text can still be read as a
        // reference.
        at_ = start;
        return false;
    }

    bool take(char wanted) {
        skip_spaces();
        const bool found = peek() == wanted;
        at_ += found ? 1 : 0;
        return found;
    }

    void skip_spaces() {
        while (peek() == ' ') {
            ++at_;
        }
    }

    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    // Returns true so that the rules can chain it with &&.
    bool emit(FormulaStep::Op op, double number = 0.0, const CellRange& range = {}) {
        steps_.push_back({op, number, range});
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int depth_ = 0;
    std::vector<FormulaStep> steps_;
};

}  // namespace

std::vector<FormulaStep> compile_formula(std::string_view text) {
    // The list has at least one step, since text that yields nothing else yields Fail.
    return Compiler(text).compile();
}

}  // namespace kestro
