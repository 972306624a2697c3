// The three arrangements of items in a container: stack, flow and grid.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "kestro/base/result.hpp"
#include "kestro/gui/responsive/items.hpp"
#include "kestro/gui/responsive/layout.hpp"

namespace kestro::responsive {

inline constexpr double kDefaultGap = 8.0;
inline constexpr std::size_t kMaxGridColumns = 1'000'000;

enum class StackDirection { Row, Column };

/// Across the stack.
enum class StackAlign { Stretch, Start, Center, End };

/// Along the stack.
enum class StackJustify { Start, Center, End, SpaceBetween };

struct StackParams {
    double gap = kDefaultGap;
    double padding = 0.0;
    StackAlign align = StackAlign::Stretch;
    StackJustify justify = StackJustify::Start;
    OverflowPolicy overflow = OverflowPolicy::Report;
    StackDirection direction = StackDirection::Row;
};

/// The column count is `columns`, else as many as `min_column_width` allows, else the number of tracks, else 1.
struct GridParams {
    std::optional<std::size_t> columns;
    std::optional<double> min_column_width;
    std::optional<double> row_height;           ///< in place of every item's preferred height
    std::optional<std::vector<double>> tracks;  ///< one relative width for each column
    double gap = kDefaultGap;
    double padding = 0.0;
    OverflowPolicy overflow = OverflowPolicy::Report;
};

/// One row or column, whose items grow and shrink to fill it.
[[nodiscard]] Result<ResolvedLayout> solve_stack(std::vector<LayoutItem> items, double width, double height,
                                                 const StackParams& params);

/// Items at their preferred sizes in reading order, wrapping into rows.
[[nodiscard]] Result<ResolvedLayout> solve_flow(std::vector<LayoutItem> items, double width, double height, double gap,
                                                double padding, OverflowPolicy overflow);

/// Items in reading order, each as wide as the columns it spans.
[[nodiscard]] Result<ResolvedLayout> solve_grid(std::vector<LayoutItem> items, double width, double height,
                                                const GridParams& params);

}  // namespace kestro::responsive
