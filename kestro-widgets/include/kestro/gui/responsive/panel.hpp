// The sample layout drawn as a scaled wireframe.
#pragma once

#include <string_view>

#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::responsive {

/// A name that `layout_scenario` does not know is misuse.
void paint_responsive_panel(Painter& painter, const PanelPalette& palette, const Rect& bounds,
                            std::string_view scenario);

}  // namespace kestro::responsive
