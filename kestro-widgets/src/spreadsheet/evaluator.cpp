// Recalculation. A formula that needs another waits on an explicit stack, so a chain of references may be as long
// as the grid allows.
#include <algorithm>

#include "kestro/spreadsheet/sheet.hpp"

#include "spreadsheet/formula.hpp"

namespace kestro {
namespace {

/// What a range function has seen so far.
struct RangeTotals {
    std::int64_t visited = 0;  ///< cells of the range, counted or not
    std::int64_t count = 0;
    double sum = 0.0;
    double min = 0.0;
    double max = 0.0;

    void add(double value) {
        // The first value replaces the initial 0; otherwise the minimum of 5 and 3 would come out
        // as 0. The count must therefore go up last.
        min = count == 0 || value < min ? value : min;
        max = count == 0 || value > max ? value : max;
        sum += value;
        ++count;
    }

    // Without any counted value, Count and Sum give 0, while the average, minimum and maximum have
    // no answer and yield null.
    std::optional<double> result(FormulaStep::Op function) const {
        if (function == FormulaStep::Count || function == FormulaStep::Sum) {
            return function == FormulaStep::Count ? static_cast<double>(count) : sum;
        }
        if (count == 0) {
            return std::nullopt;
        }
        return function == FormulaStep::Avg   ? sum / static_cast<double>(count)
               : function == FormulaStep::Min ? min
                                              : max;
    }
};

}  // namespace

// Runs compiled formulas as a stack machine. Each formula in progress has a frame, and all frames
// share one operand stack. When a step needs a formula that is still Fresh, that cell gets a frame
// on top; once it is done, the waiting step runs again and finds the value. With A1 "=B1+1" and B1
// "=2", A1 waits, B1 becomes 2, and A1 resumes and becomes 3.
class Sheet::Evaluator {
public:
    // The marks match the cells by index, so the sheet must not gain or lose cells while this
    // object lives.
    explicit Evaluator(Sheet& sheet) : sheet_(sheet), marks_(sheet.cells_.size()) {}

    void eval_cell(std::size_t index) {
        if (!is_ready(index)) {
            enter(index);
        }
        while (!frames_.empty()) {
            Frame& frame = frames_.back();
            const Outcome outcome = frame.next < frame.steps.size() ? run_step(frame) : Outcome::Finished;
            switch (outcome) {
                case Outcome::Advanced: ++frame.next; break;
                // Pushing a frame may move the others in memory, so `frame` must not be used after
                // this.
                case Outcome::Waiting: enter(awaited_); break;
                case Outcome::Finished:
                case Outcome::Failed: leave(outcome == Outcome::Failed); break;
            }
        }
    }

private:
    enum class Mark : std::uint8_t { Fresh, Visiting, Done };
    /// A step that is `Waiting` runs again once the awaited cell has its value.
    enum class Outcome : std::uint8_t { Advanced, Waiting, Finished, Failed };

    // Everything needed to pause a formula and go on later. The totals are kept here so that a
    // range function resumes at the cell it waited for instead of adding earlier cells twice.
    struct Frame {
        std::size_t cell = 0;
        std::vector<FormulaStep> steps;
        std::size_t next = 0;
        std::size_t first_operand = 0;
        RangeTotals totals;
    };

    // A cell being visited counts as ready; entering it again would make a circular reference loop
    // forever.
    bool is_ready(std::size_t index) const { return !sheet_.cells_[index].is_formula || marks_[index] != Mark::Fresh; }

    void enter(std::size_t index) {
        SheetCell& cell = sheet_.cells_[index];
        // Cleared on entry rather than at the end, because read() may set the error while this
        // formula is in progress.
        cell.error = false;
        cell.value = 0.0;
        marks_[index] = Mark::Visiting;
        frames_.push_back({.cell = index,
                           .steps = compile_formula(std::string_view(cell.text).substr(1)),
                           .first_operand = operands_.size()});
    }

    void leave(bool failed) {
        const Frame& frame = frames_.back();
        SheetCell& cell = sheet_.cells_[frame.cell];
        cell.error = cell.error || failed;
        // A failed formula may have left no operand, so the stack is read only when there is no
        // error.
        cell.value = cell.error ? 0.0 : operands_.back();
        marks_[frame.cell] = Mark::Done;
        // Drops the result and any leftovers, so the waiting formula finds its own operands on top
        // again.
        operands_.resize(frame.first_operand);
        frames_.pop_back();
    }

