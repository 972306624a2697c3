// Drawing and describing a pilot kind. Each call builds the module's state anew from the properties.
#pragma once

#include "kestro/gallery/properties.hpp"
#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro {

/// False, with nothing drawn, for a name that is no pilot's.
bool draw_pilot(std::string_view class_name, const RawProps& props, Painter& painter, const PanelPalette& palette,
                const Rect& bounds);

/// The module's own demonstration page.
bool draw_pilot_default(std::string_view class_name, Painter& painter, const PanelPalette& palette, const Rect& bounds);

/// One line of key=value pairs that tells what `draw_pilot` would show.
std::optional<std::string> pilot_summary(std::string_view class_name, const RawProps& props);

}  // namespace kestro
