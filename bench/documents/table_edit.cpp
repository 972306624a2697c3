#include "kestro/gui/table_edit/demo.hpp"

#include "comparison.hpp"

namespace kestro::bench {
namespace {

using namespace table_edit;

void edit_and_sort(benchmark::State& state, std::size_t rows) {
    constexpr std::size_t kQuantity = 3;
    const TableModel saved = inventory_table_with_rows(rows);
    for (auto _ : state) {
        TableModel table = saved;
        for (std::size_t i = 0; i < 100; ++i) {
            benchmark::DoNotOptimize(table.set_cell_text(i * rows / 100, kQuantity, "777"));
        }
        table.sort_by(kQuantity, SortDirection::Descending);
    }
}

const Scaling kEdits("100 edits and a sort on 10,000 rows", 10'000, edit_and_sort);

}  // namespace
}  // namespace kestro::bench
