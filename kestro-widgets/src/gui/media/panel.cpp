#include "kestro/gui/media/panel.hpp"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/media/image_preview.hpp"
#include "kestro/media/thumbnail_grid.hpp"
#include "kestro/media/video_player.hpp"

namespace kestro::media {
namespace {

constexpr std::size_t kSamplePhotos = 24;
constexpr int kSliderLength = 392;
constexpr double kSamplePlayedFraction = 0.35;

/// What is left of a length without its margins, but no less than `least`.
int inner(int length, int margins, int least) {
    return std::max(length, margins + least) - margins;
}

void draw_footer_line(Painter& painter, const Rect& card, int above_bottom, std::string_view text, Rgb color) {
    draw_text_clipped(painter, card.x + 16, card.bottom() - above_bottom, text, color, inner(card.width, 20, 0));
}

void draw_zoom_slider(Painter& painter, const PanelPalette& palette, const Rect& card, int top, int thumb) {
    const int knob =
        (thumb - ThumbnailGrid::kMinThumb) * kSliderLength / (ThumbnailGrid::kMaxThumb - ThumbnailGrid::kMinThumb);
    fill_box(painter, {card.x + 14, top + 2, std::min(inner(card.width, 20, 0), kSliderLength), 12},
             palette.background);
    fill_box(painter, {card.x + 6 + knob, top - 2, 16, 16}, palette.accent);
}

/// Draws nothing for a cell that does not fit the card.
void draw_cell(Painter& painter, const PanelPalette& palette, const Rect& card, int top, const ThumbnailGrid& grid,
               std::size_t index) {
    const auto [row, column] = std::div(static_cast<int>(index), grid.columns());
    const int x = card.x + 14 + column * grid.cell_width();
    const int y = top + 24 + row * grid.cell_height();
    if (y + grid.thumb > card.bottom() - 24 || x + grid.thumb > card.right() - 8) {
        return;
    }
    const MediaItem& item = grid.items[index];
    const int height = thumbnail_height(grid.thumb, item.width, item.height);
    fill_box(painter, {x, y, grid.thumb, height}, item.placeholder_color());
    if (index == grid.selected) {
        stroke_box(painter, {x - 3, y - 3, grid.thumb + 6, height + 6}, palette.accent);
    }
    draw_text_clipped(painter, x, y + height + 16, item.name, palette.text_muted, grid.thumb);
}

void draw_play_symbol(Painter& painter, int left, int middle, Rgb color) {
    for (int row = -30; row <= 30; ++row) {
        fill_box(painter, {left, middle + row, 56 - std::min(std::abs(row) * 34 / 30, 33), 1}, color);
    }
}

void draw_timeline(Painter& painter, const PanelPalette& palette, const Rect& card, const VideoPlayer& player) {
    const double progress = player.duration() > 0.0 ? player.position / player.duration() : 0.0;
    const Rect track{card.x + 16, card.bottom() - 64, inner(card.width, 32, 1), 12};
    fill_box(painter, track, palette.background);
    fill_box(painter, {track.x, track.y, saturate_cast<int>(progress * track.width), track.height}, palette.accent);
}

std::string minutes_and_seconds(double seconds) {
    const int whole = saturate_cast<int>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

/// The image at `zoom` times the size that just fits the area, centred on it.
Rect contain_fit(const MediaItem& image, const Rect& area, double zoom) {
    const double fit =
        std::min(static_cast<double>(area.width) / image.width, static_cast<double>(area.height) / image.height);
    const double scale = zoom * fit;
    const int width = round_to<int>(image.width * scale);
    const int height = round_to<int>(image.height * scale);
    return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

}  // namespace

void draw_thumbnail_grid(Painter& painter, const PanelPalette& palette, const Rect& card, int thumb_size,
                         bool demo_data) {
    ThumbnailGrid grid(demo_data ? sample_playlist(kSamplePhotos) : std::vector<MediaItem>(), inner(card.width, 32, 64),
                       inner(card.height, 110, 64));
    grid.thumb = clamp_to(thumb_size, ThumbnailGrid::kMinThumb, ThumbnailGrid::kMaxThumb);
    const std::vector<std::size_t> visible = grid.visible_thumbnails();
    const std::string status = fmt::format("thumb {}px visible {}/{} cache {}", grid.thumb, visible.size(),
                                           grid.items.size(), grid.cache.size());

    const int top = draw_card(painter, palette, card, "Thumbnail grid", "virtualized, lazy LRU cache");
    draw_zoom_slider(painter, palette, card, top, grid.thumb);
    draw_text_clipped(painter, card.x + 422, top + 12, status, palette.text_muted, inner(card.width, 432, 0));
    for (const std::size_t index : visible) {
        draw_cell(painter, palette, card, top, grid, index);
    }
}

void draw_video_player(Painter& painter, const PanelPalette& palette, const Rect& card, double volume) {
    VideoPlayer player(sample_playlist(1).back());
    player.seek_fraction(kSamplePlayedFraction);
    player.volume = clamp_to(volume, 0.0, 1.0);
    const std::string status =
        fmt::format("> {} / {}  vol {}%", minutes_and_seconds(player.position), minutes_and_seconds(player.duration()),
                    saturate_cast<int>(player.volume * 100));

    const int top = draw_card(painter, palette, card, "Video player", "backend probed at runtime");
    const Rect poster{card.x + 16, top, inner(card.width, 32, 1), inner(card.height, 150, 1)};
    fill_box(painter, poster, palette.background);
    draw_play_symbol(painter, card.x + card.width / 2 - 22, top + poster.height / 2, palette.accent);
    draw_timeline(painter, palette, card, player);
    draw_footer_line(painter, card, 36, status, palette.text);
    draw_footer_line(painter, card, 14, player.backend_description(), palette.text_muted);
}

void draw_image_preview(Painter& painter, const PanelPalette& palette, const Rect& card, double zoom) {
    const MediaItem image = sample_playlist(1).front();
    ImagePreview preview{image};
    preview.zoom_by(zoom);

    const int top = draw_card(painter, palette, card, "Image preview", "contain-fit, zoom 0.1-8x");
    const Rect area{card.x + 16, top, inner(card.width, 32, 1), inner(card.height, 120, 1)};
    fill_box(painter, contain_fit(image, area, preview.zoom), image.placeholder_color());
    draw_footer_line(painter, card, 14, preview.info(), palette.text_muted);
}

}  // namespace kestro::media
