// The three media panels, drawn on the sample items. Each clamps its setting to the range it has.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::media {

/// Without demo data the grid is empty.
void draw_thumbnail_grid(Painter& painter, const PanelPalette& palette, const Rect& card, int thumb_size,
                         bool demo_data);

void draw_video_player(Painter& painter, const PanelPalette& palette, const Rect& card, double volume);

/// Above a zoom of 1 the image stays centred and reaches past its area.
void draw_image_preview(Painter& painter, const PanelPalette& palette, const Rect& card, double zoom);

}  // namespace kestro::media
