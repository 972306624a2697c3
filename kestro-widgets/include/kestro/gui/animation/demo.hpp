// The demonstration page of the animations.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::animation {

/// Four easing curves at their midpoint, and a panel caught halfway into showing.
void animations_page(Painter& painter, const PanelPalette& palette, const Rect& bounds);

}  // namespace kestro::animation
