#include "kestro/widget/widget_base.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "kestro/base/numbers.hpp"
#include "kestro/paint/geometry.hpp"
#include "kestro/style/palette.hpp"

namespace kestro {

WidgetBase::WidgetBase(std::string registry_name, const Rect& initial_bounds)
    : name(std::move(registry_name)),
      x(initial_bounds.x),
      y(initial_bounds.y),
      width(initial_bounds.width),
      height(initial_bounds.height) {}

void WidgetBase::set_bounds(const Rect& bounds) {
    x = bounds.x;
    y = bounds.y;
    width = bounds.width;
    height = bounds.height;
}

bool WidgetBase::contains(int px, int py) const {
    if (!visible) {
        return false;
    }
    const Palette* palette = current_palette();
    if (!palette) {
        return within_bounds(px, py);
    }
    const bool capsule = name.contains("Badge") || name.contains("Chip");
    const int radius = capsule ? std::numeric_limits<int>::max() : radius_for_size(*palette, width, height);
    return in_rounded_rect(px, py, bounds(), std::min({radius, width / 2, height / 2}));
}

bool WidgetBase::within_bounds(int px, int py) const {
    return px >= x && px <= saturating_add(x, width) && py >= y && py <= saturating_add(y, height);
}

bool WidgetBase::takes_press(int px, int py, int button) const {
    return button == kLeftButton && enabled && contains(px, py);
}

bool WidgetBase::press(int px, int py, int button) {
    if (!takes_press(px, py, button)) {
        return false;
    }
    focused = true;
    pressed = true;
    return true;
}

bool WidgetBase::release(int button) {
    return button == kLeftButton && std::exchange(pressed, false);
}

void WidgetBase::set_value(double wanted) {
    if (!std::isnan(min) && !std::isnan(max)) {
        value = min >= max ? min : clamp_to(wanted, min, max);
    }
}

}  // namespace kestro
