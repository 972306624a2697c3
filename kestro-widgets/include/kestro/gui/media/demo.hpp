// The media demonstrations.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::media {

// These pages take no settings: a caller choosing the thumbnail size, volume or zoom needs the
// panel functions in `panel.hpp`.
void thumbnail_grid_page(Painter& painter, const PanelPalette& palette, const Rect& page);
void video_player_page(Painter& painter, const PanelPalette& palette, const Rect& page);
void image_preview_page(Painter& painter, const PanelPalette& palette, const Rect& page);

}  // namespace kestro::media
