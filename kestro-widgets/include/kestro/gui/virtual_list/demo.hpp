// The demonstration page of the virtualized list.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::virtual_list {

void virtual_list_page(Painter& painter, const PanelPalette& palette, const Rect& rect);

}  // namespace kestro::virtual_list
