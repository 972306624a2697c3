// The demonstration page of data binding.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::binding {

void data_binding_page(Painter& painter, const PanelPalette& palette, const Rect& rect);

}  // namespace kestro::binding
