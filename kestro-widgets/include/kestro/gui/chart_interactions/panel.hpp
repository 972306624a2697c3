// An interactive chart drawn in a card.
#pragma once

#include <string_view>

#include "kestro/base/rect.hpp"
#include "kestro/gui/chart_interactions/interactive_chart.hpp"
#include "kestro/gui/page_kit/panel_palette.hpp"
#include "kestro/paint/painter.hpp"

namespace kestro::chart_interactions {

/// The primary series' candles with selection, crosshair and annotations. Overlays show in the texts only.
void draw_interactive_chart_demo(Painter& painter, const PanelPalette& palette, const Rect& card,
                                 std::string_view title, std::string_view subtitle, const InteractiveChart& chart);

}  // namespace kestro::chart_interactions
