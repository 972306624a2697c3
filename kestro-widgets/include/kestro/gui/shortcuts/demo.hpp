// The demonstration page of the shortcut registry.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::shortcuts {

void shortcuts_page(Painter& painter, const PanelPalette& palette, const Rect& rect);

}  // namespace kestro::shortcuts
