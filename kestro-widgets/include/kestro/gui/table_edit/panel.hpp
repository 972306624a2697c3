// Drawing a table, from its first row on, with its cursor, errors and unsaved cells.
#pragma once

#include "kestro/gui/page_kit/page_kit.hpp"
#include "kestro/gui/table_edit/edit_session.hpp"

namespace kestro::table_edit {

/// With an editor it also shows the open cell and, where there is room, the status.
void draw_table_edit(Painter& painter, const PanelPalette& palette, const Rect& card, std::string_view title,
                     std::string_view subtitle, const TableModel& table, const EditSession* editor = nullptr);

}  // namespace kestro::table_edit
