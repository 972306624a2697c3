/*
 * Turns toasts into accessibility nodes, so that notifications can be announced and reached like
 * other widgets. Each toast becomes a live region with its buttons as children, and a whole stack
 * becomes one group.
 */
#include "kestro/gui/accessibility/toast_nodes.hpp"

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/numbers.hpp"

namespace kestro::accessibility {
namespace {

A11yNode button(std::string id, std::string name, std::string action) {
    A11yNode node(std::move(id), std::move(name), Role::Button);
    node.actions = {std::move(action)};
    return node;
}

// Ids build on one another: prefix "toasts" and toast 7 give "toasts-7", with "toasts-7-dismiss"
// for its button. Prefixes must differ between groups in one tree for the ids to stay unique.
A11yNode toast_node(const toasts::Toast& toast, std::string_view prefix) {
    // Only errors are assertive and may interrupt speech; other kinds wait politely.
    const bool urgent = toast.kind == toasts::ToastKind::Error;
    A11yNode node(fmt::format("{}-{}", prefix, toast.id), toast.message, urgent ? Role::Alert : Role::Status);
    node.live = urgent ? LiveRegion::Assertive : LiveRegion::Polite;
    node.description = ascii_lower(toasts::kind_name(toast.kind));
    // A toast without a timeout stays until dismissed, so no time is mentioned.
    if (toast.timeout) {
        node.description += fmt::format(", dismisses in {} seconds", round_to<std::int64_t>(*toast.timeout));
    }
    // Added before the dismiss button, so the action comes first in tree order and hence in the
    // focus order.
    if (toast.action_label) {
        node.children.push_back(button(node.id + "-action", *toast.action_label, "activate"));
    }
    node.children.push_back(button(node.id + "-dismiss", "Dismiss", "dismiss"));
    return node;
}

}  // namespace

std::vector<A11yNode> toast_a11y_nodes(std::span<const toasts::Toast> visible, std::string_view prefix) {
    std::vector<A11yNode> nodes;
    for (const toasts::Toast& toast : visible) {
        nodes.push_back(toast_node(toast, prefix));
    }
    return nodes;
}

// The id of the group doubles as the prefix for its toasts.
A11yNode notifications_a11y_node(const toasts::ToastStack& stack, std::string_view id) {
    return A11yNode(std::string(id), "Notifications", Role::Group).with_children(toast_a11y_nodes(stack.visible(), id));
}

}  // namespace kestro::accessibility
