/*
 * Models widgets as a tree of nodes that can be searched, walked and put into words. The tables of
 * role and state names are indexed by enumerator, so they must stay in the order of the enums. A
 * node owns its children by value, and walk and find return pointers into that tree, which stay
 * good only until it is changed or moved. The with_ methods work on temporaries and pass them on,
 * so a node can be built in one expression.
 */
#include "kestro/gui/accessibility/node.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"

namespace kestro::accessibility {
namespace {

struct RoleInfo {
    std::string_view name;
    // Whether a new node of this role starts out focusable.
    bool interactive;
};

// clang-format off
constexpr std::array kRoles{
    RoleInfo{"window", false},
    RoleInfo{"group", false},
    RoleInfo{"label", false},
    RoleInfo{"button", true},
    RoleInfo{"checkbox", true},
    RoleInfo{"radio", true},
    RoleInfo{"switch", true},
    RoleInfo{"entry", true},
    RoleInfo{"searchbox", true},
    RoleInfo{"combobox", true},
    RoleInfo{"listbox", true},
    RoleInfo{"option", false},
    RoleInfo{"list", false},
    RoleInfo{"listitem", false},
    RoleInfo{"tree", false},
    RoleInfo{"treeitem", false},
    RoleInfo{"tablist", false},
    RoleInfo{"tab", true},
    RoleInfo{"slider", true},
    RoleInfo{"progressbar", false},
    RoleInfo{"status", false},
    RoleInfo{"alert", false},
    RoleInfo{"link", true},
    RoleInfo{"menu", false},
    RoleInfo{"menuitem", true},
    RoleInfo{"toolbar", false},
    RoleInfo{"separator", false},
    RoleInfo{"image", false},
};
// clang-format on
static_assert(kRoles.size() == std::to_underlying(Role::Image) + 1);

constexpr std::array kStateNames{
    "focused", "selected", "checked",  "mixed",   "disabled", "expanded", "collapsed",
    "pressed", "readonly", "required", "invalid", "busy",     "hidden",
};
// Compares only the count, so names in the wrong order would still compile.
static_assert(kStateNames.size() == std::to_underlying(A11yState::Hidden) + 1);

/// In the order in which they are spoken.
constexpr std::array kSpokenStates{
    A11yState::Checked,  A11yState::Mixed,    A11yState::Selected, A11yState::Expanded, A11yState::Collapsed,
    A11yState::Disabled, A11yState::Readonly, A11yState::Required, A11yState::Invalid,
};

// Lists a parent before its children and siblings in their stored order. The focus order builds on
// this.
void collect(const A11yNode& node, std::vector<const A11yNode*>& nodes) {
    nodes.push_back(&node);
    for (const A11yNode& child : node.children) {
        collect(child, nodes);
    }
}

}  // namespace

std::string_view role_name(Role role) {
    // A value outside the table makes at() throw instead of reading past the end.
    return kRoles.at(std::to_underlying(role)).name;
}

// The reverse of role_name: the position in the table is the enumerator, so "group" at position 1
// becomes the role with value 1. The match is exact, including case.
std::optional<Role> parse_role(std::string_view name) {
    const auto found = std::ranges::find(kRoles, name, &RoleInfo::name);
    return found == kRoles.end() ? std::nullopt : std::optional(static_cast<Role>(found - kRoles.begin()));
}

bool is_interactive(Role role) {
    return kRoles.at(std::to_underlying(role)).interactive;
}

std::string_view state_name(A11yState state) {
    return kStateNames.at(std::to_underlying(state));
}

// The role only sets the starting value of focusable; changing role later leaves it as it was.
A11yNode::A11yNode(std::string node_id, std::string node_name, Role node_role)
    : id(std::move(node_id)), name(std::move(node_name)), role(node_role), focusable(is_interactive(node_role)) {}

// Callable only on a temporary or a moved node, because it moves the whole node into the result.
// Nothing checks that current lies between the bounds.
A11yNode A11yNode::with_value(double current, double lowest, double highest, std::string text) && {
    value = current;
    min = lowest;
    max = highest;
    value_text = std::move(text);
    return std::move(*this);
}

A11yNode A11yNode::with_states(const std::vector<A11yState>& added) && {
    for (const A11yState state : added) {
        // Tests against the growing list, so a state repeated within added is stored only once
        // too.
        if (!has_state(state)) {
            states.push_back(state);
        }
    }
    return std::move(*this);
}

// Replaces any children the node already had.
A11yNode A11yNode::with_children(std::vector<A11yNode> nodes) && {
    children = std::move(nodes);
    return std::move(*this);
}

bool A11yNode::has_state(A11yState state) const {
    return std::ranges::find(states, state) != states.end();
}

std::vector<const A11yNode*> A11yNode::walk() const {
    std::vector<const A11yNode*> nodes;
    collect(*this, nodes);
    return nodes;
}

// Looks at the node itself first and then depth first, so if an id occurs twice the first in walk
// order wins.
const A11yNode* A11yNode::find(std::string_view wanted_id) const {
    if (id == wanted_id) {
        return this;
    }
    for (const A11yNode& child : children) {
        if (const A11yNode* found = child.find(wanted_id)) {
            return found;
        }
    }
    return nullptr;
}

// Joins name, role, value, states and description with commas. A slider at 80 with the text "80%"
// reads "Panel opacity, slider, 80%"; the bare number is used only when there is no text.
std::string A11yNode::describe() const {
    std::vector<std::string> parts{name.empty() ? "(unnamed)" : name, std::string(role_name(role))};
    if (!value_text.empty()) {
        parts.push_back(value_text);
    } else if (value) {
        parts.push_back(format_shortest(*value));
    }
    // Goes by the spoken order, not the order in which states were added. Focused, pressed, busy
    // and hidden are not in that list and stay unspoken.
    for (const A11yState state : kSpokenStates) {
        if (has_state(state)) {
            parts.emplace_back(state_name(state));
        }
    }
    if (!description.empty()) {
        parts.push_back(description);
    }
    return join(parts, ", ");
}

}  // namespace kestro::accessibility
