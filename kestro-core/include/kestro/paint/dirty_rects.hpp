// Collecting the areas that need repainting.
#pragma once

#include <cstdint>
#include <vector>

#include "kestro/base/rect.hpp"

namespace kestro {

/// Rectangles of which no two overlap or touch.
class DirtyRects {
public:
    /// Replaces all that the rectangle touches by their common bounding box. An empty one is ignored.
    void add(int x, int y, int w, int h);

    /// Leaves one rectangle: a whole surface of that size.
    void reset(int w, int h);

    std::int64_t total_area() const;
    const std::vector<Rect>& rects() const { return rects_; }

private:
    std::vector<Rect> rects_;
};

}  // namespace kestro
