/*
 * Maps designer class names to the signals they offer, and signal kind names to SignalKind values.
 * Each signal row holds two names, a caption and a kind; kClasses ties class names to arrays of
 * such rows, and signals_for returns a view of the matching array. The data is constant, so the
 * views stay valid for the whole program.
 */
#include "kestro/designer/signals.hpp"

#include <algorithm>

namespace kestro::designer {
namespace {

using enum SignalKind;

// Order matters: parse_signal_kind casts a name's position to SignalKind, so this list has to
// follow the enumerators from 0. "Draw" is at index 6 and becomes the kind with value 6; swapping
// two names would silently swap their kinds.
constexpr std::string_view kKindNames[]{"Simple",      "SwitchPage", "RowActivated", "RowSelected",  "BufferChanged",
                                        "DeleteEvent", "Draw",       "ItemClicked",  "ItemActivate", "CellChanged"};

// clang-format off
constexpr SignalInfo kText[]{
    {"changed", "on_changed", "Text changed", BufferChanged},
};
constexpr SignalInfo kEntry[]{
    {"changed", "on_changed", "Text changed", Simple},
    {"activate", "on_activate", "Enter pressed (activate)", Simple},
};
constexpr SignalInfo kScale[]{
    {"value-changed", "on_value_changed", "Value changed", Simple},
};
constexpr SignalInfo kButton[]{
    {"clicked", "on_clicked", "Clicked", Simple},
};
constexpr SignalInfo kCanvas[]{
    {"draw", "on_draw", "Draw (redraw)", Draw},
};
// Same row as kCanvas, except that the last field is set to 1 instead of being left at its
// default, so the two arrays can't be merged.
constexpr SignalInfo kPlot[]{
    {"draw", "on_draw", "Draw (redraw)", Draw, 1},
};
constexpr SignalInfo kListbox[]{
    {"row-selected", "on_row_selected", "Row selected", RowSelected},
};
constexpr SignalInfo kToolBar[]{
    {"clicked", "on_clicked", "Tool button clicked", ItemClicked},
};
constexpr SignalInfo kMenuBar[]{
    {"activate", "on_activate", "Menu item activated", ItemActivate},
};
constexpr SignalInfo kCombobox[]{
    {"changed", "on_changed", "Selection changed", Simple},
};
constexpr SignalInfo kToplevel[]{
    {"delete-event", "on_delete_event", "Window close (delete-event)", DeleteEvent},
};
constexpr SignalInfo kNotebook[]{
    {"switch-page", "on_switch_page", "Page switched", SwitchPage},
};
constexpr SignalInfo kColorBox[]{
    {"color-set", "on_color_set", "Colour chosen", Simple},
};
constexpr SignalInfo kListView[]{
    {"row-activated", "on_row_activated", "Row activated (double-click)", RowActivated},
    {"cursor-changed", "on_cursor_changed", "Cursor moved", Simple},
};
constexpr SignalInfo kCheckbutton[]{
    {"toggled", "on_toggled", "Toggled", Simple},
};
// The one row where the second name isn't "on_" plus the signal name with underscores: "changed"
// goes with "on_cell_changed". The second name therefore can't be derived from the first.
constexpr SignalInfo kSpreadsheet[]{
    {"changed", "on_cell_changed", "Cell text changed", CellChanged},
};
constexpr SignalInfo kDateTimePicker[]{
    {"day-selected", "on_day_selected", "Day selected", Simple},
    {"month-changed", "on_month_changed", "Month changed", Simple},
};

// The property tables define a different struct of this name in the same outer namespace; the
// unnamed namespaces keep the two apart.
struct DesignerClass {
    std::string_view name;
    std::span<const SignalInfo> signals;
};

// Several classes share an array, so editing kScale also changes SpinEdit, TrackBar and Scrollbar.
// A class without signals, such as Label, needs no row, because signals_for returns an empty span
// for it.
constexpr DesignerClass kClasses[]{
    {"Text", kText},
    {"Memo", kText},
    {"Entry", kEntry},
    {"Scale", kScale},
    {"SpinEdit", kScale},
    {"TrackBar", kScale},
    {"Scrollbar", kScale},
    {"Button", kButton},
    {"Menubutton", kButton},
    {"Canvas", kCanvas},
    {"Plot", kPlot},
    {"Shape", kPlot},
    {"StockChart", kPlot},
    {"Listbox", kListbox},
    {"CheckListBox", kListbox},
    {"ToolBar", kToolBar},
    {"MenuBar", kMenuBar},
    {"Combobox", kCombobox},
    {"Toplevel", kToplevel},
    {"Notebook", kNotebook},
    {"ColorBox", kColorBox},
    {"ListView", kListView},
    {"TreeView", kListView},
    {"StringGrid", kListView},
    {"Checkbutton", kCheckbutton},
    {"Radiobutton", kCheckbutton},
    {"ToggleButton", kCheckbutton},
    {"Spreadsheet", kSpreadsheet},
    {"DateTimePicker", kDateTimePicker},
};
// clang-format on

}  // namespace

std::span<const SignalInfo> signals_for(std::string_view class_name) {
    const auto* found = std::ranges::find(kClasses, class_name, &DesignerClass::name);
    return found == std::end(kClasses) ? std::span<const SignalInfo>() : found->signals;
}

SignalKind parse_signal_kind(std::string_view name) {
    const auto* found = std::ranges::find(kKindNames, name);
    // An unlisted name is caught before the cast, which would otherwise turn the end position into
    // a kind.
    return found == std::end(kKindNames) ? Unknown : static_cast<SignalKind>(found - std::begin(kKindNames));
}

}  // namespace kestro::designer
