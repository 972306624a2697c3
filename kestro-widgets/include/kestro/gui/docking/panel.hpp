// Drawing a dock layout.
#pragma once

#include <string_view>

#include "kestro/gui/docking/layout.hpp"
#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::docking {

/// Runs `DockLayout::layout` for the inside of a card and draws every group in it.
void draw_dock_page(Painter& painter, const PanelPalette& palette, const Rect& bounds, std::string_view title,
                    std::string_view subtitle, DockLayout& layout);

}  // namespace kestro::docking
