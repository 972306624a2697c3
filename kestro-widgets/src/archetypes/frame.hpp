// The panel and the raised face on which the basic archetypes draw.
#pragma once

#include "kestro/paint/faces.hpp"
#include "kestro/widget/widget_base.hpp"

namespace kestro {

/// What lies behind the widget being painted.
Rgb backdrop_or_background(const Palette& palette);

void draw_panel(Painter& painter, const Style& style, const Rect& box);

/// A face in the style's fill with an accent border, `inset` pixels inside the box. It hides what was there.
void draw_accent_ring(Painter& painter, const Palette& palette, const Style& style, const Rect& box, int inset);

/// The raised face of a button or a check, in its present state.
void paint_widget_face(Painter& painter, const Style& style, const WidgetBase& base);
void paint_widget_caption(Painter& painter, const Style& style, const WidgetBase& base, Rgb disabled_text_color);

/// The face and its caption.
void paint_widget_frame(Painter& painter, const Style& style, const WidgetBase& base, Rgb disabled_text_color);

/// A shadowed bar with round ends that lies on a widget's surface.
void draw_raised_bar(Painter& painter, const Palette& palette, const Rect& bar, Rgb color);

/// That share of the style's line height, rounded half away from zero; `fallback` when its font is not loaded.
int line_share(const Style& style, double share, int fallback);

}  // namespace kestro
