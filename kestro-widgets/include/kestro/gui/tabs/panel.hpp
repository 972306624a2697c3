// Drawing a tab strip.
#pragma once

#include <string_view>

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/tabs/tab_bar.hpp"

namespace kestro::tabs {

/// Lays the strip out for the inside of a card and draws it above the active tab's body and a summary.
void draw_tab_bar(Painter& painter, const PanelPalette& palette, const Rect& card, std::string_view title,
                  std::string_view subtitle, TabBar& bar);

}  // namespace kestro::tabs
