// A sample page layout, and the page that shows it at several widths.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/responsive/spec.hpp"

namespace kestro::responsive {

/// A header, a sidebar, a main area, three cards and a footer.
std::vector<LayoutItem> demo_layout_items();
LayoutVariants demo_layout_variants();

/// The sample at "wide" (1080 px), "medium" (820 px) or "narrow" (420 px); nothing for any other name.
std::optional<ResolvedLayout> layout_scenario(std::string_view name);

void responsive_page(Painter& painter, const PanelPalette& palette, const Rect& bounds);

}  // namespace kestro::responsive
