#include "kestro/gui/page_kit/page_kit.hpp"

#include <algorithm>

#include "kestro/base/numbers.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/style/style.hpp"

namespace kestro {
namespace {

constexpr std::string_view kEllipsis = "...";
constexpr int kProgressBarHeight = 8;

}  // namespace

int estimated_text_width(std::string_view text) {
    return saturate_cast<int>(count_chars(text) * kEstimatedCharWidth);
}

std::string truncate_to_width(std::string_view text, int width) {
    const auto room = saturate_cast<std::size_t>(width / kEstimatedCharWidth);
    if (room <= kEllipsis.size() || count_chars(text) <= room) {
        return take_chars(text, room);
    }
    return take_chars(text, room - kEllipsis.size()).append(kEllipsis);
}

void draw_text(Painter& painter, int x, int baseline, std::string_view text, Rgb color) {
    painter.set_color(color);
    if (!text.empty()) {
        painter.draw_text(x, baseline, text);
    }
}

void draw_text_clipped(Painter& painter, int x, int baseline, std::string_view text, Rgb color, int width) {
    draw_text(painter, x, baseline, truncate_to_width(text, width), color);
}

void fill_box(Painter& painter, const Rect& box, Rgb color) {
    if (box.width >= 1 && box.height >= 1) {
        painter.set_color(color);
        painter.fill_rect(box.x, box.y, box.width, box.height);
    }
}

void stroke_box(Painter& painter, const Rect& box, Rgb color) {
    painter.set_color(color);
    painter.set_line_width(1);
    painter.draw_rect(box.x, box.y, saturating_sub(box.width, 1), saturating_sub(box.height, 1));
}

int inner_width(const Rect& card) {
    return std::max(card.width, 20) - 20;
}

int draw_card(Painter& painter, const PanelPalette& palette, const Rect& card, std::string_view title,
              std::string_view subtitle) {
    fill_box(painter, card, palette.surface);
    stroke_box(painter, card, palette.border);
    fill_box(painter, {card.x, card.y, 4, card.height}, palette.accent);
    const int text_width = saturating_sub(card.width, 24);
    draw_text_clipped(painter, card.x + 14, card.y + 22, title, palette.text, text_width);
    draw_text_clipped(painter, card.x + 14, card.y + 40, subtitle, palette.text_muted, text_width);
    return card.y + 58;
}

void draw_list_row(Painter& painter, const PanelPalette& palette, const Rect& card, int baseline, std::string_view text,
                   Rgb color, bool highlighted) {
    const int band_width = inner_width(card);
    if (highlighted) {
        fill_box(painter, {card.x + 10, baseline - 13, band_width, 20}, palette.selection);
    }
    draw_text_clipped(painter, card.x + 16, baseline, text, color, band_width - 12);
}

int draw_tag(Painter& painter, int x, int baseline, std::string_view text, Rgb background, Rgb text_color) {
    const int width = saturating_add(estimated_text_width(text), 16);
    fill_box(painter, {x, baseline - 13, width, 19}, background);
    draw_text(painter, x + 8, baseline, text, text_color);
    return width;
}

void draw_progress_bar(Painter& painter, int x, int y, int width, double fraction, Rgb track, Rgb fill) {
    const int filled = saturate_cast<int>(clamp_to(fraction, 0.0, 1.0) * width);
    fill_box(painter, {x, y, width, kProgressBarHeight}, track);
    fill_box(painter, {x, y, filled, kProgressBarHeight}, fill);
}

}  // namespace kestro
