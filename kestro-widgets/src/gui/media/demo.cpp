#include "kestro/gui/media/demo.hpp"

#include "kestro/gui/media/panel.hpp"

namespace kestro::media {

void thumbnail_grid_page(Painter& painter, const PanelPalette& palette, const Rect& page) {
    draw_thumbnail_grid(painter, palette, page, 128, true);
}

void video_player_page(Painter& painter, const PanelPalette& palette, const Rect& page) {
    draw_video_player(painter, palette, page, 0.8);
}

void image_preview_page(Painter& painter, const PanelPalette& palette, const Rect& page) {
    draw_image_preview(painter, palette, page, 1.0);
}

}  // namespace kestro::media
