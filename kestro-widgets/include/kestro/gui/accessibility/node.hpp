// A user interface as assistive technology sees it: a tree of plain records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestro::accessibility {

enum class Role : std::uint8_t {
    Window,
    Group,
    Label,
    Button,
    Checkbox,
    Radio,
    Switch,
    Entry,
    Searchbox,
    Combobox,
    Listbox,
    Option,
    List,
    ListItem,
    Tree,
    TreeItem,
    TabList,
    Tab,
    Slider,
    ProgressBar,
    Status,
    Alert,
    Link,
    Menu,
    MenuItem,
    Toolbar,
    Separator,
    Image,
};

/// In lower case: "menuitem".
std::string_view role_name(Role role);
std::optional<Role> parse_role(std::string_view name);

/// Such a role is focusable by default and needs an accessible name.
bool is_interactive(Role role);

enum class A11yState : std::uint8_t {
    Focused,
    Selected,
    Checked,
    Mixed,
    Disabled,
    Expanded,
    Collapsed,
    Pressed,
    Readonly,
    Required,
    Invalid,
    Busy,
    Hidden,
};

std::string_view state_name(A11yState state);

enum class LiveRegion : std::uint8_t { Off, Polite, Assertive };

struct A11yNode {
    A11yNode(std::string node_id, std::string node_name, Role node_role);

    std::string id;  ///< expected to be unique in its tree
    std::string name;
    Role role;
    bool focusable;
    LiveRegion live = LiveRegion::Off;
    std::string description;
    std::optional<double> value;
    std::optional<double> min;
    std::optional<double> max;
    std::string value_text;  ///< the value as it should be spoken
    std::vector<A11yState> states;
    std::vector<A11yNode> children;
    std::vector<std::string> actions;
    std::optional<std::string> labelled_by;  ///< another node's id
    std::optional<int> tab_index;            ///< 1 and up come first in the focus order; -1 is left out of it

    [[nodiscard]] A11yNode with_value(double current, double lowest, double highest, std::string text) &&;
    /// Adds those that the node does not carry yet.
    [[nodiscard]] A11yNode with_states(const std::vector<A11yState>& added) &&;
    [[nodiscard]] A11yNode with_children(std::vector<A11yNode> nodes) &&;

    bool has_state(A11yState state) const;

    /// This node and all below it, each parent before its children.
    std::vector<const A11yNode*> walk() const;

    /// The first of the walk with that id; null when there is none.
    const A11yNode* find(std::string_view wanted_id) const;

    /// What a screen reader would say: "Rounded corners, checkbox, checked".
    std::string describe() const;
};

}  // namespace kestro::accessibility
