// The docking demonstration.
#pragma once

#include "kestro/gui/docking/layout.hpp"
#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::docking {

/// An editor's window: nine panels in four groups.
DockLayout demo_dock_layout();

void docking_page(Painter& painter, const PanelPalette& palette, const Rect& bounds);

}  // namespace kestro::docking
