// Keyboard focus over an accessibility tree.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kestro/base/callback.hpp"
#include "kestro/gui/accessibility/node.hpp"

namespace kestro::accessibility {

struct RoleKeys {
    Role role;
    std::vector<std::string_view> keys;  ///< X key-symbol names
};

/// The keys that each interactive role handles.
extern const std::array<RoleKeys, 12> ROLE_KEYS;

struct KeyOutcome {
    enum class Kind {
        Moved,      ///< focus went to the node
        Activated,  ///< the node was activated
        Key,        ///< the caller applies `key` to the node
    };

    Kind kind = Kind::Moved;
    std::string id;
    std::string key;

    bool operator==(const KeyOutcome&) const = default;
};

/// The operations that move focus return the focused id, or nothing when they changed nothing.
class FocusManager {
public:
    explicit FocusManager(A11yNode tree) : root(std::move(tree)) {}

    /// May be changed at any time; that never clears the focus.
    A11yNode root;

    /// Each gets a copy of the node. While one runs it is not called again, and it cannot be replaced.
    Callback<void(const A11yNode&)> on_focus;
    Callback<void(const A11yNode&)> on_activate;

    const std::optional<std::string>& focused() const { return focused_; }
    /// Null when nothing is focused or the id is not in the tree.
    const A11yNode* focused_node() const;
    /// Every id that was focused, oldest first.
    const std::vector<std::string>& history() const { return history_; }
    /// Absent before the first change of focus.
    std::optional<bool> focus_by_pointer() const { return focus_by_pointer_; }
    /// Whether to draw the focus ring: the last change came from the keyboard.
    bool focus_visible() const { return focus_by_pointer_ == false; }

    std::vector<std::string> focus_order() const;

    /// Takes any id, even one that is not in the tree.
    std::string set_focus(std::string id, bool by_pointer);
    /// Takes only a focusable node that is neither disabled nor hidden.
    std::optional<std::string> try_focus(std::string id, bool by_pointer);
    std::optional<std::string> focus(std::string id) { return try_focus(std::move(id), true); }

    /// Wraps around. From outside the order it goes to the last node when `delta` is negative, else to the first.
    std::optional<std::string> move_focus(int delta);
    std::optional<std::string> focus_next() { return move_focus(1); }
    std::optional<std::string> focus_prev() { return move_focus(-1); }
    std::optional<std::string> focus_first();
    std::optional<std::string> focus_last();

    /// Nothing when the key is not handled. While the focused node is disabled or hidden, only Tab is.
    std::optional<KeyOutcome> handle_key(std::string_view key, bool shift);

private:
    std::vector<std::string> history_;
    std::optional<std::string> focused_;
    std::optional<bool> focus_by_pointer_;
};

}  // namespace kestro::accessibility
