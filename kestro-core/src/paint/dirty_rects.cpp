/*
 * Gathers changed areas for repainting. DirtyRects::add merges the new rectangle with every stored
 * one it overlaps or borders and appends the result, so it leaves nothing stored that touches the
 * new box. Empty rectangles are ignored, which also means that a reset to an empty size stores
 * nothing.
 */
#include "kestro/paint/dirty_rects.hpp"

#include <algorithm>

#include "kestro/base/numbers.hpp"

namespace kestro {
namespace {

int right_of(const Rect& rect) {
    return saturating_add(rect.x, rect.width);
}

int bottom_of(const Rect& rect) {
    return saturating_add(rect.y, rect.height);
}

// The comparisons are inclusive, so a shared edge is enough: a box at x 0 with width 10 touches
// one at x 10.
bool touch(const Rect& a, const Rect& b) {
    return a.x <= right_of(b) && b.x <= right_of(a) && a.y <= bottom_of(b) && b.y <= bottom_of(a);
}

Rect bounding_box(const Rect& a, const Rect& b) {
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, saturating_sub(std::max(right_of(a), right_of(b)), x),
            saturating_sub(std::max(bottom_of(a), bottom_of(b)), y)};
}

}  // namespace

void DirtyRects::add(int x, int y, int w, int h) {
    if (w < 1 || h < 1) {
        return;
    }
    Rect added{x, y, w, h};
    for (auto stored = rects_.begin(); stored != rects_.end();) {
        if (touch(*stored, added)) {
            added = bounding_box(*stored, added);
            rects_.erase(stored);
            stored = rects_.begin();  // the grown box may reach one that was passed
        } else {
            ++stored;
        }
    }
    rects_.push_back(added);
}

void DirtyRects::reset(int w, int h) {
    rects_.clear();
    add(0, 0, w, h);
}

std::int64_t DirtyRects::total_area() const {
    std::int64_t area = 0;
    for (const Rect& rect : rects_) {
        area = saturating_add(area, std::int64_t{rect.width} * rect.height);
    }
    return area;
}

}  // namespace kestro
