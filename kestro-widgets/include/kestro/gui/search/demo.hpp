// The demonstration page of the search filter.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::search {

void search_filter_page(Painter& painter, const PanelPalette& palette, const Rect& rect);

}  // namespace kestro::search
