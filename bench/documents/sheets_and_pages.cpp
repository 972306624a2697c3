/*
 * Checks that three document tasks grow in step with their input: recalculating a sheet, writing a
 * PDF table and wrapping text. Each body builds an input of the given length before its timed
 * loop, and `Scaling` runs it at three lengths.
 */
#include "kestro/gui/printing/demo.hpp"
#include "kestro/gui/printing/pdf_writer.hpp"
#include "kestro/gui/printing/text_layout.hpp"
#include "kestro/spreadsheet/sheet.hpp"

#include "comparison.hpp"

namespace kestro::bench {
namespace {

using namespace printing;

void recalculate_chain(benchmark::State& state, std::size_t length) {
    Sheet sheet(1, static_cast<int>(length));
    for (int row = 0; row < sheet.rows(); ++row) {
        // Row 0 holds `=A2+1`, so every cell waits for the one below it and the dependencies form
        // one chain as long as the sheet.
        sheet.set_cell(0, row, "=A" + std::to_string(row + 2) + "+1");
    }
    for (auto _ : state) {
        sheet.recalculate();
    }
}

void export_table(benchmark::State& state, std::size_t count) {
    std::vector<std::vector<std::string>> rows;
    while (rows.size() < count) {
        rows.push_back(report_proof_rows(static_cast<int>(rows.size())));
    }
    const PrintDocument document{.blocks = {DocBlock::table({"A", "B", "C", "D"}, std::move(rows)).value()}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(write_pdf(document));
    }
}

void wrap_word(benchmark::State& state, std::size_t length) {
    // There is no space to break at, so line ends must be found inside the word.
    const std::string word(length, 'x');
    for (auto _ : state) {
        benchmark::DoNotOptimize(wrap_text(word, 200, 11, false));
    }
}

const Scaling kChain("recalculating a chain of 100,000 cells", 100'000, recalculate_chain);
const Scaling kExport("exporting a table of 10,000 rows", 10'000, export_table);
const Scaling kWrap("wrapping a word of 100,000 characters", 100'000, wrap_word);

}  // namespace
}  // namespace kestro::bench
