// The demonstration page of the touch gestures.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::touch {

/// The outcome of a swipe, a pinch, a fling and an audit of three targets.
void touch_page(Painter& painter, const PanelPalette& palette, const Rect& bounds);

}  // namespace kestro::touch
