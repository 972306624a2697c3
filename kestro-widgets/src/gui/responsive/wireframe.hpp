// Mapping a layout's rectangles to the boxes of a small drawing of it.
#pragma once

#include <algorithm>

#include "kestro/base/numbers.hpp"
#include "kestro/base/rect.hpp"

namespace kestro::responsive {

struct Wireframe {
    static constexpr int kMinBoxSize = 3;
    /// Only a wider box is labelled.
    static constexpr int kLabelThreshold = 52;

    int x = 0;
    int y = 0;
    double scale_x = 1.0;
    double scale_y = 1.0;

    Rect box(const RectF& rect) const {
        return {saturating_add(x, saturate_cast<int>(rect.x * scale_x)),
                saturating_add(y, saturate_cast<int>(rect.y * scale_y)),
                std::max(saturate_cast<int>(rect.width * scale_x), kMinBoxSize),
                std::max(saturate_cast<int>(rect.height * scale_y), kMinBoxSize)};
    }
};

}  // namespace kestro::responsive
