// Toasts as live regions of an accessibility tree.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "kestro/gui/accessibility/node.hpp"
#include "kestro/gui/toasts/toast_stack.hpp"

namespace kestro::accessibility {

/// One node "<prefix>-<toast id>" for each toast, with its buttons as children. An error is an assertive alert, any
/// other toast a polite status.
std::vector<A11yNode> toast_a11y_nodes(std::span<const toasts::Toast> visible, std::string_view prefix);

/// The group "Notifications" of the stack's visible toasts, whose ids begin with the group's.
A11yNode notifications_a11y_node(const toasts::ToastStack& stack, std::string_view id);

}  // namespace kestro::accessibility
