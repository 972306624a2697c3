// The clipboard demonstration: what a copied table offers.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::clipboard {

void clipboard_page(Painter& painter, const PanelPalette& palette, const Rect& page);

}  // namespace kestro::clipboard
