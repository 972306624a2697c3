// Placing one line of text. An empty text draws nothing, and neither does a style whose font is not loaded.
#pragma once

#include <string_view>

#include "kestro/paint/painter.hpp"
#include "kestro/style/style.hpp"

namespace kestro {

// In the style's font and text colour.
void draw_text_at(Painter& painter, const Style& style, int x, int baseline, std::string_view text);
void draw_text_left(Painter& painter, const Style& style, int x, int top, int bottom, std::string_view text);
void draw_text_centered(Painter& painter, const Style& style, int x0, int top, int x1, int bottom,
                        std::string_view text);

/// At 100 dots to the inch, rounded up.
int points_to_pixels(int pt);

/// In the interface font of that size; an estimate when there is none.
int text_width_pt(Painter& painter, std::string_view text, int pt, bool proportional);

// In the style's text colour and the interface font of that size, or the style's font when there is none.
void draw_text_pt(Painter& painter, const Style& style, int x, int baseline, std::string_view text, int pt,
                  bool proportional);
void draw_text_right_pt(Painter& painter, const Style& style, int right, int baseline, std::string_view text, int pt,
                        bool proportional);
void draw_text_centered_pt(Painter& painter, const Style& style, int x0, int top, int x1, int bottom,
                           std::string_view text, int pt, bool proportional);

/// In the current colour. The fixed font stays selected.
void draw_text_fixed(Painter& painter, int pixel_size, bool bold, int x, int baseline, std::string_view text);

}  // namespace kestro
