// The pieces that feature panels and pages are drawn from. Text is drawn in the painter's current font, placed
// by its baseline and measured at `kEstimatedCharWidth` pixels a character.
#pragma once

#include <string>
#include <string_view>

#include "kestro/base/rect.hpp"
#include "kestro/gui/page_kit/panel_palette.hpp"
#include "kestro/paint/painter.hpp"

namespace kestro {

int estimated_text_width(std::string_view text);

/// Cuts a text that is too wide, ending it in "..." where at least one character fits beside that.
std::string truncate_to_width(std::string_view text, int width);

void draw_text(Painter& painter, int x, int baseline, std::string_view text, Rgb color);
void draw_text_clipped(Painter& painter, int x, int baseline, std::string_view text, Rgb color, int width);

void fill_box(Painter& painter, const Rect& box, Rgb color);

/// A 1 px outline on the box's outermost pixels.
void stroke_box(Painter& painter, const Rect& box, Rgb color);

/// Between the card's side margins of 10 px; never negative.
int inner_width(const Rect& card);

/// Returns the y at which the card's content starts.
int draw_card(Painter& painter, const PanelPalette& palette, const Rect& card, std::string_view title,
              std::string_view subtitle);

/// One row across `card`, of which only x and width are used.
void draw_list_row(Painter& painter, const PanelPalette& palette, const Rect& card, int baseline, std::string_view text,
                   Rgb color, bool highlighted = false);

/// Returns the tag's width.
int draw_tag(Painter& painter, int x, int baseline, std::string_view text, Rgb background, Rgb text_color);

/// 8 px high.
void draw_progress_bar(Painter& painter, int x, int y, int width, double fraction, Rgb track, Rgb fill);

}  // namespace kestro
