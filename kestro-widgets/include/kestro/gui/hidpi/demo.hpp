// The demonstration page of HiDPI scaling.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::hidpi {

void hidpi_page(Painter& painter, const PanelPalette& palette, const Rect& rect);

}  // namespace kestro::hidpi
