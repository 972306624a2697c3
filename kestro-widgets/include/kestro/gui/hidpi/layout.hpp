// A sample panel laid out in logical units and snapped to the device's pixels.
#pragma once

#include <array>

#include "kestro/base/rect.hpp"
#include "kestro/gui/hidpi/scale_model.hpp"

namespace kestro::hidpi {

/// The rectangles are in device pixels, the heights in logical units.
struct HidpiLayout {
    std::array<Rect, 4> rows;
    Rect bounds;
    Rect title;
    Rect badge;
    Rect rule;
    Rect button;
    Rect button_note;
    Rect caption;
    Rect footer;
    double content_bottom = 0.0;
    int required_h = 0;
    bool fits = false;
};

HidpiLayout hidpi_layout(const ScaleModel& info, double width, double height);

int hidpi_required_height(const ScaleModel& info, double width);

}  // namespace kestro::hidpi
