#include "kestro/gui/docking/demo.hpp"

#include <utility>

#include "kestro/gui/docking/panel.hpp"

namespace kestro::docking {
namespace {

TabGroup explorer_group() {
    PanelSpec explorer = PanelSpec("explorer", "Explorer").min_size(150, 90);
    explorer.badge = "src";
    explorer.closable = false;
    explorer.body = {
        "veltrano/", "  kestro/",         "    docking.py", "    animations.py", "    core.py",
        "examples/", "  docking_demo.py", "tests/",         "  test_docking.py",
    };
    PanelSpec search = PanelSpec("search", "Search").min_size(150, 90);
    search.body = {
        "query: divider",
        "12 matches in 4 files",
        "docking.py: resize_divider",
        "docking.py: COLLAPSED_STRIP",
    };
    return TabGroup({explorer, search});
}

TabGroup editor_group() {
    PanelSpec script = PanelSpec("editor-main", "main.py").min_size(260, 160);
    script.badge = "editor";
    script.accent_role = "success";
    script.closable = false;
    script.body = {
        "from veltrano.kestro.docking import (", "    DockHost, ide_layout)",       "",
        "host = DockHost(layout=ide_layout())",  "# host forwards pointer events;", "# drag a divider, click a tab,",
        "# collapse a side panel, float one",    "# out and dock it back.",
    };
    PanelSpec library = PanelSpec("editor-dock", "docking.py").min_size(260, 160);
    library.badge = "editor";
    library.body = {
        "class DockLayout:",
        "    def layout(self, x, y, w, h):",
        "        # minimums win over ratios",
        "        ...",
        "",
        "    def resize_divider(self, ...):",
        "        # clamped by min sizes",
        "        ...",
    };
    return TabGroup({script, library});
}

TabGroup inspector_group() {
    PanelSpec inspector = PanelSpec("inspector", "Inspector").min_size(170, 90);
    inspector.badge = "props";
    inspector.accent_role = "warning";
    inspector.body = {
        "name     DockHost_001", "x        16", "y        64",     "width    948",
        "height   476",          "font     13", "theme    (host)",
    };
    PanelSpec properties = PanelSpec("properties", "Properties").min_size(170, 90);
    properties.body = {
        "closable      true",
        "collapsible   true",
        "min_width     170",
        "min_height    90",
    };
    return TabGroup({inspector, properties});
}

TabGroup terminal_group() {
    PanelSpec terminal = PanelSpec("terminal", "Terminal").min_size(140, 80);
    terminal.badge = "sh";
    terminal.accent_role = "success";
    terminal.body = {
        "$ python3 examples/docking_demo.py",
        "dock layout: 9 panels, 4 groups",
        "$ # drag the divider above me",
    };
    PanelSpec problems = PanelSpec("problems", "Problems").min_size(140, 80);
    problems.accent_role = "error";
    problems.body = {
        "0 errors, 0 warnings",
        "float is a placeholder, not a",
        "real OS window (pilot limit)",
    };
    PanelSpec output = PanelSpec("output", "Output").min_size(140, 80);
    output.body = {
        "layout JSON round-trips exactly",
        "collapse restores prior ratio",
    };
    return TabGroup({terminal, problems, output});
}

}  // namespace

DockLayout demo_dock_layout() {
    // One statement each, so that the ids are drawn in this order.
    TabGroup explorer = explorer_group();
    TabGroup editor = editor_group();
    TabGroup inspector = inspector_group();
    TabGroup terminal = terminal_group();
    DockSplit work_area(SplitOrientation::H, std::move(editor), std::move(inspector), 0.68);
    DockSplit upper(SplitOrientation::H, std::move(explorer), std::move(work_area), 0.21);
    return DockLayout(DockSplit(SplitOrientation::V, std::move(upper), std::move(terminal), 0.74));
}

void docking_page(Painter& painter, const PanelPalette& palette, const Rect& bounds) {
    DockLayout layout = demo_dock_layout();
    draw_dock_page(painter, palette, bounds, "13 Docking", "split tree, collapse, float placeholder", layout);
}

}  // namespace kestro::docking
