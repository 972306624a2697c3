// The tab strip demonstration.
#pragma once

#include <cstddef>

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/tabs/tab_bar.hpp"

namespace kestro::tabs {

/// A strip of at most 30 sample files, some pinned and some dirty.
TabBar demo_tab_titles(std::size_t count, bool scroll_mode);

void tabs_page(Painter& painter, const PanelPalette& palette, const Rect& page);

}  // namespace kestro::tabs
