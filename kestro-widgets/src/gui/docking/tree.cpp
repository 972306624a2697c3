/*
 * Builds and searches the docking layout, a binary tree whose nodes hold either a tab group or an
 * owned split with two child nodes. Constructors store their arguments, have the rules check the
 * stored members and then draw an id. Measuring, group collection and searches start at a node and
 * recurse into the first child before the second.
 */
#include "kestro/gui/docking/tree.hpp"

#include <algorithm>
#include <utility>

#include "kestro/base/misuse.hpp"
#include "kestro/base/numbers.hpp"

#include "rules.hpp"

namespace kestro::docking {
namespace {

// Added once to the tallest panel minimum of a group, since its tabs share one header.
constexpr double kTabHeaderHeight = 30.0;
/// The most that a collapsed group asks for across its strip.
constexpr DockSize kCollapsedLimit{200.0, 120.0};

// A template, so that the const and the mutable collect_groups share one walk. Groups are appended
// in first-to-second order and the vector is not cleared.
template <typename Node, typename Group>
void append_groups(Node& node, std::vector<Group*>& groups) {
    if (auto* split = node.as_split()) {
        append_groups(split->first, groups);
        append_groups(split->second, groups);
    } else {
        groups.push_back(node.as_group());
    }
}

bool is_group(const DockNode& node, std::string_view group_id) {
    const TabGroup* group = node.as_group();
    return group && group->id == group_id;
}

}  // namespace

// The check reads the member, as the parameter has already been moved from.
PanelSpec::PanelSpec(std::string panel_id, std::string panel_title)
    : id(std::move(panel_id)), title(std::move(panel_title)) {
    enforce(check_panel_id(id));
}

PanelSpec PanelSpec::with_body(std::vector<std::string> lines) && {
    body = std::move(lines);
    return std::move(*this);
}

PanelSpec PanelSpec::with_badge(std::string text) && {
    badge = std::move(text);
    return std::move(*this);
}

PanelSpec PanelSpec::with_accent_role(std::string role) && {
    accent_role = std::move(role);
    return std::move(*this);
}

// The check comes before either field is written.
PanelSpec PanelSpec::min_size(double width, double height) && {
    enforce(check_panel_minimum(width, height));
    min_width = width;
    min_height = height;
    return std::move(*this);
}

// The check must come before front(), which needs at least one panel.
TabGroup::TabGroup(std::vector<PanelSpec> tabs) : panels(std::move(tabs)) {
    enforce(check_group_panels(panels));
    active = panels.front().id;
    id = next_dock_id('g');
}

// The pointer leads into `panels`, so it is void once that vector reallocates or loses the panel.
const PanelSpec* TabGroup::panel(std::string_view panel_id) const {
    const auto found = std::ranges::find(panels, panel_id, &PanelSpec::id);
    return found == panels.end() ? nullptr : &*found;
}

// Falls back to the first panel when `active` names none of the group.
const PanelSpec& TabGroup::active_panel() const {
    require(!panels.empty(), "a group without panels has no active panel");
    const PanelSpec* shown = panel(active);
    return shown ? *shown : panels.front();
}

std::vector<std::string> TabGroup::panel_ids() const {
    std::vector<std::string> ids;
    for (const PanelSpec& spec : panels) {
        ids.push_back(spec.id);
    }
    return ids;
}

// Takes the largest minimum in each direction, since tabs share one area. Panels of 100x80 and
// 150x60 give 150x80, and with the header 150x110. Collapsed along H, that becomes the strip's
// width by min(110, 120) = 110.
DockSize TabGroup::min_size() const {
    DockSize size;
    for (const PanelSpec& spec : panels) {
        size = {max_skip_nan(size.width, spec.min_width), max_skip_nan(size.height, spec.min_height)};
    }
    size.height += kTabHeaderHeight;
    // A collapsed group without an axis is measured as if it were open.
    if (!collapsed || !collapsed_axis) {
        return size;
    }
    if (*collapsed_axis == SplitOrientation::H) {
        return {kCollapsedStrip, std::min(size.height, kCollapsedLimit.height)};
    }
    return {std::min(size.width, kCollapsedLimit.width), kCollapsedStrip};
}

DockNode::DockNode(TabGroup group) : content_(std::move(group)) {}

// The split lives on the heap because it holds two DockNodes by value, and a node cannot contain
// itself.
DockNode::DockNode(DockSplit split) : content_(std::make_unique<DockSplit>(std::move(split))) {}

// Copies deeply: a unique_ptr cannot be copied, so a new split is made, whose children are copied
// in turn.
DockNode::DockNode(const DockNode& other)
    : content_(other.as_group() ? Content(*other.as_group())
                                : Content(std::make_unique<DockSplit>(*other.as_split()))) {}

DockNode::DockNode(DockNode&& other) noexcept = default;

// Taking the node by value serves both copy and move assignment. It also lets a node be replaced
// by its own child, which has moved into `other` before the old split is destroyed.
DockNode& DockNode::operator=(DockNode other) noexcept {
    content_ = std::move(other.content_);
    return *this;
}

// Defined where DockSplit is complete, as destroying the unique_ptr requires.
DockNode::~DockNode() = default;

const DockSplit* DockNode::as_split() const {
    const auto* split = std::get_if<std::unique_ptr<DockSplit>>(&content_);
    return split ? split->get() : nullptr;
}

// The cast is valid because the node itself is not const here.
DockSplit* DockNode::as_split() {
    return const_cast<DockSplit*>(std::as_const(*this).as_split());
}

DockSize DockNode::min_size() const {
    if (const DockSplit* split = as_split()) {
        return split_min_size(split->orientation, split->first.min_size(), split->second.min_size());
    }
    return as_group()->min_size();
}

void DockNode::collect_groups(std::vector<const TabGroup*>& groups) const {
    append_groups(*this, groups);
}

void DockNode::collect_groups(std::vector<TabGroup*>& groups) {
    append_groups(*this, groups);
}

DockSplit::DockSplit(SplitOrientation axis, DockNode first_child, DockNode second_child, double first_share)
    : first(std::move(first_child)), second(std::move(second_child)), ratio(first_share), orientation(axis) {
    enforce(check_ratio(ratio));
    id = next_dock_id('s');
}

FloatingGroup::FloatingGroup(TabGroup content, double left, double top, double box_width, double box_height)
    : group(std::move(content)), x(left), y(top), width(box_width), height(box_height) {
    enforce(check_float_size(width, height));
    id = next_dock_id('f');
}

const DockSplit* find_split(const DockNode& node, std::string_view split_id) {
    const DockSplit* split = node.as_split();
    // Covers both ends of the recursion: null for a group, the split itself for a hit.
    if (!split || split->id == split_id) {
        return split;
    }
    const DockSplit* found = find_split(split->first, split_id);
    return found ? found : find_split(split->second, split_id);
}

DockSplit* find_split(DockNode& node, std::string_view split_id) {
    return const_cast<DockSplit*>(find_split(std::as_const(node), split_id));
}

// Looks at direct children before descending, so the innermost split around the group answers. If
// an H split holds A and a V split of B and C, then B gives V. A group that is the root, or is not
// in the tree, gives nothing.
std::optional<SplitOrientation> parent_split_orientation(const DockNode& root, std::string_view group_id) {
    const DockSplit* split = root.as_split();
    if (!split) {
        return std::nullopt;
    }
    if (is_group(split->first, group_id) || is_group(split->second, group_id)) {
        return split->orientation;
    }
    const auto found = parent_split_orientation(split->first, group_id);
    return found ? found : parent_split_orientation(split->second, group_id);
}

}  // namespace kestro::docking
