// The state that every widget has.
#pragma once

#include <string>

#include "kestro/base/rect.hpp"

namespace kestro {

// Pointer buttons, as X numbers them.
inline constexpr int kLeftButton = 1;
inline constexpr int kMiddleButton = 2;
inline constexpr int kRightButton = 3;
inline constexpr int kWheelUp = 4;
inline constexpr int kWheelDown = 5;

struct WidgetBase {
    WidgetBase(std::string registry_name, const Rect& initial_bounds);

    Rect bounds() const { return {x, y, width, height}; }
    void set_bounds(const Rect& bounds);

    /// Follows the rounded corners under a theme; without one it is `within_bounds`. A hidden widget contains
    /// no point.
    bool contains(int px, int py) const;

    /// The plain rectangle, with all four edges.
    bool within_bounds(int px, int py) const;

    /// Whether this is a left-button press inside an enabled widget.
    bool takes_press(int px, int py, int button) const;

    /// When the widget takes the press, it becomes focused and pressed.
    bool press(int px, int py, int button);

    /// The left button ends a press. Returns whether there was one.
    bool release(int button);

    /// Clamps into the range. An empty or reversed range gives `min`; a NaN bound leaves the value as it is.
    void set_value(double wanted);

    std::string text;
    std::string style_name;  ///< empty for the current style
    std::string name;
    int x;
    int y;
    int width;
    int height;
    double value = 0.0;
    double min = 0.0;
    double max = 100.0;
    double step = 1.0;
    bool visible = true;
    bool enabled = true;
    bool focused = false;
    bool pressed = false;
    bool hovered = false;
};

}  // namespace kestro
