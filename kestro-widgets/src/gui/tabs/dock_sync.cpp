/*
 * Carries tabs between a docking group and a TabBar, matching panels and tabs by id. A bar can be
 * built from a group, brought up to date from it, or written back to it. Updating leaves the
 * pinned and dirty marks of the tabs that stay.
 */
#include <algorithm>
#include <utility>

#include "kestro/gui/docking/tree.hpp"
#include "kestro/gui/tabs/tab_bar.hpp"

namespace kestro::tabs {
namespace {

Tab tab_for(const docking::PanelSpec& panel) {
    Tab tab = Tab(panel.id, panel.title).with_body(panel.body).with_badge(panel.badge);
    tab.closable = panel.closable;
    return tab;
}

}  // namespace

TabBar TabBar::from_group(const docking::TabGroup& group, const std::vector<std::string>& dirty_ids,
                          const std::vector<std::string>& pinned_ids, bool scroll_mode) {
    std::vector<Tab> tabs;
    for (const docking::PanelSpec& panel : group.panels) {
        Tab& tab = tabs.emplace_back(tab_for(panel));
        tab.dirty = std::ranges::count(dirty_ids, tab.id) > 0;
        tab.pinned = std::ranges::count(pinned_ids, tab.id) > 0;
    }
    return from_tabs(std::move(tabs), group.active, scroll_mode);
}

std::string TabBar::sync_from_group(const docking::TabGroup& group) {
    // ids() returns a copy, so tabs can be removed inside the loop. remove does not ask
    // close_guard or look at closable.
    for (const std::string& id : ids()) {
        if (!group.panel(id)) {
            remove(id);
        }
    }
    for (const docking::PanelSpec& panel : group.panels) {
        if (const auto index = index_of(panel.id)) {
            Tab& tab = tabs_[*index];
            tab.title = panel.title;
            tab.body = panel.body;
            tab.badge = panel.badge;
        } else {
            insert(tab_for(panel), false);
        }
    }
    // Comes after the inserts, because the group's active panel may be one of the new tabs.
    if (get(group.active)) {
        set_active(group.active);
    }
    return emit("sync:tab-group");
}

// The group takes over the bar's tab order and loses panels that have no tab. If no tab has a
// panel, the group stays as it was.
bool TabBar::sync_to_group(docking::TabGroup& group) const {
    std::vector<docking::PanelSpec> kept;
    for (const Tab& tab : tabs_) {
        if (const docking::PanelSpec* panel = group.panel(tab.id)) {
            kept.push_back(*panel);
        }
    }
    if (kept.empty()) {
        return false;
    }
    // Compared before kept is moved from and the group is overwritten.
    const bool changed = kept != group.panels || active_ != group.active;
    group.panels = std::move(kept);
    group.active = active_ && group.panel(*active_) ? *active_ : group.active_panel().id;
    return changed;
}

}  // namespace kestro::tabs
