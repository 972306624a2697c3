/*
 * Computes rectangles for items arranged as a stack, a wrapping flow or a grid. The three solvers
 * follow one path: check the inputs, derive the area inside the padding, hide items under `Hide`
 * until the rest fits, place the survivors and let `apply_overflow` finish the layout. Hiding
 * erases from the solver's own copy of the items, and the placing lambdas capture that copy by
 * reference, so each new attempt sees the shortened list.
 */
#include "kestro/gui/responsive/solvers.hpp"

#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/sort.hpp"
#include "kestro/gui/responsive/shrink_to_fit.hpp"

#include "checks.hpp"

namespace kestro::responsive {
namespace {

using Items = std::vector<LayoutItem>;

/// One rectangle for each item, in the items' order.
using Placement = std::vector<LayoutRect>;

// Validating the items also establishes unique ids, which the maps keyed by id depend on later.
Result<> check_inputs(const Items& items, double width, double height, double gap, double padding) {
    if (auto valid = validate_items(items); !valid) {
        return valid;
    }
    return check_non_negative({{"width", width}, {"height", height}, {"gap", gap}, {"padding", padding}});
}

// Padding larger than half the length leaves 0 instead of a negative length: 15 with padding 10
// gives 0.
double inner_length(double length, double padding) {
    return std::max(length - 2.0 * padding, 0.0);
}

/// The items' ids are unique.
using Entries = std::vector<std::pair<std::string, LayoutRect>>;

// Pairs items and rectangles by index, so the placement must come from this same list after the
// last removal.
LayoutRects by_id(Items items, const Placement& placement) {
    Entries entries;
    entries.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        entries.emplace_back(std::move(items[i].id), placement[i]);
    }
    return map_of_entries<LayoutRects>(std::move(entries));
}

/// Of equal priorities, the last item goes.
void hide_lowest_priority(Items& items, std::vector<std::string>& hidden) {
    // Searching from the back makes the last of several equal minimums the first one found. For
    // priorities 3, 1, 1 the item at index 2 goes.
    const auto lowest = std::ranges::min_element(items.rbegin(), items.rend(), {}, &LayoutItem::priority);
    hidden.push_back(std::move(lowest->id));
    // `base()` of a reverse iterator points one past its element, hence the step back. The id has
    // to be moved out before this erase destroys the item.
    items.erase(std::prev(lowest.base()));
}

/// Under `Hide`, removes items until the rest fits. Returns their ids in the order of removal.
std::vector<std::string> hide_until(Items& items, OverflowPolicy policy, const auto& fits) {
    std::vector<std::string> hidden;
    // Other policies leave the loop before `fits` is ever called. If not even a single item fits,
    // the list ends up empty, and the placing code has to cope with that.
    while (policy == OverflowPolicy::Hide && !items.empty() && !fits()) {
        hide_lowest_priority(items, hidden);
    }
    return hidden;
}

// `start` is where the first item begins, `step` the distance from the end of one item to the
// start of the next.
struct MainSpacing {
    double start;
    double step;
};

// `free` must not be negative. With `SpaceBetween`, gap 10, three items and 60 px free, the step
// is 10 + 60 / 2 = 40. A single item has no space between to widen and is placed at the start,
// which also avoids dividing by zero.
MainSpacing justify_line(const StackParams& params, double free, std::size_t count) {
    if (params.justify == StackJustify::Center) {
        return {params.padding + free / 2.0, params.gap};
    }
    if (params.justify == StackJustify::End) {
        return {params.padding + free, params.gap};
    }
    if (params.justify == StackJustify::SpaceBetween && count > 1) {
        return {params.padding, params.gap + free / static_cast<double>(count - 1)};
    }
    return {params.padding, params.gap};
}

struct CrossExtent {
    double offset;
    double size;
};

// An item's minimum can make it larger than `inner`; free space is then 0 and it starts at the
// padding whatever the alignment. A stretched item held back by its maximum also sits at the
// start.
CrossExtent align_across(const StackParams& params, const SizeRange& range, double inner) {
    const double size = range.bound(params.align == StackAlign::Stretch ? inner : std::min(range.pref, inner));
    const double free = std::max(inner - size, 0.0);
    if (params.align == StackAlign::Center) {
        return {params.padding + free / 2.0, size};
    }
    return {params.align == StackAlign::End ? params.padding + free : params.padding, size};
}

// Fills rows from left to right. Each row is as high as its tallest item, and the next one starts
// a gap below it.
Placement place_flow(const Items& items, double padding, double inner_width, double gap) {
    Placement placement;
    placement.reserve(items.size());
    double x = padding;
    double y = padding;
    double row_height = 0.0;
    for (const LayoutItem& item : items) {
        const double width = item.sizes(Axis::Horizontal).bound(std::min(item.pref_width, inner_width));
        // With padding 10, inner width 200, gap 10 and items 90 wide, the first two end at 100 and
        // 200; the third would end at 300, past the limit of 210, and wraps. An item at the start
        // of a row never wraps, so one that is too wide doesn't leave an empty row behind.
        if (x > padding && x + width > inner_width + padding + kFitTolerance) {
            x = padding;
            y += row_height + gap;
            row_height = 0.0;
        }
        placement.push_back({x, y, width, item.pref_height});
        x += width + gap;
        row_height = std::max(row_height, item.pref_height);
    }
    return placement;
}

Result<> check_tracks(const std::vector<double>& tracks) {
    if (tracks.empty()) {
        return failure("tracks must not be empty");
    }
    for (const double track : tracks) {
        if (const auto checked = check_number(track, "track", /*allow_zero=*/false); !checked) {
            return failure(checked.error());
        }
    }
    return {};
}

// An explicit count comes first, then the count derived from `min_column_width`, then the number
// of tracks, and finally a single column.
Result<std::size_t> column_count(const GridParams& params, double inner_width) {
    if (params.columns) {
        if (*params.columns == 0) {
            return failure("columns must be a positive integer");
        }
        return *params.columns;
    }
    if (params.min_column_width) {
        const auto narrowest = check_number(*params.min_column_width, "min_column_width", /*allow_zero=*/false);
        if (!narrowest) {
            return failure(narrowest.error());
        }
        // n columns take n widths but only n - 1 gaps, so one gap is added to the room before
        // dividing: (620 + 10) / (200 + 10) = 3, and 3 * 200 + 2 * 10 is 620 again.
        const auto fitting = saturate_cast<std::size_t>((inner_width + params.gap) / (*narrowest + params.gap));
        // A container narrower than one column still gets one.
        return std::max<std::size_t>(fitting, 1);
    }
    return params.tracks ? params.tracks->size() : 1;
}

// On success there is at least one weight and all are positive, which `place_columns` needs for
// its division. Without tracks all columns weigh the same.
Result<std::vector<double>> column_weights(const GridParams& params, double inner_width) {
    if (const auto valid = params.tracks ? check_tracks(*params.tracks) : Result<>(); !valid) {
        return failure(valid.error());
    }
    const auto count = column_count(params, inner_width);
    if (!count) {
        return failure(count.error());
    }
    if (params.tracks && params.tracks->size() != *count) {
        return failure(fmt::format("tracks length {} != columns {}", params.tracks->size(), *count));
    }
    // Checked before the vector is created, since a tiny `min_column_width` can ask for an
    // enormous number of columns.
    if (*count > kMaxGridColumns) {
        return failure(fmt::format("columns must be at most {}, got {}", kMaxGridColumns, *count));
    }
    return params.tracks ? *params.tracks : std::vector(*count, 1.0);
}

struct Column {
    double x;
    double width;
};

// Shares what the gaps leave over by weight. Three equal weights in an inner width of 320 with gap
// and padding 10 give widths of 100 at x 10, 120 and 230. If the gaps alone exceed the room, the
// columns get width 0.
std::vector<Column> place_columns(const std::vector<double>& weights, double inner_width, const GridParams& params) {
    const double gaps = static_cast<double>(weights.size() - 1) * params.gap;
    const double unit = std::max(inner_width - gaps, 0.0) / std::accumulate(weights.begin(), weights.end(), 0.0);
    std::vector<Column> columns;
    columns.reserve(weights.size());
    double x = params.padding;
    for (const double weight : weights) {
        columns.push_back({x, weight * unit});
        x = x + weight * unit + params.gap;
    }
    return columns;
}

// A span also covers the gaps inside it: two columns of 100 with gap 10 give 210. `columns` must
// not be empty.
double spanned_width(std::span<const Column> columns, double gap) {
    double sum = 0.0;
    for (const Column& column : columns) {
        sum += column.width;
    }
    return static_cast<double>(columns.size() - 1) * gap + sum;
}

Placement place_grid(const Items& items, std::span<const Column> columns, const GridParams& params) {
    Placement placement;
    placement.reserve(items.size());
    std::size_t column = 0;
    double y = params.padding;
    double row_height = 0.0;
    for (const LayoutItem& item : items) {
        // A span wider than the grid is cut to the full row; otherwise such an item could never be
        // placed.
        const std::size_t span = std::min(item.span, columns.size());
        // Items stay in order and free cells are not filled later. With three columns, an item of
        // span 1 followed by one of span 3 leaves two cells of the first row empty.
        if (column + span > columns.size()) {
            column = 0;
            y += row_height + params.gap;
            row_height = 0.0;
        }
        // The item's own bounds win over the cell: a maximum leaves it narrower than its columns,
        // and a minimum can push it beyond them.
        const double width =
            item.sizes(Axis::Horizontal).bound(spanned_width(columns.subspan(column, span), params.gap));
        // A fixed `row_height` replaces the preferred height but is still held within the item's
        // range.
        const double height = item.sizes(Axis::Vertical).bound(params.row_height.value_or(item.pref_height));
        placement.push_back({columns[column].x, y, width, height});
        column += span;
        row_height = std::max(row_height, height);
    }
    return placement;
}

}  // namespace

