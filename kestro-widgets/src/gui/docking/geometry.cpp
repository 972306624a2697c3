#include "kestro/base/numbers.hpp"
#include "kestro/base/sort.hpp"
#include "kestro/gui/docking/layout.hpp"

#include "rules.hpp"

namespace kestro::docking {
namespace {

/// No container shrinks a floating group below this.
constexpr DockSize kSmallestContainer{80.0, 60.0};

/// What the two children of a split need along its axis.
struct ChildMinimums {
    double first = 0.0;
    double second = 0.0;
};

/// Returns the node's minimum size and lists those of all its splits, parents first. Asking each split for its
/// children's `min_size` instead would be quadratic in the depth of the tree.
DockSize measure(const DockNode& node, std::vector<ChildMinimums>& splits) {
    const DockSplit* split = node.as_split();
    if (!split) {
        return node.min_size();
    }
    const std::size_t slot = splits.size();
    splits.emplace_back();
    const DockSize first = measure(split->first, splits);
    const DockSize second = measure(split->second, splits);
    splits[slot] = {first.along(split->orientation), second.along(split->orientation)};
    return split_min_size(split->orientation, first, second);
}

/// A collapsed group comes before the minimums, and the minimums before the ratio.
double first_child_extent(const DockSplit& split, ChildMinimums minimums, double extent) {
    const bool first_collapsed = is_collapsed_group(split.first);
    if (first_collapsed != is_collapsed_group(split.second)) {
        return first_collapsed ? min_skip_nan(extent, kCollapsedStrip) : max_skip_nan(extent - kCollapsedStrip, 0.0);
    }
    const double needed = minimums.first + minimums.second;
    if (extent < needed) {
        return minimums.first * extent / needed;
    }
    return clamp_to(split.ratio * extent, minimums.first, extent - minimums.second);
}

/// The band of `area` that starts `offset` into it along the axis.
RectF band(const RectF& area, SplitOrientation axis, double offset, double extent) {
    if (axis == SplitOrientation::H) {
        return {area.x + offset, area.y, extent, area.height};
    }
    return {area.x, area.y + offset, area.width, extent};
}

template <typename T>
using Entries = std::vector<std::pair<std::string, T>>;

/// The maps of a geometry in the order of placing; equal ids keep the last placed.
struct Placed {
    Entries<RectF> groups;
    Entries<RectF> panels;
    Entries<DockSplitter> splitters;
    Entries<RectF> floats;
    Entries<RectF> split_rects;
};

void place_group(const TabGroup& group, const RectF& area, Placed& placed) {
    placed.groups.emplace_back(group.id, area);
    for (const PanelSpec& panel : group.panels) {
        placed.panels.emplace_back(panel.id, area);
    }
}

/// `minimums` moves through the list that `measure` made.
void layout_node(const DockNode& node, RectF area, const ChildMinimums*& minimums, Placed& placed) {
    area.width = max_skip_nan(area.width, 0.0);
    area.height = max_skip_nan(area.height, 0.0);
    const DockSplit* split = node.as_split();
    if (!split) {
        place_group(*node.as_group(), area, placed);
        return;
    }
    const SplitOrientation axis = split->orientation;
    const double extent = max_skip_nan(split_extent(axis, area), 0.0);
    const double first = first_child_extent(*split, *minimums++, extent);
    const RectF splitter = band(area, axis, first, kSplitterThickness);
    placed.split_rects.emplace_back(split->id, area);
    placed.splitters.emplace_back(split->id, DockSplitter{splitter, axis});
    layout_node(split->first, band(area, axis, 0.0, first), minimums, placed);
    layout_node(split->second, band(splitter, axis, kSplitterThickness, extent - first), minimums, placed);
}

double keep_inside(double position, double size, double container) {
    return min_skip_nan(max_skip_nan(container - size, 0.0), max_skip_nan(position, 0.0));
}

}  // namespace

RectF FloatingGroup::clamp_to(double container_width, double container_height) {
    width = min_skip_nan(width, kestro::clamp_to(container_width, kSmallestContainer.width, kInfinity));
    height = min_skip_nan(height, kestro::clamp_to(container_height, kSmallestContainer.height, kInfinity));
    x = keep_inside(x, width, container_width);
    y = keep_inside(y, height, container_height);
    return {x, y, width, height};
}

DockGeometry DockLayout::layout(double x, double y, double width, double height) {
    Placed placed;
    if (root) {
        std::vector<ChildMinimums> minimums;
        measure(*root, minimums);
        const ChildMinimums* next = minimums.data();
        layout_node(*root, {x, y, width, height}, next, placed);
    }
    for (FloatingGroup& each : floating) {
        RectF area = each.clamp_to(width, height);
        area.x += x;
        area.y += y;
        placed.floats.emplace_back(each.id, area);
        place_group(each.group, area, placed);
    }
    split_rects = map_of_entries<ById<RectF>>(std::move(placed.split_rects));
    return {
        .groups = map_of_entries<ById<RectF>>(std::move(placed.groups)),
        .panels = map_of_entries<ById<RectF>>(std::move(placed.panels)),
        .splitters = map_of_entries<ById<DockSplitter>>(std::move(placed.splitters)),
        .floats = map_of_entries<ById<RectF>>(std::move(placed.floats)),
    };
}

}  // namespace kestro::docking
