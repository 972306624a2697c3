// A tray host drawn as a shell bar, above its notifications, their history and its menu.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/tray/tray_host.hpp"

namespace kestro::tray {

void draw_shell_bar(Painter& painter, const PanelPalette& palette, const Rect& card, std::string_view title,
                    std::string_view subtitle, const TrayHost& host, bool menu_open);

}  // namespace kestro::tray
