// A sample accessibility tree, and the page that shows how it is spoken and focused.
#pragma once

#include <vector>

#include "kestro/gui/accessibility/node.hpp"
#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::accessibility {

/// A search box, its results, a checkbox, a slider, a button and a status line.
std::vector<A11yNode> widget_search_panel();

void accessibility_page(Painter& painter, const PanelPalette& palette, const Rect& bounds);

}  // namespace kestro::accessibility
