// A list of any length that makes only the rows that are in view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "kestro/base/change_callback.hpp"
#include "kestro/gui/search/search_filter.hpp"

namespace kestro::virtual_list {

using search::SearchItem;

struct Empty {};

using Rows = std::vector<SearchItem>;

struct Lazy {
    std::size_t count = 0;
    std::function<SearchItem(std::size_t index)> provider;
    /// Optional: the text that a query is matched against, which spares the filter making whole rows.
    std::function<std::string(std::size_t index)> text{};
};

using RowSource = std::variant<Empty, Rows, Lazy>;

/// Positions from `first` up to, but without, `end`.
struct RowRange {
    std::size_t first = 0;
    std::size_t end = 0;

    std::size_t size() const { return end - first; }

    bool operator==(const RowRange&) const = default;
};

/// A row has an index in the source and, while it passes the query, a position among the visible rows.
class VirtualList {
public:
    explicit VirtualList(RowSource source = Empty{});

    const std::string& query() const { return query_; }

    /// The indices of the rows that match, ascending; nothing while the query has no words.
    const std::optional<std::vector<std::size_t>>& filtered() const { return filtered_; }

    std::size_t source_count() const;

    /// Of the visible rows.
    std::size_t row_count() const;
    std::size_t source_index(std::size_t position) const;

    /// Both count the row in `materialized`.
    SearchItem row_at(std::size_t index);
    SearchItem visible_row_at(std::size_t position);

    /// Filters in one pass over the source and returns `row_count`. The selected row stays selected if it matches
    /// the query's words; otherwise, and without words, the first row is.
    std::size_t set_query(std::string query);

    void scroll_to_selected();

    /// Brings `scroll` and `selected` within the visible rows.
    void clamp_view();

    /// The rows that reach into the viewport.
    RowRange visible_range() const;

    /// How far the list can scroll, in pixels.
    double max_scroll() const;

    std::size_t selected = 0;                        ///< a position
    std::optional<std::size_t> anchor;               ///< a position
    std::optional<std::set<std::size_t>> selection;  ///< the indices of a multiple selection

    double scroll = 0.0;    ///< pixels from the top of the first row to the top of the viewport
    double viewport = 0.0;  ///< its height in pixels, which the panel sets
    double row_height = 24.0;

    std::uint64_t materialized = 0;  ///< rows handed out so far
    std::uint64_t last_drawn = 0;    ///< rows made by the latest draw
    std::uint64_t draws = 0;
    std::uint64_t filter_runs = 0;

    /// Called when a query has settled the selection anew, and never from within itself.
    ChangeCallback<const VirtualList&> on_select;

private:
    std::optional<std::vector<std::size_t>> apply_filter(const std::string& query);
    std::optional<std::size_t> filtered_position(std::size_t index) const;
    void reselect(std::optional<std::size_t> index);

    RowSource source_;
    std::string query_;
    std::optional<std::vector<std::size_t>> filtered_;
};

/// Rows named "Row 1" and so on, made on request.
VirtualList numbered_virtual_list(std::size_t count);

}  // namespace kestro::virtual_list
