/*
 * Measures the time and memory that editing and sorting a table take. One million-row table is
 * built on first use and shared; bodies that change it work on a copy. Time is compared between
 * table sizes or with a bare sort of the keys, while memory is read from the allocator before and
 * after the work and handed to the reporter as a counter.
 */
#include <algorithm>
#include <functional>

#include <malloc.h>

#include "kestro/gui/table_edit/demo.hpp"

#include "comparison.hpp"

namespace kestro::bench {
namespace {

using namespace table_edit;

constexpr std::size_t kName = 1;
constexpr std::size_t kQuantity = 3;
constexpr std::size_t kLargeTable = 1'000'000;

const TableModel& large_table() {
    static const TableModel table = inventory_table_with_rows(kLargeTable);
    return table;
}

// Counts the bytes allocated from the heap. Separate mappings are not part of this figure, so it
// relies on `main` having turned them off.
std::size_t heap_in_use() {
    return mallinfo2().uordblks;
}

void edit_and_sort(benchmark::State& state, std::size_t rows) {
    const TableModel saved = inventory_table_with_rows(rows);
    for (auto _ : state) {
        // Starts each pass from the unsorted table; the copy is part of the measured time.
        TableModel table = saved;
        for (std::size_t i = 0; i < 100; ++i) {
            // Spreads the edits evenly: with 10,000 rows they fall on 0, 100, 200 and so on up to
            // 9,900.
            benchmark::DoNotOptimize(table.set_cell_text(i * rows / 100, kQuantity, "777"));
        }
        table.sort_by(kQuantity, SortDirection::Descending);
    }
}

/// Every edit is a step of the history, so it keeps what it needs to be undone.
void edits(benchmark::State& state, TableModel& table) {
    std::size_t count = 0;
    for (auto _ : state) {
        // 7919 is prime and shares no factor with 1,000 or 1,000,000, so every row is visited once
        // before any comes round again.
        const std::size_t row = count * 7919 % table.row_count();
        benchmark::DoNotOptimize(table.set_cell_text(row, kQuantity, count++ % 2 == 0 ? "777" : "778"));
    }
}

void large_edits(benchmark::State& state) {
    TableModel table = large_table();
    edits(state, table);
}

void small_edits(benchmark::State& state) {
    TableModel table = inventory_table_with_rows(1'000);
    edits(state, table);
}

void memory_of_edits(benchmark::State& state) {
    for (auto _ : state) {
        TableModel table = large_table();
        // Read after the table is copied, so the difference holds what the edits added and not the
        // table.
        const std::size_t before = heap_in_use();
        for (std::size_t i = 0; i < 100; ++i) {
            benchmark::DoNotOptimize(table.set_cell_text(i * kLargeTable / 100, kQuantity, "777"));
        }
        state.counters["bytes"] = static_cast<double>(heap_in_use() - before);
    }
}

void memory_of_table(benchmark::State& state) {
    for (auto _ : state) {
        // Read before the table is built, so here the difference is the table itself.
        const std::size_t before = heap_in_use();
        const TableModel table = inventory_table_with_rows(kLargeTable);
        state.counters["bytes"] = static_cast<double>(heap_in_use() - before);
        benchmark::DoNotOptimize(&table);
    }
}

void sorts(benchmark::State& state) {
    TableModel table = large_table();
    for (auto _ : state) {
        table.sort_by(kName, SortDirection::Toggle);
    }
}

void sorts_of_the_keys(benchmark::State& state) {
    const TableModel& table = large_table();
    // Views, so the reference sort moves pointers and lengths and leaves the characters in place.
    std::vector<std::string_view> keys;
    for (std::size_t row = 0; row < table.row_count(); ++row) {
        keys.emplace_back(*table.cell(row, kName).as_string());
    }
    bool descending = false;
    for (auto _ : state) {
        std::vector<std::string_view> sorted = keys;
        // `exchange` returns the old value, so the first pass sorts upwards and the next
        // downwards, in turn like the toggled table.
        if (std::exchange(descending, !descending)) {
            std::ranges::sort(sorted, std::greater<>());
        } else {
            std::ranges::sort(sorted);
        }
        benchmark::DoNotOptimize(sorted.data());
    }
}

const Scaling kEdits("100 edits and a sort on 10,000 rows", 10'000, edit_and_sort);
// A thousand times the rows may cost up to 15 times as much for one edit, far below what copying
// the table would take.
const Comparison kLargeEdits("an edit at 1M rows, against one at 1,000", 15.0, large_edits, small_edits);
// A hundred edits may hold at most a tenth of the table's own memory.
const Comparison kEditMemory("memory of 100 edits, against the 1M-row table", 0.1, memory_of_edits, memory_of_table,
                             Measure::Bytes);
const Comparison kSorts("sorting 1M rows by a text, against the texts", 2.0, sorts, sorts_of_the_keys);

}  // namespace
}  // namespace kestro::bench
