// An application's icon in the status area, with its badge and its menu. It registers with no desktop service.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestro::tray {

enum class TrayStatus : std::uint8_t { Passive, Active, NeedsAttention };
enum class MenuItemKind : std::uint8_t { Normal, Check, Radio, Separator, Submenu };

struct TrayMenuItem {
    std::string id;
    std::string label;
    MenuItemKind kind = MenuItemKind::Normal;
    std::string icon;
    std::vector<TrayMenuItem> children;
    std::optional<std::string> radio_group;  ///< radio items of one group, or of none, exclude each other
    bool enabled = true;
    bool checked = false;

    /// Itself or the first descendant with that id; null when there is none.
    TrayMenuItem* find(std::string_view key);
};

/// The menu in the form in which the desktop's menu protocol has it.
struct MenuLayoutNode {
    std::uint32_t id = 0;  ///< 0 for the root; the items are numbered depth first
    std::string label;
    std::vector<MenuLayoutNode> children;
    std::optional<std::string> item_type;
    std::optional<std::string> toggle_type;
    std::optional<int> toggle_state;
    std::optional<std::string> icon_name;
    std::optional<std::string> children_display;
    bool enabled = true;
    bool visible = true;
};

struct TrayItem {
    std::string id = "veltrano";
    std::string title = "Veltrano";
    std::string icon_name = "dialog-information";
    std::string tooltip;  ///< empty for the title
    std::vector<TrayMenuItem> menu;
    std::string badge;
    std::optional<std::string> last_activation;
    std::uint64_t unread = 0;
    TrayStatus status = TrayStatus::Active;

    /// Returns the badge: the text when one is given, else the count up to "99+". A count wakes a passive item.
    std::string set_badge(std::uint64_t count, const std::optional<std::string>& text = {});
    std::string tooltip_text() const;
    /// Those of a StatusNotifierItem.
    std::vector<std::pair<std::string, std::string>> properties(const std::string& menu_path) const;
    /// "primary" for button 1 and "secondary" for button 3.
    std::optional<std::string> activate(int button);

    TrayMenuItem* find_menu_item(std::string_view item_id);
    /// Returns the id, or nothing when the item is missing, disabled, a separator or a submenu.
    std::optional<std::string> activate_menu_item(std::string_view item_id);
    MenuLayoutNode menu_layout() const;
};

/// Checks that radio item and no other of its group, at any depth.
void select_radio(std::vector<TrayMenuItem>& items, std::string_view id, const std::optional<std::string>& group);

}  // namespace kestro::tray
