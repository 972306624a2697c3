// The table editor's demonstration: a small inventory.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/table_edit/table_model.hpp"

namespace kestro::table_edit {

/// Twelve rows, with a column of every type. Like the next, it is saved and has no history.
TableModel inventory_table();
TableModel inventory_table_with_rows(std::size_t count);

void table_edit_page(Painter& painter, const PanelPalette& palette, const Rect& page);

}  // namespace kestro::table_edit
