// The columns or the rows of a spreadsheet on screen: first the frozen ones, then those not scrolled out.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kestro {

/// Offsets are pixels from the edge of the cell area, and `room` is that area's length.
struct SheetAxis {
    struct Slot {
        int index = 0;
        int offset = 0;
        int size = 0;
    };

    std::vector<int> sizes;
    int wanted_frozen = 0;
    int scroll = 0;  ///< how many are scrolled out

    int count() const { return static_cast<int>(sizes.size()); }
    int size_of(int index) const { return sizes[static_cast<std::size_t>(index)]; }
    int frozen() const;

    /// One that is scrolled out has the offset of the first that is not.
    std::int64_t offset_of(int index) const;
    std::optional<int> index_at(std::int64_t offset) const;
    /// The scrolling ones that show at least in part, as first and one past the last.
    std::pair<int, int> visible(int room) const;
    /// All that show at least in part, the frozen ones first.
    std::vector<Slot> slots(int room) const;
    void scroll_into_view(int index, int room);
};

}  // namespace kestro
