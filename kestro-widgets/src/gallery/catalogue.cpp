/*
 * Serves two fixed catalogues: pilot widgets with their editable properties, and capabilities that
 * the host wires up itself. The single-row lookups go through find_row, which returns a pointer
 * into static tables or null, so there is nothing to free and found rows stay valid for normal
 * program use. improvement_numbers joins the two catalogues by merging their numbers into one
 * sorted list.
 */
#include "kestro/gallery/catalogue.hpp"

#include <algorithm>

namespace kestro {
namespace {

using enum PilotPropKind;

// Copied into each property array below as its last row, so one edit here changes the flag for all
// pilot widgets.
constexpr PilotProp kDemoData{"demo-data", "true", "DemoData", Bool};

constexpr PilotProp kSearchFilterListProps[] = {
    {"title", "Search", "Title", Text},
    {"placeholder", "Type to filter...", "Placeholder", Text},
    {"query", "", "Query", Text},
    {"items", "", "Items", Text},
    kDemoData,
};
// The trailing pair is the allowed range, for instance 1 to 6 around the default 2.4. Text and
// Bool rows leave it out and take the struct's own defaults.
constexpr PilotProp kVirtualListProps[] = {
    {"title", "Virtual list", "Title", Text},
    {"row-count", "1000", "RowCount", Integer, 0, 1'000'000},
    {"row-height-factor", "2.4", "RowHeightFactor", Number, 1, 6},
    {"query", "", "Query", Text},
    {"items", "", "Items", Text},
    kDemoData,
};
constexpr PilotProp kCommandPaletteProps[] = {
    {"placeholder", "Type a command...", "Placeholder", Text},
    {"query", "", "Query", Text},
    {"open", "true", "Open", Bool},
    {"items", "", "Items", Text},
    kDemoData,
};
// default-timeout is a Number, so fractions fit, and 0 is in range; max-visible is a whole number
// that can't go below 1.
constexpr PilotProp kToastStackProps[] = {
    {"max-visible", "3", "MaxVisible", Integer, 1, 10},
    {"default-timeout", "5", "DefaultTimeout", Number, 0, 3600},
    {"message", "", "Message", Text},
    kDemoData,
};
// Enum rows give their choices as one string, with '|' between them when there are several. The 0,
// 0 before it just fills the two limit fields, since positional initialization can't skip them to
// reach the choices.
constexpr PilotProp kDockHostProps[] = {
    {"layout", "0", "Layout", Enum, 0, 0, "IDE"},
    kDemoData,
};
constexpr PilotProp kTabBarProps[] = {
    {"tab-count", "12", "TabCount", Integer, 0, 200},
    {"items", "", "Items", Text},
    kDemoData,
};
constexpr PilotProp kValidatedFormProps[] = {
    {"submit-label", "Submit", "SubmitLabel", Text},
    kDemoData,
};
constexpr PilotProp kInteractiveChartProps[] = {
    {"points", "120", "Points", Integer, 10, 5000},
    kDemoData,
};
constexpr PilotProp kResponsivePanelProps[] = {
    {"scenario", "0", "Scenario", Enum, 0, 0, "Wide|Medium|Narrow"},
    kDemoData,
};
// zoom starts at 0.1 rather than 0, so a value within range can't scale the page to nothing.
// kImagePreviewProps repeats the same limits of 0.1 to 8, and the two have to be changed
// separately.
constexpr PilotProp kPrintPreviewPanelProps[] = {
    {"page-size", "0", "PageSize", Enum, 0, 0, "A4|Letter"},
    {"orientation", "0", "Orientation", Enum, 0, 0, "Portrait|Landscape"},
    {"page", "0", "Page", Integer, 0, 10'000},
    {"zoom", "1", "Zoom", Number, 0.1, 8},
    kDemoData,
};
constexpr PilotProp kTrayPanelProps[] = {
    {"scenario", "0", "Scenario", Enum, 0, 0, "Default|Menu|Critical|DoNotDisturb|Coalesced|History"},
    kDemoData,
};
// The lower limit of 1 for max-workers keeps a pool without workers out of range.
constexpr PilotProp kAsyncTaskPanelProps[] = {
    {"scenario", "0", "Scenario", Enum, 0, 0, "Default|Mixed|Failed|Cancelled"},
    {"max-workers", "3", "MaxWorkers", Integer, 1, 64},
    kDemoData,
};
constexpr PilotProp kTableEditPanelProps[] = {
    {"scenario", "0", "Scenario", Enum, 0, 0, "Default|Editing|Error"},
    kDemoData,
};
constexpr PilotProp kThumbnailGridProps[] = {
    {"thumb-size", "128", "ThumbSize", Integer, 64, 320},
    kDemoData,
};
constexpr PilotProp kImagePreviewProps[] = {
    {"zoom", "1", "Zoom", Number, 0.1, 8},
    kDemoData,
};
constexpr PilotProp kVideoPlayerProps[] = {
    {"volume", "0.8", "Volume", Number, 0, 1},
    kDemoData,
};

// clang-format off
constexpr PilotKind kKinds[] = {
    {{"XSearchFilterList", 563, 1, "Search & filter", "search_filter", 360, 420,
      "Token-AND search box + highlighted result list"}, "SearchFilterList", kSearchFilterListProps},
    {{"XVirtualList", 564, 5, "Virtualized list", "virtual_list", 480, 360,
      "Windowed list over 100k rows, filter + scrollbar"}, "VirtualList", kVirtualListProps},
    {{"XCommandPalette", 565, 8, "Command palette", "command_palette", 520, 360,
      "Fuzzy command search, recents, disabled reasons"}, "CommandPalette", kCommandPaletteProps},
    {{"XToastStack", 566, 9, "Toast overlay", "undo_toast", 420, 220,
      "Stacked toast cards with actions"}, "ToastStack", kToastStackProps},
    {{"XDockHost", 567, 13, "Docking", "docking", 640, 400,
      "Split/tab/float dock tree with collapse"}, "DockHost", kDockHostProps},
    {{"XTabBar", 568, 14, "Tabs", "tabs", 640, 360,
      "Pinned/dirty/MRU tab bar with overflow"}, "TabBar", kTabBarProps},
    {{"XValidatedForm", 569, 15, "Validation form", "validation", 560, 420,
      "Rules form, async check, suggestion popup"}, "ValidatedForm", kValidatedFormProps},
    {{"XInteractiveChart", 570, 16, "Chart interactions", "chart_interactions", 640, 400,
      "Crosshair/brush/legend/annotations chart"}, "InteractiveChart", kInteractiveChartProps},
    {{"XResponsivePanel", 571, 20, "Responsive panel", "responsive", 640, 400,
      "Breakpoint variants, stack/flow/grid layout"}, "ResponsivePanel", kResponsivePanelProps},
    {{"XPrintPreviewPanel", 572, 21, "Print preview", "printing", 560, 460,
      "Paginator, PDF 1.4 export, page preview"}, "PrintPreviewPanel", kPrintPreviewPanelProps},
    {{"XTrayPanel", 573, 22, "Tray panel", "tray", 560, 400,
      "Notification centre, tray menu, toast fallback"}, "TrayPanel", kTrayPanelProps},
    {{"XAsyncTaskPanel", 574, 23, "Async task panel", "async_tasks", 560, 400,
      "Bounded pool, progress, cooperative cancel, retry"}, "AsyncTaskPanel", kAsyncTaskPanelProps},
    {{"XTableEditPanel", 575, 24, "Inline table editing", "table_edit", 640, 420,
      "Typed grid, editor session, paste, dirty, undo"}, "TableEditPanel", kTableEditPanelProps},
    {{"XThumbnailGrid", 576, 25, "Thumbnail grid", "media", 560, 420,
      "Slider-resizable virtualized thumbnails, lazy LRU cache"}, "ThumbnailGridPanel", kThumbnailGridProps},
    {{"XImagePreview", 577, 26, "Image preview", "media", 480, 360,
      "Contain-fit preview, zoom 0.1-8x, metadata"}, "ImagePreviewPanel", kImagePreviewProps},
    {{"XVideoPlayer", 578, 27, "Video player", "media", 560, 380,
      "Play/seek/volume, probed backend, honest fallback"}, "VideoPlayerPanel", kVideoPlayerProps},
};
// clang-format on

/// Null when no row has that key.
template <typename Row, typename Key, typename Field>
const Row* find_row(std::span<const Row> rows, const Key& key, Field field) {
    // Compares the key with the chosen member of each row and stops at the first hit, so a
    // duplicate key would hide the later row. Row is deduced from a std::span, and an array isn't
    // converted during deduction, which is why a caller passes pilot_kinds() and not kKinds.
    const auto row = std::ranges::find(rows, key, field);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

// Searches this kind's own rows. A name such as "scenario" occurs in several kinds with different
// choices, so a property has to be looked up through its kind.
const PilotProp* PilotKind::find_prop(std::string_view name) const {
    return find_row(props, name, &PilotProp::name);
}

// Rows come in table order. The inner braces of a row fill its PilotEntry part, and a second name
// and the properties follow. That second name isn't always the first one without its X:
// XThumbnailGrid goes with ThumbnailGridPanel.
std::span<const PilotKind> pilot_kinds() {
    return kKinds;
}

// The table is a function-local static, initialized once on the first call even if several threads
// call together. It has to be static, because a span over an ordinary local array would dangle
// after return. Its leading numbers fill the gaps left by the third column of the pilot rows:
// together they cover 1 to 27 once each, so a new row in either table needs a number used in
// neither.
std::span<const HostCapability> host_capabilities() {
    // clang-format off
    static const HostCapability capabilities[] = {
        {2, "undo", "Undo/redo", "undo_toast", {"UndoStack", "Command", "CompositeCommand"},
         "Host owns the command closures and calls undo()/redo(); the toast stack (rank 9) is the placeable half."},
        {3, "clipboard", "Rich clipboard", "clipboard", {"ClipboardService", "ClipboardPayload", "MemoryClipboard"},
         "Host wires copy/paste; X11 selection is the hard part, Wayland unverified."},
        {4, "dragdrop", "Drag-and-drop", "drag_drop", {"DragController", "DragRegistry", "DragSource", "DropTarget"},
         "In-process model; XDND protocol work remains."},
        {6, "hidpi", "HiDPI", "hidpi", {"ScaleModel", "resolve_scale", "gdk_scale_factor"},
         "Scale policy for the host window, not a widget; Gdk scale is integer-only."},
        {7, "a11y", "Accessibility", "accessibility", {"A11yNode", "FocusManager", "MotionPrefs", "audit"},
         "Node tree + focus model for the host; no AT-SPI bridge or screen-reader verification yet."},
        {10, "shortcuts", "Shortcut registry", "shortcuts", {"ShortcutRegistry", "parse_chord", "chord_from_event"},
         "Host registers bindings and forwards key events; no OS-global hotkeys."},
        {11, "binding", "Data binding", "data_binding", {"Observable", "ObservableList", "Computed", "batch"},
         "Explicit-dependency observables; host binds widget props, single-threaded."},
        {12, "animations", "Animations", "animations", {"Animator", "Timeline", "Tween"},
         "Host tick drives the animator; no property-path animation."},
        {17, "i18n", "i18n/RTL", "i18n", {"Translator", "MessageCatalog", "Locale"},
         "Catalog lookup + formatting; no glyph shaping/bidi."},
        {18, "touch", "Touch/gestures", "touch", {"GestureRecognizer", "MomentumScroller", "audit_targets"},
         "Host forwards pointer events; no real touch hardware or XInput2 reader verified."},
        {19, "session", "Session persistence", "session", {"SessionStore", "SessionState", "SessionSaver"},
         "Host captures/applies window+tab+dock state; scrubbing is not encryption."},
    };
    // clang-format on
    return capabilities;
}

// Takes an exact name, case included, and gives null for an unknown one. find_pilot_entry relies
// on this search too.
const PilotKind* find_pilot_kind(std::string_view class_name) {
    return find_row(pilot_kinds(), class_name, &PilotKind::class_name);
}

const PilotEntry* find_pilot_entry(std::string_view class_name) {
    // The PilotKind pointer converts to its PilotEntry base, and a null result stays null through
    // that conversion.
    return find_pilot_kind(class_name);
}

// Covers the host capabilities alone: 2 finds the undo row, while 9, which that row's note gives
// as the rank of the toast stack, gives null.
const HostCapability* host_capability_for(std::uint32_t improvement_number) {
    return find_row(host_capabilities(), improvement_number, &HostCapability::improvement_number);
}

// Returns the names in table order. The vector is new on each call, but its views refer to text in
// the static table, so they outlive the vector.
std::vector<std::string_view> pilot_class_names() {
    std::vector<std::string_view> names;
    for (const PilotKind& kind : kKinds) {
        names.push_back(kind.class_name);
    }
    return names;
}

std::vector<std::uint32_t> improvement_numbers() {
    std::vector<std::uint32_t> numbers;
    for (const PilotKind& kind : kKinds) {
        numbers.push_back(kind.improvement_number);
    }
    for (const HostCapability& capability : host_capabilities()) {
        numbers.push_back(capability.improvement_number);
    }
    // The loops append all kinds first and all capabilities after them, so the combined list is
    // out of order until this sort. Duplicates would be kept, which lets a caller notice a number
    // used twice.
    std::ranges::sort(numbers);
    return numbers;
}

}  // namespace kestro
