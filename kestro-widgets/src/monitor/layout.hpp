// The geometry that painting and hit testing share.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>

#include "kestro/base/rect.hpp"

namespace kestro::monitor {

/// Equal cells below the caption line, filled row by row.
struct CellGrid {
    /// As nearly square as `count` cells allow.
    static CellGrid square(const Rect& box, std::size_t count) {
        const auto cells = static_cast<int>(std::max<std::size_t>(count, 1));
        int columns = 1;
        while (columns * columns < cells) {
            ++columns;
        }
        return {box, columns, (cells + columns - 1) / columns};
    }

    int cell_width() const { return (box.width - 12) / columns; }
    int cell_height() const { return (box.height - 32) / rows; }

    /// A pixel inside the cell on every side.
    Rect face(std::size_t index) const {
        const auto i = static_cast<int>(index);
        return {box.x + 7 + i % columns * cell_width(), box.y + 25 + i / columns * cell_height(), cell_width() - 2,
                cell_height() - 2};
    }

    std::optional<std::size_t> index_at(int x, int y) const {
        const int dx = x - box.x - 6;
        const int dy = y - box.y - 24;
        if (dx < 0 || dy < 0 || dx >= columns * cell_width() || dy >= rows * cell_height()) {
            return std::nullopt;
        }
        return dy / cell_height() * columns + dx / cell_width();
    }

    Rect box;
    int columns;
    int rows;
};

// The process table: distances from the widget's top, left or right edge.
inline constexpr int kProcessHeaderHeight = 47;
inline constexpr int kProcessRowHeight = 23;
inline constexpr int kNameColumnLeft = 74;
inline constexpr int kCpuColumnRight = 170;
inline constexpr int kMemoryColumnRight = 66;

}  // namespace kestro::monitor
