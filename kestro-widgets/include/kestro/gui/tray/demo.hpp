// Sample tray hosts, scripted scenarios and the demonstration page.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/tray/tray_host.hpp"

namespace kestro::tray {

/// With a tray item and its menu, but no notifications.
TrayHost demo_tray_menu();
/// The same after three deliveries.
TrayHost demo_notifications();

struct TrayScenario {
    TrayHost host;
    bool menu_open = false;
};

/// "default", "menu", "critical", "dnd", "coalesced" or "history"; nothing for any other name.
std::optional<TrayScenario> tray_scenario(std::string_view name);
std::string tray_scenario_line(std::string_view name, const TrayHost& host);

void tray_page(Painter& painter, const PanelPalette& palette, const Rect& page);

}  // namespace kestro::tray