Result<ResolvedLayout> solve_stack(Items items, double width, double height, const StackParams& params) {
    if (const auto valid = check_inputs(items, width, height, params.gap, params.padding); !valid) {
        return failure(valid.error());
    }
    // Main and cross axis are chosen once here; from then on the code is the same for both
    // directions until the rectangles are built.
    const bool row = params.direction == StackDirection::Row;
    const Axis main_axis = row ? Axis::Horizontal : Axis::Vertical;
    const Axis cross_axis = row ? Axis::Vertical : Axis::Horizontal;
    const double inner_main = inner_length(row ? width : height, params.padding);
    const double inner_cross = inner_length(row ? height : width, params.padding);

    const auto size_line = [&] { return shrink_to_fit(items, inner_main, params.gap, main_axis); };
    auto hidden = hide_until(items, params.overflow, [&] { return size_line().total <= inner_main + kFitTolerance; });
    // Sized again because the last fit test kept only its verdict, and under other policies no
    // test ran at all.
    const LineSizes line = size_line();

    // Clamping at 0 keeps an overflowing line at the padding; a negative rest would pull centred
    // or end-aligned items in front of it.
    auto [position, step] = justify_line(params, std::max(inner_main - line.total, 0.0), items.size());
    Entries entries;
    entries.reserve(items.size());
    for (const LayoutItem& item : items) {
        const double size = line.sizes.at(item.id);
        const CrossExtent cross = align_across(params, item.sizes(cross_axis), inner_cross);
        entries.emplace_back(item.id, row ? LayoutRect{position, cross.offset, size, cross.size}
                                          : LayoutRect{cross.offset, position, cross.size, size});
        position += size + step;
    }
    return apply_overflow(map_of_entries<LayoutRects>(std::move(entries)), width, height,
                          row ? "stack-row" : "stack-column", params.overflow, std::move(hidden));
}

