// Rectangles: the top-left corner and the size, in pixels.
#pragma once

namespace kestro {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// One past the last column.
    constexpr int right() const { return x + width; }
    /// One past the last row.
    constexpr int bottom() const { return y + height; }

    bool operator==(const Rect&) const = default;
};

/// For geometry that is rounded only when it is drawn.
struct RectF {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }

    bool operator==(const RectF&) const = default;
};

}  // namespace kestro
