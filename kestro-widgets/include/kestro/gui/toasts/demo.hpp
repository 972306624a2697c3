// The demonstration page of undo and toasts.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"

namespace kestro::toasts {

/// Two undoable edits and two toasts, 1.5 seconds after they were pushed.
void undo_toast_page(Painter& painter, const PanelPalette& palette, const Rect& bounds);

}  // namespace kestro::toasts
