// The states of the feature modules that a pilot's properties describe. Items, where given, win over demo data.
#pragma once

#include <optional>
#include <string>

#include "kestro/gallery/properties.hpp"
#include "kestro/gui/commands/command_palette.hpp"
#include "kestro/gui/printing/preview.hpp"
#include "kestro/gui/search/search_filter.hpp"
#include "kestro/gui/table_edit/edit_session.hpp"
#include "kestro/gui/tabs/tab_bar.hpp"
#include "kestro/gui/toasts/toast_stack.hpp"
#include "kestro/gui/validation/validated_form.hpp"
#include "kestro/gui/virtual_list/virtual_list.hpp"

namespace kestro {

struct SearchFilterState {
    std::string title;
    std::string placeholder;
    search::SearchFilterList list;
};

struct VirtualListState {
    std::string title;
    double row_height = 0.0;  ///< pixels
    virtual_list::VirtualList list;
};

struct CommandPaletteState {
    std::string placeholder;
    commands::CommandPalette palette;
};

struct ValidatedFormState {
    std::string submit_label;
    validation::ValidatedForm form;
};

struct TableEditPanel {
    std::string_view scenario;  ///< "default", "editing" or "error"
    table_edit::TableModel table;
    std::optional<table_edit::EditSession> session;
};

SearchFilterState search_filter_from_props(const PilotProps& props);
VirtualListState virtual_list_from_props(const PilotProps& props);
CommandPaletteState command_palette_from_props(const PilotProps& props);
toasts::ToastStack toast_stack_from_props(const PilotProps& props);
tabs::TabBar tab_bar_from_props(const PilotProps& props);
ValidatedFormState validated_form_from_props(const PilotProps& props);
TableEditPanel table_edit_from_props(const PilotProps& props);
printing::PrintPreviewPanel print_preview_from_props(const PilotProps& props);

}  // namespace kestro
