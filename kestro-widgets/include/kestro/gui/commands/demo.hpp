// Sample commands and the demonstration page of the command palette.
#pragma once

#include "kestro/gui/commands/command_registry.hpp"
#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::commands {

/// Save File, Undo, a disabled Redo and Command Palette.
CommandRegistry default_commands();

void command_palette_page(Painter& painter, const PanelPalette& palette, const Rect& rect);

}  // namespace kestro::commands