    /// Null when the cell must be evaluated first. Reading a formula that is being evaluated makes it an error.
    const SheetCell* read(CellRef ref) {
        const std::size_t index = sheet_.index_of(ref);
        if (!is_ready(index)) {
            awaited_ = index;
            return nullptr;
        }
        SheetCell& cell = sheet_.cells_[index];
        // With A1 "=B1" and B1 "=A1", starting at A1, B1 reads A1 while it is being visited. A1
        // gets the error and B1 reads 0 from it; B1 itself ends without an error.
        cell.error = cell.error || marks_[index] == Mark::Visiting;
        return &cell;
    }

    Outcome push(double value) {
        operands_.push_back(value);
        return Outcome::Advanced;
    }

    double pop() {
        const double value = operands_.back();
        operands_.pop_back();
        return value;
    }

    Outcome run_step(Frame& frame) {
        const FormulaStep& step = frame.steps[frame.next];
        switch (step.op) {
            case FormulaStep::Number: return push(step.number);
            case FormulaStep::Cell: return eval_reference(step.range.first);
            case FormulaStep::Sum:
            case FormulaStep::Avg:
            case FormulaStep::Min:
            case FormulaStep::Max:
            case FormulaStep::Count: return eval_range_function(step, frame.totals);
            case FormulaStep::Negate: return push(-pop());
            case FormulaStep::Add:
            case FormulaStep::Subtract:
            case FormulaStep::Multiply:
            case FormulaStep::Divide: return eval_operator(step.op);
            case FormulaStep::Fail: break;
        }
        return Outcome::Failed;
    }

    Outcome eval_operator(FormulaStep::Op op) {
        // The right operand was pushed last and comes off first: 7-2 pops 2, then 7.
        const double right = pop();
        const double left = pop();
        switch (op) {
            case FormulaStep::Add: return push(left + right);
            case FormulaStep::Subtract: return push(left - right);
            case FormulaStep::Multiply: return push(left * right);
            default: return right == 0.0 ? Outcome::Failed : push(left / right);
        }
    }

    /// An error in the cell does not spread: it reads as 0.
    Outcome eval_reference(CellRef ref) {
        // A reference beyond the grid reads as 0 and does not fail the formula.
        if (!sheet_.contains(ref)) {
            return push(0.0);
        }
        const SheetCell* cell = read(ref);
        return cell ? push(cell->value) : Outcome::Waiting;
    }

    Outcome eval_range_function(const FormulaStep& step, RangeTotals& totals) {
        const CellRef first{step.range.first.column, std::max(step.range.first.row, 0)};
        // The range is cut to the grid, so rows 0 to 9 on a sheet of 6 rows visit 6. A range
        // wholly outside has no cells.
        const std::int64_t columns = std::max(std::min(step.range.last.column + 1, sheet_.columns_) - first.column, 0);
        const std::int64_t rows = std::max(std::min(step.range.last.row + 1, sheet_.rows_) - first.row, 0);
        for (; totals.visited < columns * rows; ++totals.visited) {
            // Goes down each column in turn: with 3 rows, visit 4 is the second column, second
            // row. With no rows the loop never starts, so nothing is divided by 0.
            const SheetCell* cell = read({first.column + static_cast<int>(totals.visited / rows),
                                          first.row + static_cast<int>(totals.visited % rows)});
            // Unlike a single reference, a range fails on a cell with an error.
            if (!cell || cell->error) {
                return cell ? Outcome::Failed : Outcome::Waiting;
            }
            // Cells without a number are passed over, so the average of 4, a blank and 8 is 6.
            if (cell->has_value || cell->is_formula) {
                totals.add(cell->value);
            }
        }
        const std::optional<double> result = totals.result(step.op);
        // A second range function in the same formula would otherwise start at the old position
        // and skip cells.
        totals = {};
        return result ? push(*result) : Outcome::Failed;
    }

    Sheet& sheet_;
    std::vector<Mark> marks_;
    std::vector<Frame> frames_;
    std::vector<double> operands_;
    std::size_t awaited_ = 0;
};

void Sheet::recalculate() {
    // One evaluator serves the whole pass, so its marks keep a formula already worked out for
    // another cell from running again.
    Evaluator evaluator(*this);
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        evaluator.eval_cell(index);
    }
}

}  // namespace kestro
