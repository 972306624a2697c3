// Drawing a toast stack.
#pragma once

#include <string_view>

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/toasts/toast_stack.hpp"

namespace kestro::toasts {

/// A card with a row for each visible toast; the queued ones are only counted.
void draw_toast_stack(Painter& painter, const PanelPalette& palette, const Rect& bounds, std::string_view title,
                      std::string_view subtitle, const ToastStack& stack);

}  // namespace kestro::toasts
