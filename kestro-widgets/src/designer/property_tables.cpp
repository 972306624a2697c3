/*
 * Holds the property lists of the designer classes as compile-time data. Small helpers build one
 * PropDescriptor per kind, an array per widget collects them, and kClasses maps class names to
 * arrays. class_properties searches that map and hands out a view of the array, which
 * find_property in turn searches by property name. Defaults are stored as text whatever the kind.
 * Nothing is allocated or changed at run time, so the views stay valid for the whole program.
 */
#include <algorithm>

#include "kestro/designer/properties.hpp"

#include "designer/enumerations.hpp"

namespace kestro::designer {
namespace {

// Leaves min and max at the struct's own defaults, as flag, color and choice do too; integer and
// real are the helpers that set a range. The default text may be left out and is then empty, which
// the other helpers don't allow.
constexpr PropDescriptor text(std::string_view name, std::string_view default_value = "") {
    return {.name = name, .default_value = default_value, .kind = PropKind::Text};
}

// Give the default as exactly "true" or "false": parse_prop_value compares with "true", so "True"
// or "1" would read as false.
constexpr PropDescriptor flag(std::string_view name, std::string_view default_value) {
    return {.name = name, .default_value = default_value, .kind = PropKind::Bool};
}

constexpr PropDescriptor color(std::string_view name, std::string_view default_value) {
    return {.name = name, .default_value = default_value, .kind = PropKind::Color};
}

// The limits are doubles even for whole numbers because both numeric kinds share the same two
// fields; the largest limit used here, 1,000,000, is exact in a double. min and max come first
// because designated initializers must follow the order in which the struct declares its fields.
constexpr PropDescriptor integer(std::string_view name, double min, double max, std::string_view default_value) {
    return {.min = min, .max = max, .name = name, .default_value = default_value, .kind = PropKind::Int};
}

// Differs from integer in the kind alone, which makes parse_prop_value use parse_f64, so "0.5"
// keeps its fraction.
constexpr PropDescriptor real(std::string_view name, double min, double max, std::string_view default_value) {
    return {.min = min, .max = max, .name = name, .default_value = default_value, .kind = PropKind::Float};
}

// Takes name, labels and values from one Enumeration so that they can't drift apart within a
// descriptor. values_name is the key that enum_choices expects. The default is a number written as
// text, not a label: parse_prop_value reads "3" as 3 and turns text that parse_int can't read into
// 0.
constexpr PropDescriptor choice(std::string_view name, const Enumeration& among, std::string_view default_value) {
    return {
        .name = name,
        .default_value = default_value,
        .values_name = among.name,
        .choices = among.labels,
        .choice_values = among.values(),
        .kind = PropKind::Choice,
    };
}

constexpr std::string_view kCheckAlignmentLabels[]{"Left", "Right"};
// Uses its own labels but keeps the name and symbols of the orientation enumeration. Looking up
// this descriptor's values_name therefore searches for the orientation entry, while the descriptor
// itself shows "Left" and "Right". The labels go with the symbols by position, so their order
// matters.
constexpr Enumeration kCheckAlignment{kOrientationValues.name, kCheckAlignmentLabels, kOrientationSymbols};

// clang-format off
constexpr PropDescriptor kText[]{
    text("text"),
    flag("editable", "true"),
    flag("cursor-visible", "true"),
    choice("wrap-mode", kWrapValues, "0"),
    integer("max-length", 0, 100'000, "0"),
    choice("scroll-bars", kScrollBarsValues, "0"),
    flag("want-tabs", "true"),
    flag("want-returns", "true"),
    flag("hide-selection", "false"),
    choice("alignment", kTextAlignValues, "0"),
};

// Same rows as kText except that scroll-bars starts at "3" instead of "0". The arrays are
// separate, so a property meant for both classes has to be added to each by hand.
constexpr PropDescriptor kMemo[]{
    text("text"),
    flag("editable", "true"),
    flag("cursor-visible", "true"),
    choice("wrap-mode", kWrapValues, "0"),
    integer("max-length", 0, 100'000, "0"),
    choice("scroll-bars", kScrollBarsValues, "3"),
    flag("want-tabs", "true"),
    flag("want-returns", "true"),
    flag("hide-selection", "false"),
    choice("alignment", kTextAlignValues, "0"),
};

constexpr PropDescriptor kPlot[]{
    text("title"),
    color("line-color", "rgb(220,0,0)"),
};

// Both alignments run from 0 to 1, so the default "0.5" is the midpoint. focus-control starts
// empty because text() gets no default.
constexpr PropDescriptor kLabel[]{
    text("label"),
    real("xalign", 0, 1, "0.5"),
    real("yalign", 0, 1, "0.5"),
    flag("selectable", "false"),
    flag("wrap", "false"),
    flag("transparent", "false"),
    flag("show-accel-char", "true"),
    text("focus-control"),
};

// width-chars has to allow -1 because that is its default; a lower limit of 0 would leave the
// default outside its own range.
constexpr PropDescriptor kEntry[]{
    text("text"),
    text("placeholder-text"),
    integer("max-length", 0, 100'000, "0"),
    integer("width-chars", -1, 1000, "-1"),
    flag("editable", "true"),
    flag("password", "false"),
    flag("show-password", "false"),
    choice("alignment", kTextAlignValues, "0"),
    choice("char-case", kCharCaseValues, "0"),
    flag("numbers-only", "false"),
    flag("hide-selection", "false"),
    flag("auto-select", "false"),
};

// Shared by Frame, Panel and GroupBox through kClasses, so a change here reaches all three.
constexpr PropDescriptor kFrame[]{
    text("label"),
    real("label-xalign", 0, 1, "0"),
    integer("inset", 0, 1000, "8"),
    integer("top-inset", 0, 1000, "14"),
    choice("shadow-type", kShadowValues, "3"),
};

// frequency has a lower limit of 1, so zero is out of range, unlike page-step, which may be 0.
// sel-start and sel-end both default to 0, which makes the default selection range empty.
constexpr PropDescriptor kScale[]{
    real("value", 0, 100, "0"),
    real("minimum", -1'000'000, 1'000'000, "0"),
    real("maximum", -1'000'000, 1'000'000, "100"),
    integer("digits", -1, 10, "1"),
    flag("draw-value", "true"),
    flag("inverted", "false"),
    real("page-step", 0, 1'000'000, "10"),
    choice("tick-marks", kTickMarksValues, "0"),
    integer("frequency", 1, 1'000'000, "10"),
    flag("show-sel-range", "false"),
    real("sel-start", -1'000'000, 1'000'000, "0"),
    real("sel-end", -1'000'000, 1'000'000, "0"),
};

constexpr PropDescriptor kImage[]{
    text("file"),
    integer("pixel-size", -1, 512, "-1"),
    flag("stretch", "false"),
    flag("proportional", "true"),
    flag("center", "true"),
    flag("transparent", "false"),
};

constexpr PropDescriptor kShape[]{
    choice("shape", kShapeValues, "0"),
    color("fill-color", "rgb(70,130,200)"),
    color("pen-color", "rgb(20,40,80)"),
    integer("pen-width", 1, 100, "2"),
};

// default and cancel are independent flags, and nothing in the table stops both from being true.
constexpr PropDescriptor kButton[]{
    text("label"),
    choice("relief", kReliefValues, "0"),
    flag("focus-on-click", "true"),
    flag("default", "false"),
    flag("cancel", "false"),
    choice("kind", kButtonKindValues, "0"),
    integer("modal-result", 0, 100, "0"),
    choice("layout", kButtonLayoutValues, "0"),
    text("glyph"),
};

// The default items pack three entries into one string with '|' between them, so the list remains
// a plain Text property. item-index defaults to -1, so its lower limit can't be raised to 0
// without changing the default too.
constexpr PropDescriptor kListbox[]{
    text("items", "Item 1|Item 2|Item 3"),
    choice("selection-mode", kSelModeValues, "1"),
    integer("item-index", -1, 100'000, "-1"),
    flag("sorted", "false"),
    integer("columns", 1, 100, "1"),
    integer("item-height", 0, 1000, "0"),
    flag("integral-height", "false"),
};

constexpr PropDescriptor kToolBar[]{
    text("items", "New|Open|Save"),
    choice("toolbar-style", kToolbarStyleValues, "2"),
    flag("show-captions", "true"),
    flag("flat", "false"),
    integer("button-width", 0, 1000, "0"),
    integer("button-height", 0, 1000, "0"),
};

constexpr PropDescriptor kMenuBar[]{
    text("menus", "File|Edit|Help"),
};

// active starts at 0, whereas item-index in the list and tree tables starts at -1, although both
// kinds of row allow -1.
constexpr PropDescriptor kCombobox[]{
    text("items", "Item 1|Item 2|Item 3"),
    integer("active", -1, 1000, "0"),
    text("text"),
    choice("style", kComboStyleValues, "0"),
    integer("drop-down-count", 1, 100, "8"),
    integer("drop-down-width", 0, 10000, "0"),
    flag("sorted", "false"),
    flag("read-only", "false"),
    integer("max-length", 0, 100'000, "0"),
    flag("auto-complete", "false"),
    choice("char-case", kCharCaseValues, "0"),
};

constexpr PropDescriptor kToplevel[]{
    text("title"),
    flag("resizable", "true"),
    choice("border-style", kBorderStyleValues, "0"),
    text("icon"),
    choice("position", kWindowPositionValues, "0"),
    choice("window-state", kWindowStateValues, "0"),
};

// Limits are constants and can't follow another property: page may be anything from 0 to 100, so
// 50 is in range even with the three default pages.
constexpr PropDescriptor kNotebook[]{
    text("pages", "Tab 1|Tab 2|Tab 3"),
    integer("page", 0, 100, "0"),
    integer("tab-height", 0, 1000, "26"),
    choice("tab-position", kTabPositionValues, "0"),
    integer("tab-width", 0, 1000, "0"),
};

// Shows the orientation enumeration with its own labels, while the alignment row of kCheckbutton
// relabels the same one.
constexpr PropDescriptor kSplitter[]{
    integer("position", 0, 10000, "100"),
    choice("orientation", kOrientationValues, "0"),
    integer("min-size", 0, 10000, "0"),
    choice("resize-style", kResizeStyleValues, "0"),
    flag("auto-snap", "false"),
};

// value is real but minimum, maximum and step are integers, so "2.5" keeps its fraction as a
// value, while the limits and the step have to be whole numbers.
constexpr PropDescriptor kSpinEdit[]{
    integer("minimum", -1'000'000, 1'000'000, "0"),
    integer("maximum", -1'000'000, 1'000'000, "100"),
    integer("step", 1, 1000, "1"),
    real("value", -1'000'000, 1'000'000, "0"),
    integer("digits", 0, 10, "0"),
    flag("numeric", "true"),
    flag("wrap", "false"),
    flag("editor-enabled", "true"),
};

// Close to kScale, with step and orientation added. minimum and maximum are integers here and real
// there, and digits stops at 0 where kScale allows -1.
constexpr PropDescriptor kTrackBar[]{
    integer("minimum", -1'000'000, 1'000'000, "0"),
    integer("maximum", -1'000'000, 1'000'000, "100"),
    integer("step", 1, 1000, "1"),
    real("value", 0, 100, "0"),
    integer("digits", 0, 10, "1"),
    flag("draw-value", "true"),
    flag("inverted", "false"),
    choice("orientation", kOrientationValues, "0"),
    real("page-step", 0, 1'000'000, "10"),
    choice("tick-marks", kTickMarksValues, "0"),
    integer("frequency", 1, 1'000'000, "10"),
    flag("show-sel-range", "false"),
    real("sel-start", -1'000'000, 1'000'000, "0"),
    real("sel-end", -1'000'000, 1'000'000, "0"),
};

constexpr PropDescriptor kColorBox[]{
    color("color", "rgb(53,132,228)"),
    choice("style", kColorStyleValues, "0"),
    color("default-color", "rgb(255,255,255)"),
    color("none-color", "rgb(0,0,0)"),
    flag("use-alpha", "false"),
    text("title"),
};

// The defaults show how lists are packed: '|' between column names, ';' between rows and ','
// between cells. "Row 1,Value 1;Row 2,Value 2" is two rows of two cells, matching the two columns
// in "Name|Value".
constexpr PropDescriptor kListView[]{
    text("columns", "Name|Value"),
    text("items", "Row 1,Value 1;Row 2,Value 2"),
    flag("headers-visible", "true"),
    integer("item-index", -1, 100'000, "-1"),
    integer("item-height", 0, 1000, "0"),
    choice("view-style", kViewStyleValues, "0"),
    flag("grid-lines", "false"),
    flag("row-select", "true"),
    flag("multi-select", "false"),
    choice("sort-type", kSortTypeValues, "0"),
};

// Items are written as paths, with '/' between levels and ';' between entries, so the default
// reads as Root with two children, followed by Other at the top level.
constexpr PropDescriptor kTreeView[]{
    text("items", "Root/Child 1;Root/Child 2;Other"),
    flag("headers-visible", "true"),
    integer("item-index", -1, 100'000, "-1"),
    integer("item-height", 0, 1000, "0"),
    integer("header-height", 0, 1000, "22"),
    flag("grid-lines", "false"),
    flag("row-select", "true"),
    flag("multi-select", "false"),
    choice("sort-type", kSortTypeValues, "0"),
    integer("indent", 0, 1000, "16"),
    flag("show-buttons", "true"),
    flag("show-lines", "true"),
    flag("show-root", "true"),
};

// The bounds are called lower and upper here but minimum and maximum in kScale and kTrackBar, so
// code that picks properties by name has to know both pairs.
constexpr PropDescriptor kScrollbar[]{
    real("value", 0, 100, "0"),
    real("lower", -1'000'000, 1'000'000, "0"),
    real("upper", -1'000'000, 1'000'000, "100"),
    real("step-increment", 0, 1'000'000, "1"),
    real("page-increment", 0, 1'000'000, "10"),
    real("page-size", 0, 1'000'000, "10"),
    flag("inverted", "false"),
    choice("orientation", kOrientationValues, "0"),
    real("large-change", 0, 1'000'000, "10"),
};

constexpr PropDescriptor kScrollBox[]{
    text("label"),
};

constexpr PropDescriptor kStatusBar[]{
    text("text"),
    text("panels"),
    flag("size-grip", "true"),
};

constexpr PropDescriptor kMenubutton[]{
    text("label"),
    choice("direction", kArrowValues, "1"),
};

// y-min and y-max default to 0 and 1, so the default span isn't zero even with auto-y turned off.
// max-candles starts at 1, which puts an empty count out of range.
constexpr PropDescriptor kStockChart[]{
    text("data-file"),
    color("up-color", "rgb(0,150,0)"),
    color("down-color", "rgb(200,30,30)"),
    integer("max-candles", 1, 5000, "120"),
    text("indicators"),
    choice("scale-mode", kScaleModeValues, "0"),
    text("compare-files"),
    text("drawings"),
    text("text"),
    color("grid-color", "rgb(225,225,225)"),
    integer("axis-width", 0, 1000, "56"),
    integer("axis-height", 0, 1000, "20"),
    real("view-first", 0, 100'000, "0"),
    real("view-count", 0, 100'000, "0"),
    flag("auto-y", "true"),
    real("y-min", -1'000'000, 1'000'000, "0"),
    real("y-max", -1'000'000, 1'000'000, "1"),
};

// The upper limits of fixed-cols and fixed-rows equal the largest columns and rows values, not the
// current ones. With the default 4 columns, 10 fixed columns are still within the range of 0 to
// 26.
constexpr PropDescriptor kStringGrid[]{
    integer("rows", 1, 50, "5"),
    integer("columns", 1, 26, "4"),
    flag("headers-visible", "true"),
    integer("fixed-cols", 0, 26, "0"),
    integer("fixed-rows", 0, 50, "0"),
    integer("default-col-width", 1, 1000, "84"),
    integer("default-row-height", 1, 1000, "20"),
    integer("grid-line-width", 0, 100, "1"),
};

constexpr PropDescriptor kCheckbutton[]{
    text("label"),
    flag("active", "false"),
    flag("inconsistent", "false"),
    flag("allow-grayed", "false"),
    choice("alignment", kCheckAlignment, "0"),
    text("value-checked"),
    text("value-unchecked"),
};

constexpr PropDescriptor kRadiobutton[]{
    text("label"),
    flag("active", "false"),
    integer("group", 0, 100'000, "0"),
};

// Has the rows of kStringGrid without headers-visible; as a separate array, it doesn't pick up
// changes made there.
constexpr PropDescriptor kSpreadsheet[]{
    integer("rows", 1, 50, "5"),
    integer("columns", 1, 26, "4"),
    integer("fixed-cols", 0, 26, "0"),
    integer("fixed-rows", 0, 50, "0"),
    integer("default-col-width", 1, 1000, "84"),
    integer("default-row-height", 1, 1000, "20"),
    integer("grid-line-width", 0, 100, "1"),
};

// Two scales stand side by side and the table doesn't tie them together: fraction runs from 0 to
// 1, while the default position 45 lies 45 percent of the way between the default minimum 0 and
// maximum 100.
constexpr PropDescriptor kProgressBar[]{
    real("fraction", 0, 1, "0"),
    real("position", -1'000'000, 1'000'000, "45"),
    real("minimum", -1'000'000, 1'000'000, "0"),
    real("maximum", -1'000'000, 1'000'000, "100"),
    real("step", 0, 1'000'000, "1"),
    flag("show-text", "false"),
    text("text"),
    flag("pulsing", "false"),
    flag("inverted", "false"),
    color("bar-color", "rgb(52,101,164)"),
    color("trough-color", "rgb(225,225,225)"),
};

constexpr PropDescriptor kToggleButton[]{
    text("text"),
    flag("active", "false"),
    integer("group-index", 0, 100'000, "0"),
    flag("allow-all-up", "false"),
    flag("flat", "false"),
    text("glyph"),
};

// checked-items is separate from items and starts empty, so the three default entries come with
// none named as checked.
constexpr PropDescriptor kCheckListBox[]{
    text("items", "Item 1|Item 2|Item 3"),
    text("checked-items"),
    integer("item-index", -1, 100'000, "-1"),
    integer("item-height", 0, 1000, "0"),
    flag("sorted", "false"),
};

constexpr PropDescriptor kDateTimePicker[]{
    text("date"),
    flag("show-heading", "true"),
    flag("show-day-names", "true"),
    flag("show-week-numbers", "false"),
    color("grid-color", "rgb(205,205,205)"),
    color("selected-fill-color", "rgb(52,101,164)"),
    color("selected-text-color", "rgb(255,255,255)"),
    color("today-color", "rgb(200,50,50)"),
    color("dim-text-color", "rgb(110,110,110)"),
    color("weekends-color", "rgb(170,60,60)"),
    color("disabled-color", "rgb(150,150,150)"),
};

// Pairs a class name with a view of its properties. The span owns nothing and relies on the arrays
// above having static storage.
struct DesignerClass {
    std::string_view name;
    std::span<const PropDescriptor> properties;
};

// Names must be unique, since the search stops at the first match, and they are compared exactly,
// case included. The rows run from shorter names to longer ones, but the linear search doesn't
// depend on any order.
constexpr DesignerClass kClasses[]{
    {"Text", kText},
    {"Memo", kMemo},
    {"Plot", kPlot},
    {"Label", kLabel},
    {"Entry", kEntry},
    {"Frame", kFrame},
    {"Scale", kScale},
    {"Panel", kFrame},
    {"Image", kImage},
    {"Shape", kShape},
    {"Button", kButton},
    {"Listbox", kListbox},
    {"ToolBar", kToolBar},
    {"MenuBar", kMenuBar},
    {"Combobox", kCombobox},
    {"Toplevel", kToplevel},
    {"GroupBox", kFrame},
    {"Notebook", kNotebook},
    {"Splitter", kSplitter},
    {"SpinEdit", kSpinEdit},
    {"TrackBar", kTrackBar},
    {"ColorBox", kColorBox},
    {"ListView", kListView},
    {"TreeView", kTreeView},
    {"Scrollbar", kScrollbar},
    {"ScrollBox", kScrollBox},
    {"StatusBar", kStatusBar},
    {"Menubutton", kMenubutton},
    {"StockChart", kStockChart},
    {"StringGrid", kStringGrid},
    {"Checkbutton", kCheckbutton},
    {"Radiobutton", kRadiobutton},
    {"Spreadsheet", kSpreadsheet},
    {"ProgressBar", kProgressBar},
    {"ToggleButton", kToggleButton},
    {"CheckListBox", kCheckListBox},
    {"DateTimePicker", kDateTimePicker},
};
// clang-format on

}  // namespace

std::span<const PropDescriptor> class_properties(std::string_view class_name) {
    const auto* found = std::ranges::find(kClasses, class_name, &DesignerClass::name);
    // An unknown name gives an empty span, so callers can loop over the result without a check,
    // but they can't tell an unknown class from one without properties.
    return found == std::end(kClasses) ? std::span<const PropDescriptor>() : found->properties;
}

}  // namespace kestro::designer
