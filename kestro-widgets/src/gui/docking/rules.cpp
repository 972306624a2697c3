/*
 * Holds the checks and small calculations that the reader and the layout operations share. A check
 * returns a failed Result with the broken rule as its message, and enforce() passes such a message
 * to misuse() instead. Fresh ids come from one atomic counter for the whole process.
 */
#include "rules.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "kestro/base/misuse.hpp"
#include "kestro/base/numbers.hpp"

namespace kestro::docking {
namespace {

std::atomic<std::uint64_t> dock_id_counter = 1;

Result<> check(bool holds, const char* rule) {
    return holds ? Result<>() : failure(rule);
}

}  // namespace

Result<> check_panel_id(std::string_view id) {
    return check(!id.empty(), "panel_id must be a non-empty str");
}

Result<> check_panel_minimum(double width, double height) {
    return check(width > 0.0 && height > 0.0, "panel minimum sizes must be > 0");
}

Result<> check_group_panels(std::span<const PanelSpec> panels) {
    if (panels.empty()) {
        return failure("a tab group needs >= 1 panel");
    }
    std::vector<std::string_view> ids;
    for (const PanelSpec& panel : panels) {
        ids.push_back(panel.id);
    }
    return check(!has_repeats(ids), "duplicate panel id in group");
}

Result<> check_ratio(double ratio) {
    // Both ends are excluded, and a NaN fails as well, since its comparisons are false.
    return check(ratio > 0.0 && ratio < 1.0, "ratio must be in (0, 1)");
}

Result<> check_float_size(double width, double height) {
    return check(width > 0.0 && height > 0.0, "float size must be > 0");
}

void enforce(const Result<>& check) {
    if (!check) {
        misuse(check.error());
    }
}

bool has_repeats(std::span<const std::string_view> ids) {
    FlatIndex<std::string_view, bool> seen(ids.size());
    return !std::ranges::all_of(ids, [&](std::string_view id) { return seen.try_emplace(id, true); });
}

DockSize split_min_size(SplitOrientation orientation, DockSize first, DockSize second) {
    // Sizes add up along the split, and the larger one counts across it: 100 by 80 beside 120 by
    // 60 needs 220 plus the splitter in width and 80 in height.
    if (orientation == SplitOrientation::H) {
        return {first.width + kSplitterThickness + second.width, max_skip_nan(first.height, second.height)};
    }
    return {max_skip_nan(first.width, second.width), first.height + kSplitterThickness + second.height};
}

double split_extent(SplitOrientation orientation, const RectF& area) {
    // The room that both children share. It is negative when the area is thinner than the
    // splitter, so callers test it before dividing.
    return DockSize{area.width, area.height}.along(orientation) - kSplitterThickness;
}

bool is_collapsed_group(const DockNode& node) {
    const TabGroup* group = node.as_group();
    return group && group->collapsed;
}

std::string next_dock_id(char prefix) {
    return prefix + std::to_string(dock_id_counter.fetch_add(1));
}

void skip_used_ids(std::string& new_id, const IdSet& used) {
    // The id must not be empty, as its first character is kept as the prefix. The new id is not
    // added to used.
    while (used.contains(new_id)) {
        new_id = next_dock_id(new_id.front());
    }
}

}  // namespace kestro::docking
