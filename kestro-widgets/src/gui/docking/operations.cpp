/*
 * Changes a layout in place: panels are added, moved, docked, floated, closed, activated and
 * collapsed, and split ratios are set or dragged. Moving a panel is a remove_panel followed by an
 * insertion, and since nothing puts the panel back if the insertion fails, target and placement
 * are tested beforehand. Removal drops emptied groups and folds splits left with one side, so
 * earlier pointers to groups and nodes may go stale. New groups, splits and floats get ids checked
 * against those in use.
 */
#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"
#include "kestro/gui/docking/layout.hpp"

#include "rules.hpp"

namespace kestro::docking {
namespace {

constexpr double kDefaultShare = 0.5;
// These bounds apply in set_ratio; a ratio given with a placement just has to lie between 0 and 1.
constexpr double kLowestRatio = 0.02;
constexpr double kHighestRatio = 0.98;

auto no_panel(std::string_view panel_id) {
    return failure("no panel " + quote(panel_id));
}

void collect_ids(const DockNode& node, IdSet& ids) {
    if (const DockSplit* split = node.as_split()) {
        ids.try_emplace(split->id, true);
        collect_ids(split->first, ids);
        collect_ids(split->second, ids);
    } else {
        ids.try_emplace(node.as_group()->id, true);
    }
}

IdSet used_ids(const DockLayout& layout) {
    IdSet ids;
    if (layout.root) {
        collect_ids(*layout.root, ids);
    }
    for (const FloatingGroup& floating : layout.floating) {
        ids.try_emplace(floating.id, true);
        ids.try_emplace(floating.group.id, true);
    }
    return ids;
}

TabGroup new_group(PanelSpec panel, const IdSet& used) {
    TabGroup group({std::move(panel)});
    skip_used_ids(group.id, used);
    return group;
}

bool comes_first(DockPlacement placement) {
    return placement == DockPlacement::Left || placement == DockPlacement::Top;
}

/// The ratio of the split that gives a new group `share` of the room.
double split_ratio(DockPlacement placement, std::optional<double> share) {
    // The ratio of a split is the part of its first child. A share of 0.25 gives 0.25 on the left
    // but 0.75 on the right, since the new group then comes second.
    return comes_first(placement) ? share.value_or(kDefaultShare) : 1.0 - share.value_or(kDefaultShare);
}

Result<> check_placement(bool target_floats, DockPlacement placement, std::optional<double> share) {
    // Joining a group makes no split, so share is not looked at, whatever its value.
    if (placement == DockPlacement::Center) {
        return {};
    }
    if (target_floats) {
        return failure("cannot split a floating group; dock it back first");
    }
    return check_ratio(split_ratio(placement, share));
}

TabGroup& first_group(DockNode& node) {
    DockSplit* split = node.as_split();
    return split ? first_group(split->first) : *node.as_group();
}

DockNode* node_of(DockNode& node, const TabGroup& group) {
    if (DockSplit* split = node.as_split()) {
        DockNode* found = node_of(split->first, group);
        return found ? found : node_of(split->second, group);
    }
    return node.as_group() == &group ? &node : nullptr;
}

/// Replaces `node` by a split of itself and a new group for the panel.
void split_node(DockNode& node, PanelSpec panel, DockPlacement placement, double ratio, const IdSet& used) {
    const bool sideways = placement == DockPlacement::Left || placement == DockPlacement::Right;
    // The new group is built as the first child and swapped to second place for right and bottom.
    // The ratio is already meant for the final order, so the swap must leave it alone. The caller
    // has to collect used beforehand, as the node is moved from here.
    DockSplit split(sideways ? SplitOrientation::H : SplitOrientation::V, new_group(std::move(panel), used),
                    std::move(node), ratio);
    if (!comes_first(placement)) {
        std::swap(split.first, split.second);
    }
    skip_used_ids(split.id, used);
    node = std::move(split);
}

/// Takes out the groups without panels. Returns whether anything is left of the node.
bool prune_tree(DockNode& node) {
    DockSplit* split = node.as_split();
    if (!split) {
        return !node.as_group()->panels.empty();
    }
    // Both sides are pruned before the node is judged. If one remains, it takes the place of the
    // split: an emptied A beside a split of B and C leaves just the split of B and C. If none
    // remains, the caller has to drop the node.
    const bool first_remains = prune_tree(split->first);
    const bool second_remains = prune_tree(split->second);
    if (first_remains != second_remains) {
        node = std::move(first_remains ? split->first : split->second);
    }
    return first_remains || second_remains;
}

Result<DockSplit*> split_of(DockLayout& layout, std::string_view split_id) {
    if (!layout.root) {
        return failure("no split");
    }
    if (DockSplit* split = find_split(*layout.root, split_id)) {
        return split;
    }
    return failure("no split " + quote(split_id));
}

/// Nothing when the split has not been laid out.
std::optional<double> last_extent(const DockLayout& layout, const DockSplit& split) {
    const auto area = layout.split_rects.find(split.id);
    if (area == layout.split_rects.end()) {
        return std::nullopt;
    }
    return split_extent(split.orientation, area->second);
}

}  // namespace

Result<std::string> DockLayout::add_panel(PanelSpec spec, std::optional<std::string> target, DockPlacement placement,
                                          std::optional<double> ratio) {
    std::string panel_id = spec.id;
    if (panel(panel_id)) {
        return failure("duplicate panel id " + quote(panel_id));
    }
    // The first panel of an empty layout becomes the root, with target, placement and ratio
    // ignored.
    if (!root && floating.empty()) {
        root = TabGroup({std::move(spec)});
        return panel_id;
    }

    // An unknown target is no error while something is docked: the first docked group stands in,
    // which dock_back relies on.
    TabGroup* named = target ? group_of(*target) : nullptr;
    if (!named && !root) {
        return failure("no dock target " + (target ? fmt::format("Some({})", quote(*target)) : "None"));
    }
    TabGroup& host = named ? *named : first_group(*root);
    // Null when the host floats, since node_of searches the docked tree by address.
    // check_placement then lets just Center through, so the branch that dereferences node is
    // reached with a docked host.
    DockNode* node = root ? node_of(*root, host) : nullptr;
    if (const auto allowed = check_placement(!node, placement, ratio); !allowed) {
        return failure(allowed.error());
    }

    if (placement == DockPlacement::Center) {
        host.panels.push_back(std::move(spec));
        host.active = panel_id;
    } else {
        split_node(*node, std::move(spec), placement, split_ratio(placement, ratio), used_ids(*this));
    }
    return panel_id;
}

Result<std::string> DockLayout::move_panel(std::string panel_id, std::string target, DockPlacement placement,
                                           std::optional<double> ratio) {
    if (!panel(target)) {
        return no_panel(target);
    }
    if (!panel(panel_id)) {
        return no_panel(panel_id);
    }
    if (panel_id == target) {
        return panel_id;
    }
    // Has to come before remove_panel, which changes the layout at once.
    if (const auto allowed = check_placement(floating_of(target) != nullptr, placement, ratio); !allowed) {
        return failure(allowed.error());
    }
    return add_panel(*remove_panel(std::move(panel_id)), std::move(target), placement, ratio);
}

Result<std::string> DockLayout::dock_back(std::string panel_id, std::optional<std::string> target,
                                          DockPlacement placement, std::optional<double> ratio) {
    if (!floating_of(panel_id)) {
        return failure(fmt::format("panel {} is not floating", quote(panel_id)));
    }
    // With nothing docked there is no docked group to join or split, so the panel becomes the root
    // whatever target, placement and ratio say.
    if (!root) {
        PanelSpec spec = *remove_panel(panel_id);
        root = new_group(std::move(spec), used_ids(*this));
        return panel_id;
    }
    // Once it is taken out, the panel itself is an unknown target, which stands for the first docked group.
    const bool target_floats = target && *target != panel_id && floating_of(*target);
    if (const auto allowed = check_placement(target_floats, placement, ratio); !allowed) {
        return failure(allowed.error());
    }
    return add_panel(*remove_panel(std::move(panel_id)), std::move(target), placement, ratio);
}

Result<std::string> DockLayout::float_panel(std::string panel_id, double x, double y, double width, double height) {
    // A panel that floats already stays where it is; the new position and size are not applied.
    if (const FloatingGroup* already = floating_of(panel_id)) {
        return already->id;
    }
    if (!panel(panel_id)) {
        return no_panel(panel_id);
    }
    enforce(check_float_size(width, height));
    // Taken before the removal, so the new group and float also avoid the ids of groups and splits
    // that the removal drops.
    const IdSet used = used_ids(*this);
    FloatingGroup& added = floating.emplace_back(new_group(*remove_panel(panel_id), used), x, y, width, height);
    skip_used_ids(added.id, used);
    if (const auto valid = validate(); !valid) {
        return failure(valid.error());
    }
    return added.id;
}

Result<PanelSpec> DockLayout::remove_panel(std::string panel_id) {
    TabGroup* holder = group_of(panel_id);
    if (!holder) {
        return no_panel(panel_id);
    }
    const auto position = std::ranges::find(holder->panels, panel_id, &PanelSpec::id);
    PanelSpec removed = std::move(*position);
    holder->panels.erase(position);
    // The first panel left becomes the active one. An emptied group needs no new active id, as it
    // is dropped right below.
    if (holder->active == panel_id && !holder->panels.empty()) {
        holder->active = holder->panels.front().id;
    }

    std::erase_if(floating, [](const FloatingGroup& each) { return each.group.panels.empty(); });
    if (root && !prune_tree(*root)) {
        root.reset();
    }
    return removed;
}

Result<PanelSpec> DockLayout::close_panel(std::string panel_id) {
    auto removed = remove_panel(std::move(panel_id));
    if (const auto valid = validate(); removed && !valid) {
        return failure(valid.error());
    }
    return removed;
}

Result<std::string> DockLayout::activate_panel(std::string panel_id) {
    TabGroup* holder = group_of(panel_id);
    if (!holder) {
        return no_panel(panel_id);
    }
    holder->active = panel_id;
    return panel_id;
}

Result<bool> DockLayout::set_collapsed(std::string_view panel_id, bool collapsed) {
    TabGroup* holder = group_of(panel_id);
    if (!holder) {
        return no_panel(panel_id);
    }
    // True means that the state is as asked, false that collapsing was refused.
    if (holder->collapsed == collapsed) {
        return true;
    }
    // Collapsing needs an orientation from the docked tree and an active panel that is
    // collapsible; the other panels of the group are not asked. Expanding leaves the axis empty,
    // which clears the stored collapsed_axis.
    const auto axis = collapsed && root ? parent_split_orientation(*root, holder->id) : std::nullopt;
    if (collapsed && (!axis || !holder->active_panel().collapsible)) {
        return false;
    }
    holder->collapsed = collapsed;
    holder->collapsed_axis = axis;
    return true;
}

Result<bool> DockLayout::toggle_collapsed(std::string_view panel_id) {
    return set_collapsed(panel_id, !is_collapsed(panel_id));
}

Result<double> DockLayout::set_ratio(std::string_view split_id, double ratio) {
    const auto found = split_of(*this, split_id);
    if (!found) {
        return failure(found.error());
    }
    DockSplit& split = **found;
    ratio = clamp_to(ratio, kLowestRatio, kHighestRatio);
    const double extent = last_extent(*this, split).value_or(0.0);
    const double first_min = split.first.min_size().along(split.orientation);
    const double second_min = split.second.min_size().along(split.orientation);
    // With an extent of 400 and minimums of 100 and 120, the ratio is held between 0.25 and 0.7.
    // If the room is less than both minimums together, the bounds would cross (at 200 they are 0.5
    // and 0.4), so the step is skipped.
    if (extent > 0.0 && extent >= first_min + second_min) {
        ratio = clamp_to(ratio, first_min / extent, 1.0 - second_min / extent);
    }
    if (const auto sound = check_ratio(ratio); !sound) {
        return failure(sound.error());
    }
    split.ratio = ratio;
    return ratio;
}

Result<std::optional<double>> DockLayout::drag_split(std::string_view split_id, double delta) {
    const auto found = split_of(*this, split_id);
    if (!found) {
        return failure(found.error());
    }
    const DockSplit& split = **found;
    const auto extent = last_extent(*this, split);
    if (!extent) {
        return std::nullopt;
    }
    // A collapsed side or an extent of zero or less leaves the ratio as it is, and the extent test
    // also guards the division below. An empty result, by contrast, means that the split has no
    // known area.
    if (is_collapsed_group(split.first) || is_collapsed_group(split.second) || *extent <= 0.0) {
        return split.ratio;
    }
    // The drag distance becomes a part of the extent: 30 over 300 adds 0.1. The ratio returned may
    // differ from that sum, since set_ratio clamps it.
    const auto stored = set_ratio(split_id, split.ratio + delta / *extent);
    if (!stored) {
        return failure(stored.error());
    }
    return *stored;
}

}  // namespace kestro::docking
