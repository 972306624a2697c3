// The pieces of the layout text, which `DockLayout::to_json` and `DockLayout::from_json` put together.
#pragma once

#include <string>
#include <string_view>

#include "kestro/base/result.hpp"
#include "kestro/gui/docking/tree.hpp"
#include "kestro/json/value.hpp"

namespace kestro::docking {

std::string dock_json_quote(std::string_view text);
std::string write_panel_json(const PanelSpec& panel);
std::string write_group_json(const TabGroup& group);
std::string write_float_json(const FloatingGroup& floating);
/// A node of either kind, with its subtree.
std::string write_split_json(const DockNode& node);

/// One value, nested at most 512 deep. NaN and the infinities are numbers, and a backslash before any character
/// but n, r, t and u gives that character.
[[nodiscard]] Result<Json> parse_dock_json(std::string_view text);

[[nodiscard]] Result<PanelSpec> panel_from_json(const Json& value);
[[nodiscard]] Result<DockNode> dock_node_from_json(const Json& value);

}  // namespace kestro::docking