Result<ResolvedLayout> solve_flow(Items items, double width, double height, double gap, double padding,
                                  OverflowPolicy overflow) {
    if (const auto valid = check_inputs(items, width, height, gap, padding); !valid) {
        return failure(valid.error());
    }
    const double inner_width = inner_length(width, padding);
    const double inner_height = inner_length(height, padding);
    // Subtracting the padding on the near side and comparing with the inner size keeps the far
    // padding free as well.
    const auto inside = [&](const LayoutRect& rect) {
        return rect.right() - padding <= inner_width + kFitTolerance &&
               rect.bottom() - padding <= inner_height + kFitTolerance;
    };
    const auto place = [&] { return place_flow(items, padding, inner_width, gap); };
    // One rectangle outside is enough to remove an item, but the one removed has the lowest
    // priority and need not be the one outside. Later items move up, so everything is placed again
    // for each test.
    auto hidden = hide_until(items, overflow, [&] { return std::ranges::all_of(place(), inside); });
    const Placement placement = place();
    return apply_overflow(by_id(std::move(items), placement), width, height, "flow", overflow, std::move(hidden));
}

Result<ResolvedLayout> solve_grid(Items items, double width, double height, const GridParams& params) {
    if (const auto valid = check_inputs(items, width, height, params.gap, params.padding); !valid) {
        return failure(valid.error());
    }
    const double inner_width = inner_length(width, params.padding);
    const auto weights = column_weights(params, inner_width);
    if (!weights) {
        return failure(weights.error());
    }
    // Columns depend on the container and the parameters, not on the items, so they stay fixed
    // while items are being hidden.
    const std::vector<Column> columns = place_columns(*weights, inner_width, params);

    // Unlike a stack or a flow, a grid may reach into its far padding before it loses items.
    const auto inside = [&](const LayoutRect& rect) {
        return rect.right() <= width + kFitTolerance && rect.bottom() <= height + kFitTolerance;
    };
    const auto place = [&] { return place_grid(items, columns, params); };
    auto hidden = hide_until(items, params.overflow, [&] { return std::ranges::all_of(place(), inside); });
    const Placement placement = place();
    ResolvedLayout layout =
        apply_overflow(by_id(std::move(items), placement), width, height, fmt::format("grid-{}col", columns.size()),
                       params.overflow, std::move(hidden));
    // Of the three solvers only the grid records a column count, and it can do so only after
    // `apply_overflow` has created the layout.
    layout.columns = columns.size();
    return layout;
}

}  // namespace kestro::responsive
