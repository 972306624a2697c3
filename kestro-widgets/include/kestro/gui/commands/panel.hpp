// Drawing the command palette.
#pragma once

#include <string_view>

#include "kestro/gui/commands/command_palette.hpp"
#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::commands {

/// A card with the query box and, while the palette is open, as many of the first results as fit.
void draw_command_palette(Painter& painter, const PanelPalette& colors, const Rect& rect, std::string_view title,
                          std::string_view subtitle, std::string_view placeholder, const CommandPalette& palette);

}  // namespace kestro::commands
