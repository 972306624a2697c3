#include "kestro/gui/tray/tray_item.hpp"

#include <fmt/core.h>

namespace kestro::tray {
namespace {

TrayMenuItem* find_in(std::vector<TrayMenuItem>& items, std::string_view id) {
    for (TrayMenuItem& item : items) {
        if (TrayMenuItem* found = item.find(id)) {
            return found;
        }
    }
    return nullptr;
}

MenuLayoutNode menu_layout_node(const TrayMenuItem& item, std::uint32_t& counter) {
    MenuLayoutNode node{.id = counter++, .label = item.label, .enabled = item.enabled};
    if (item.kind == MenuItemKind::Separator) {
        node.item_type = "separator";
    }
    if (item.kind == MenuItemKind::Check || item.kind == MenuItemKind::Radio) {
        node.toggle_type = item.kind == MenuItemKind::Check ? "check" : "radio";
        node.toggle_state = item.checked ? 1 : 0;
    }
    if (!item.icon.empty()) {
        node.icon_name = item.icon;
    }
    for (const TrayMenuItem& child : item.children) {
        node.children_display = "submenu";
        node.children.push_back(menu_layout_node(child, counter));
    }
    return node;
}

}  // namespace

TrayMenuItem* TrayMenuItem::find(std::string_view key) {
    return id == key ? this : find_in(children, key);
}

std::string TrayItem::set_badge(std::uint64_t count, const std::optional<std::string>& text) {
    unread = count;
    badge = text.value_or(count == 0 ? "" : count < 100 ? std::to_string(count) : "99+");
    if (count > 0 && status == TrayStatus::Passive) {
        status = TrayStatus::Active;
    }
    return badge;
}

std::string TrayItem::tooltip_text() const {
    const std::string& base = tooltip.empty() ? title : tooltip;
    return unread > 0 ? fmt::format("{} -- {} unread", base, unread) : base;
}

std::vector<std::pair<std::string, std::string>> TrayItem::properties(const std::string& menu_path) const {
    constexpr const char* kStatusNames[] = {"Passive", "Active", "NeedsAttention"};
    return {
        {"Category", "ApplicationStatus"},
        {"Id", id},
        {"Title", title},
        {"Status", kStatusNames[std::to_underlying(status)]},
        {"IconName", icon_name},
        {"ItemIsMenu", "false"},
        {"Menu", menu_path},
        {"ToolTip", fmt::format("({}, [], {}, {})", icon_name, title, tooltip_text())},
    };
}

std::optional<std::string> TrayItem::activate(int button) {
    if (button != 1 && button != 3) {
        return std::nullopt;
    }
    return last_activation = button == 1 ? "primary" : "secondary";
}

TrayMenuItem* TrayItem::find_menu_item(std::string_view item_id) {
    return find_in(menu, item_id);
}

std::optional<std::string> TrayItem::activate_menu_item(std::string_view item_id) {
    TrayMenuItem* item = find_menu_item(item_id);
    if (!item || !item->enabled || item->kind == MenuItemKind::Separator || item->kind == MenuItemKind::Submenu) {
        return std::nullopt;
    }
    if (item->kind == MenuItemKind::Check) {
        item->checked = !item->checked;
    } else if (item->kind == MenuItemKind::Radio) {
        select_radio(menu, item_id, item->radio_group);
    }
    return item->id;
}

MenuLayoutNode TrayItem::menu_layout() const {
    MenuLayoutNode root;
    for (std::uint32_t counter = 1; const TrayMenuItem& item : menu) {
        root.children.push_back(menu_layout_node(item, counter));
    }
    return root;
}

void select_radio(std::vector<TrayMenuItem>& items, std::string_view id, const std::optional<std::string>& group) {
    for (TrayMenuItem& item : items) {
        if (item.kind == MenuItemKind::Radio && item.radio_group == group) {
            item.checked = item.id == id;
        }
        select_radio(item.children, id, group);
    }
}

}  // namespace kestro::tray
