/*
 * Builds a sample TabBar from a fixed list of titles and paints it on a demo page. The page asks
 * for one tab per title and passes them through TabBar::from_tabs before drawing. The bar is built
 * anew on every call, so no scrolling or selection carries over to the next painting.
 */
#include "kestro/gui/tabs/demo.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "kestro/gui/tabs/panel.hpp"

namespace kestro::tabs {
namespace {

// clang-format off
constexpr const char* kTitles[] = {
    "main.py", "docking.py", "tabs.py", "theme.py", "options.py",
    "core.py", "canvas.py", "animations.py", "shortcuts.py", "command_palette.py",
    "data_binding.py", "virtual_list.py", "accessibility.py", "drag_drop.py", "clipboard.py",
    "undo_toast.py", "search_filter.py", "hidpi.py", "stock.py", "monitor.py",
    "instruments.py", "palette.py", "rounded.py", "indicators.py", "README.md",
    "RESEARCH.md", "test_tabs.py", "proof_tabs.py", "tabs_demo.py", "notes.txt",
};
// clang-format on

/// `number` counts from 1.
Tab sample_tab(std::size_t number, std::size_t count) {
    // Needs a number from 1 to the size of kTitles, since number - 1 is the index: 1 gives the id
    // tab-01 and main.py.
    Tab tab(fmt::format("tab-{:02}", number), kTitles[number - 1]);
    tab.pinned = number <= 2;
    tab.dirty = number == 3 || number == 6 || number == 12 || number == 18;
    tab.body = {
        fmt::format("{} - tab {} of {}", tab.title, number, count),
        "Ctrl+Tab walks MRU history; release Ctrl",
        "to commit. Drag to reorder, middle-click",
        "closes, right-click for close-others /",
        "close-right / pin. >> lists overflow.",
    };
    return tab;
}

}  // namespace

TabBar demo_tab_titles(std::size_t count, bool scroll_mode) {
    std::vector<Tab> tabs;
    for (std::size_t number = 1; number <= std::min(count, std::size(kTitles)); ++number) {
        tabs.push_back(sample_tab(number, count));
    }
    // Without a third tab there is no tab-03 to activate, and from_tabs falls back to the first
    // tab.
    const auto active_id = count >= 3 ? std::optional<std::string>("tab-03") : std::nullopt;
    return TabBar::from_tabs(std::move(tabs), active_id, scroll_mode);
}

void tabs_page(Painter& painter, const PanelPalette& palette, const Rect& page) {
    TabBar bar = demo_tab_titles(std::size(kTitles), false);
    draw_tab_bar(painter, palette, page, "14 Tabs", "pinned, dirty, MRU, overflow menu/scroll", bar);
}

}  // namespace kestro::tabs
