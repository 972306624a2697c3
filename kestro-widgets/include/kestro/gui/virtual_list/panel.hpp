// Draws the rows of a virtualized list that are in view, with a scroll bar and a status line.
#pragma once

#include <string_view>

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/virtual_list/virtual_list.hpp"

namespace kestro::virtual_list {

/// Gives the list the viewport and the row height (13 to 96 px) that it has when it is drawn in `rect`.
void fit_to_panel(VirtualList& list, const Rect& rect, double row_height);

/// Fits the list to `rect`, clamps its view and updates its counters.
void draw_virtual_list(Painter& painter, const PanelPalette& palette, const Rect& rect, std::string_view title,
                       VirtualList& list, double row_height);

}  // namespace kestro::virtual_list
