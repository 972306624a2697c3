// The drag-and-drop demonstration: a drag held over its target.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::drag_drop {

void drag_drop_page(Painter& painter, const PanelPalette& palette, const Rect& page);

}  // namespace kestro::drag_drop
