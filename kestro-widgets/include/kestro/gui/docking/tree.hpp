// What a dock layout is made of: panels, their tab groups, the splits between groups, and groups that float.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kestro/base/rect.hpp"

namespace kestro::docking {

/// The bar between the children of a split, in pixels.
inline constexpr double kSplitterThickness = 6.0;
/// What a collapsed group keeps of its parent split, in pixels.
inline constexpr double kCollapsedStrip = 34.0;

/// `H` puts two children side by side, `V` stacks them.
enum class SplitOrientation { H, V };

struct DockSize {
    double width = 0.0;
    double height = 0.0;

    double along(SplitOrientation axis) const { return axis == SplitOrientation::H ? width : height; }

    bool operator==(const DockSize&) const = default;
};

struct PanelSpec {
    PanelSpec(std::string panel_id, std::string panel_title);

    PanelSpec with_body(std::vector<std::string> lines) &&;
    PanelSpec with_badge(std::string text) &&;
    PanelSpec with_accent_role(std::string role) &&;
    PanelSpec min_size(double width, double height) &&;

    bool operator==(const PanelSpec&) const = default;

    std::string id;  ///< unique over the whole layout
    std::string title;
    std::vector<std::string> body;
    std::string badge;
    std::string accent_role = "accent";
    double min_width = 140.0;
    double min_height = 90.0;
    bool closable = true;  ///< for the host to honour
    bool collapsible = true;
};

struct TabGroup {
    /// Needs at least one panel, and no id twice. The first becomes active.
    explicit TabGroup(std::vector<PanelSpec> tabs);

    /// Null when the group has no such panel.
    const PanelSpec* panel(std::string_view panel_id) const;
    /// The first panel when `active` names none.
    const PanelSpec& active_panel() const;
    std::vector<std::string> panel_ids() const;
    DockSize min_size() const;

    bool operator==(const TabGroup&) const = default;

    std::string id;
    std::vector<PanelSpec> panels;
    std::string active;
    bool collapsed = false;
    std::optional<SplitOrientation> collapsed_axis;  ///< that of the parent split when the group collapsed
};

struct DockSplit;

/// A tab group or a split. A node owns its subtree, and copying it copies the subtree, ids included.
class DockNode {
public:
    DockNode(TabGroup group);
    DockNode(DockSplit split);
    DockNode(const DockNode& other);
    DockNode(DockNode&& other) noexcept;
    /// The source may be one of this node's own descendants.
    DockNode& operator=(DockNode other) noexcept;
    ~DockNode();

    // Each of these gives null for a node of the other kind.
    const TabGroup* as_group() const { return std::get_if<TabGroup>(&content_); }
    TabGroup* as_group() { return std::get_if<TabGroup>(&content_); }
    const DockSplit* as_split() const;
    DockSplit* as_split();

    DockSize min_size() const;

    /// Appends the subtree's groups in tree order: depth first, a split's first child before its second.
    void collect_groups(std::vector<const TabGroup*>& groups) const;
    void collect_groups(std::vector<TabGroup*>& groups);

private:
    using Content = std::variant<TabGroup, std::unique_ptr<DockSplit>>;

    Content content_;
};

struct DockSplit {
    DockSplit(SplitOrientation axis, DockNode first_child, DockNode second_child, double first_share);

    std::string id;
    DockNode first;
    DockNode second;
    double ratio;  ///< the first child's share of what the splitter leaves, strictly between 0 and 1
    SplitOrientation orientation;
};

struct FloatingGroup {
    FloatingGroup(TabGroup content, double left, double top, double box_width, double box_height);

    /// Shrinks and moves the group into a container of that size, and returns where it now lies.
    RectF clamp_to(double container_width, double container_height);

    std::string id;
    TabGroup group;
    double x;  ///< from the container's origin, like `y`
    double y;
    double width;
    double height;
};

/// Null when the subtree has no such split.
const DockSplit* find_split(const DockNode& node, std::string_view split_id);
DockSplit* find_split(DockNode& node, std::string_view split_id);

/// Nothing when the group is the root itself or not in the tree.
std::optional<SplitOrientation> parent_split_orientation(const DockNode& root, std::string_view group_id);

}  // namespace kestro::docking
