/*
 * Measures how a virtual list scrolls and filters when it holds a million rows. Scrolling runs the
 * same body on a long and a short list, so the ratio shows whether a step's cost depends on the
 * row count. Filtering sets the list's own query against a plain substring search over the same
 * shared rows.
 */
#include "kestro/gui/virtual_list/virtual_list.hpp"

#include <cmath>

#include <fmt/core.h>

#include "comparison.hpp"

namespace kestro::bench {
namespace {

using namespace virtual_list;

constexpr std::size_t kMillion = 1'000'000;

Body scroll_through(std::size_t rows) {
    return [rows](benchmark::State& state) {
        VirtualList list = numbered_virtual_list(rows);
        list.viewport = 600.0;
        const double stride = 0.618 * list.max_scroll();  // visits every region of the list
        for (auto _ : state) {
            // The remainder wraps the offset round: 0.618, 0.236, 0.854 and 0.472 of the range
            // come first, so successive views lie far apart.
            list.scroll = std::fmod(list.scroll + stride, list.max_scroll());
            list.clamp_view();
            const RowRange range = list.visible_range();
            for (std::size_t position = range.first; position < range.end; ++position) {
                benchmark::DoNotOptimize(list.visible_row_at(position));
            }
        }
    };
}

const Rows& process_rows() {
    static const Rows rows = [] {
        Rows made;
        for (std::size_t index = 0; index < kMillion; ++index) {
            // The second text cycles through 97 values, so about 10,300 rows read "process 42".
            made.push_back({fmt::format("Row {:06}", index), fmt::format("process {}", index % 97)});
        }
        return made;
    }();
    return rows;
}

void filter_by_query(benchmark::State& state) {
    VirtualList list(process_rows());
    for (auto _ : state) {
        // Alternating between two queries makes the query change on each call; both calls are
        // timed.
        list.set_query("");
        benchmark::DoNotOptimize(list.set_query("process 42"));
    }
}

void filter_by_find(benchmark::State& state) {
    const Rows& rows = process_rows();
    for (auto _ : state) {
        std::size_t found = 0;
        for (const SearchItem& row : rows) {
            const std::string text = row.haystack();
            found += text.find("process") != std::string::npos && text.find("42") != std::string::npos ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
}

const Comparison kScrolling("scrolling 1,000,000 rows against 1,000", 1.5, scroll_through(kMillion),
                            scroll_through(1'000));
const Comparison kFiltering("filtering 1,000,000 rows by two words", 3.0, filter_by_query, filter_by_find);

}  // namespace
}  // namespace kestro::bench
