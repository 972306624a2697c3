// Draws a search filter: the query box, the count and the matching rows.
#pragma once

#include <string_view>

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/search/search_filter.hpp"

namespace kestro::search {

/// The placeholder shows while the query is empty.
void draw_search_filter(Painter& painter, const PanelPalette& palette, const Rect& rect, std::string_view title,
                        std::string_view subtitle, std::string_view placeholder, const SearchFilterList& list);

}  // namespace kestro::search
