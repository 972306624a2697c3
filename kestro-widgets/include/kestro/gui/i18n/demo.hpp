// The demonstration page of localisation.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::i18n {

void i18n_page(Painter& painter, const PanelPalette& palette, const Rect& rect);

}  // namespace kestro::i18n
