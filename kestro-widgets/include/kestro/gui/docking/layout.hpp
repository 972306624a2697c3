// The dock tree of one window with its floating groups, and all that a user can do to it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/rect.hpp"
#include "kestro/base/result.hpp"
#include "kestro/gui/docking/tree.hpp"

namespace kestro::docking {

/// Where a panel goes: into the target group as its last tab, or into a new group on that side of it.
enum class DockPlacement { Center, Left, Right, Top, Bottom };

template <typename T>
using ById = std::map<std::string, T, std::less<>>;

struct DockSplitter : RectF {
    SplitOrientation orientation = SplitOrientation::H;
};

struct DockGeometry {
    ById<RectF> groups;
    ById<RectF> panels;  ///< every panel, shown or not, has the rectangle of its group
    ById<DockSplitter> splitters;
    ById<RectF> floats;
};

/// Lookups give null for an unknown id, and their pointers last until the layout is next restructured. On a valid
/// layout, an operation that fails changes nothing.
class DockLayout {
public:
    /// Parts that `validate` refuses are misuse.
    explicit DockLayout(std::optional<DockNode> tree = std::nullopt, std::vector<FloatingGroup> floats = {});

    /// Panel ids must be unique, and each group's `active` must name one of its panels.
    [[nodiscard]] Result<> validate() const;

    /// The docked groups in tree order, then the floating ones from the lowest to the topmost.
    std::vector<const TabGroup*> groups() const;
    std::vector<const PanelSpec*> panels() const;
    std::vector<std::string> panel_ids() const;
    const PanelSpec* panel(std::string_view panel_id) const;
    const TabGroup* group(std::string_view group_id) const;
    const TabGroup* group_of(std::string_view panel_id) const;
    TabGroup* group_of(std::string_view panel_id);
    const FloatingGroup* floating_of(std::string_view panel_id) const;
    bool is_collapsed(std::string_view panel_id) const;
    /// Of the docked tree.
    DockSize min_size() const;

    /// `target` is a panel of the target group; without one, or with an unknown one, the first docked group is
    /// taken. `ratio` is a new group's share, by default a half. These three return the panel's id.
    [[nodiscard]] Result<std::string> add_panel(PanelSpec spec, std::optional<std::string> target,
                                                DockPlacement placement, std::optional<double> ratio = std::nullopt);
    [[nodiscard]] Result<std::string> move_panel(std::string panel_id, std::string target, DockPlacement placement,
                                                 std::optional<double> ratio = std::nullopt);
    [[nodiscard]] Result<std::string> dock_back(std::string panel_id, std::optional<std::string> target,
                                                DockPlacement placement, std::optional<double> ratio = std::nullopt);

    /// Returns the floating group's id. A panel that floats already stays where it is.
    [[nodiscard]] Result<std::string> float_panel(std::string panel_id, double x, double y, double width,
                                                  double height);

    /// A group that loses its last panel goes too, and its sibling takes the place of their split.
    [[nodiscard]] Result<PanelSpec> remove_panel(std::string panel_id);
    /// `remove_panel`, then `validate`. It does not ask whether the panel is `closable`.
    [[nodiscard]] Result<PanelSpec> close_panel(std::string panel_id);

    [[nodiscard]] Result<std::string> activate_panel(std::string panel_id);

    /// Returns whether the panel's group is now as requested. Only a child of a split can collapse, and only
    /// while its active panel is `collapsible`.
    [[nodiscard]] Result<bool> set_collapsed(std::string_view panel_id, bool collapsed);
    [[nodiscard]] Result<bool> toggle_collapsed(std::string_view panel_id);

    /// Returns the ratio stored: within 0.02 to 0.98 and, after a `layout`, what the minimum sizes allow.
    [[nodiscard]] Result<double> set_ratio(std::string_view split_id, double ratio);
    /// Moves the divider by `delta` pixels and returns the ratio; nothing when the split was never laid out.
    [[nodiscard]] Result<std::optional<double>> drag_split(std::string_view split_id, double delta);

    /// Also refills `split_rects` and pulls the floating groups into the container.
    DockGeometry layout(double x, double y, double width, double height);

    std::string to_json() const;
    /// Stored ids are kept, except that one which repeats is replaced.
    [[nodiscard]] static Result<DockLayout> from_json(std::string_view text);

    [[nodiscard]] static Result<DockLayout> load(const std::string& path);
    /// Replaces the file in one step; its folder must exist. Refuses a tree too deep for `load`.
    [[nodiscard]] Result<> save(const std::string& path) const;

    std::vector<FloatingGroup> floating;
    std::optional<DockNode> root;
    ById<RectF> split_rects;  ///< each split's whole area at the last `layout`
};

}  // namespace kestro::docking
