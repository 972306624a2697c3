/*
 * Tracks which node of an accessibility tree holds the focus and turns key presses into moves,
 * activations or keys for the focused widget. The focus is stored as an id and looked up again at
 * each use, so the tree may change between calls, and an id that has gone simply yields no node.
 * The focus order is likewise worked out afresh for each move. Successful moves end in set_focus,
 * which updates the state before it calls on_focus. Results are secured before a callback runs, as
 * it may change the tree.
 */
#include "kestro/gui/accessibility/focus.hpp"

#include <algorithm>

#include "kestro/base/numbers.hpp"
#include "kestro/base/scope_guard.hpp"
#include "kestro/base/sort.hpp"
#include "kestro/base/utf8.hpp"

namespace kestro::accessibility {

// The named keys each role responds to. A role without a row responds to none, and a listed key
// that doesn't activate the role is handed on as a plain key.
const std::array<RoleKeys, 12> ROLE_KEYS{
    RoleKeys{Role::Button, {"Return", "KP_Enter", "space"}},
    RoleKeys{Role::Checkbox, {"space"}},
    RoleKeys{Role::Radio, {"space", "Up", "Down", "Left", "Right"}},
    RoleKeys{Role::Switch, {"space", "Return", "KP_Enter"}},
    RoleKeys{Role::Entry, {"BackSpace", "Delete", "Left", "Right", "Home", "End"}},
    RoleKeys{
        Role::Searchbox,
        {"BackSpace", "Delete", "Escape", "Up", "Down", "Page_Up", "Page_Down", "Home", "End", "Return", "KP_Enter"}},
    RoleKeys{Role::Combobox, {"Up", "Down", "Return", "KP_Enter", "space", "Escape"}},
    RoleKeys{Role::Listbox, {"Up", "Down", "Page_Up", "Page_Down", "Home", "End", "Return", "KP_Enter"}},
    RoleKeys{Role::Tab, {"Left", "Right", "Home", "End", "Return", "space"}},
    RoleKeys{Role::Slider, {"Left", "Right", "Up", "Down", "Page_Up", "Page_Down", "Home", "End"}},
    RoleKeys{Role::Link, {"Return", "KP_Enter"}},
    RoleKeys{Role::MenuItem, {"Return", "KP_Enter", "space", "Escape"}},
};

namespace {

// Activation needs the role here, the key below and the key in the role's own row. Return on a
// checkbox therefore does nothing, because its row lists only space.
constexpr std::array kActivationRoles{Role::Button, Role::Checkbox, Role::Switch, Role::Link, Role::MenuItem};
constexpr std::array kActivationKeys{"space", "KP_Enter", "Return"};
// Roles that also accept typed characters, which can't be listed in the key table.
constexpr std::array kTextRoles{Role::Entry, Role::Searchbox, Role::Combobox};

bool contains(const auto& values, const auto& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool handles_key(Role role, std::string_view key) {
    const auto row = std::ranges::find(ROLE_KEYS, role, &RoleKeys::role);
    return row != ROLE_KEYS.end() && contains(row->keys, key);
}

bool is_available(const A11yNode& node) {
    return !node.has_state(A11yState::Disabled) && !node.has_state(A11yState::Hidden);
}

bool takes_focus(const A11yNode& node) {
    return node.focusable && is_available(node);
}

/// Nodes with a positive tab index come first.
std::pair<bool, int> tab_rank(const A11yNode& node) {
    // A missing, zero or negative index counts as 0 and ranks as {true, 0}, behind all positive
    // ones since false sorts before true. Indices 2, none and 1 come out as 1, 2, none.
    const int index = std::max(node.tab_index.value_or(0), 0);
    return {index == 0, index};
}

// The callback may change the tree, so it is shown a copy.
void notify(Callback<void(const A11yNode&)>& slot, const A11yNode* node) {
    if (slot && node != nullptr) {
        const auto callback = slot;
        // The slot is empty during the call, so a focus change made by the callback doesn't call
        // it again without end. The local copy keeps the callable alive meanwhile.
        const ScopedValue emptied(slot, {});
        callback(A11yNode(*node));
    }
}

}  // namespace

const A11yNode* FocusManager::focused_node() const {
    return focused_ ? root.find(*focused_) : nullptr;
}

// Nodes of equal rank stay in tree order, which is why the sort must be stable. An index of -1
// takes a node out of this order, yet try_focus can still reach it.
std::vector<std::string> FocusManager::focus_order() const {
    std::vector<const A11yNode*> nodes = root.walk();
    std::erase_if(nodes, [](const A11yNode* node) { return !takes_focus(*node) || node->tab_index == -1; });
    safe_stable_sort(nodes, [](const A11yNode* a, const A11yNode* b) { return tab_rank(*a) < tab_rank(*b); });
    std::vector<std::string> order;
    order.reserve(nodes.size());
    for (const A11yNode* node : nodes) {
        order.push_back(node->id);
    }
    return order;
}

// Doesn't check that the node exists or takes focus; callers do that. It returns its own id, not
// focused_, because the callback may already have moved the focus on. Each call adds to the
// history, repeats included.
std::string FocusManager::set_focus(std::string id, bool by_pointer) {
    focused_ = id;
    focus_by_pointer_ = by_pointer;
    history_.push_back(id);
    notify(on_focus, focused_node());
    return id;
}

std::optional<std::string> FocusManager::try_focus(std::string id, bool by_pointer) {
    const A11yNode* node = root.find(id);
    if (node == nullptr || !takes_focus(*node)) {
        return std::nullopt;
    }
    return set_focus(std::move(id), by_pointer);
}

std::optional<std::string> FocusManager::move_focus(int delta) {
    const std::vector<std::string> order = focus_order();
    // An empty focused_ equals no id, so having no focus and having one that left the order both
    // end up below, starting from the first or last node.
    const auto current = std::find(order.begin(), order.end(), focused_);
    if (current == order.end()) {
        return delta < 0 ? focus_last() : focus_first();
    }
    // Wraps at both ends: with four nodes, -1 from position 0 gives 3 and +1 from position 3 gives
    // 0. The order can't be empty here, since the current id was found in it.
    const std::ptrdiff_t target = floor_mod(current - order.begin() + delta, std::ssize(order));
    return set_focus(order[static_cast<std::size_t>(target)], /*by_pointer=*/false);
}

std::optional<std::string> FocusManager::focus_first() {
    const std::vector<std::string> order = focus_order();
    return order.empty() ? std::nullopt : std::optional(set_focus(order.front(), /*by_pointer=*/false));
}

std::optional<std::string> FocusManager::focus_last() {
    const std::vector<std::string> order = focus_order();
    return order.empty() ? std::nullopt : std::optional(set_focus(order.back(), /*by_pointer=*/false));
}

std::optional<KeyOutcome> FocusManager::handle_key(std::string_view key, bool shift) {
    // Handled before the focused node is looked up, so that Tab can bring focus into a tree that
    // has none.
    if (key == "Tab" || key == "ISO_Left_Tab") {
        // X11 reports Shift+Tab as ISO_Left_Tab, so that key goes backwards whatever the shift
        // flag says.
        const auto id = key == "Tab" && !shift ? focus_next() : focus_prev();
        return id ? std::optional(KeyOutcome{KeyOutcome::Kind::Moved, *id}) : std::nullopt;
    }
    const A11yNode* node = focused_node();
    // The focused node may have been disabled or hidden since it got the focus.
    if (node == nullptr || !is_available(*node)) {
        return std::nullopt;
    }
    const bool listed = handles_key(node->role, key);
    if (listed && contains(kActivationRoles, node->role) && contains(kActivationKeys, key)) {
        // Built before the callback, which may change the tree and leave node dangling.
        KeyOutcome outcome{KeyOutcome::Kind::Activated, node->id};
        notify(on_activate, node);
        return outcome;
    }
    // Length is counted in characters, not bytes, so an accented letter still counts as typed
    // text.
    if (listed || (contains(kTextRoles, node->role) && count_chars(key) == 1)) {
        return KeyOutcome{KeyOutcome::Kind::Key, node->id, std::string(key)};
    }
    return std::nullopt;
}

}  // namespace kestro::accessibility
