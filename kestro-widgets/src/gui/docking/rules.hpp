// What makes the parts of a layout sound. A broken rule is misuse in a constructor and an error in a file.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/fast_hash.hpp"
#include "kestro/base/result.hpp"
#include "kestro/gui/docking/tree.hpp"

namespace kestro::docking {

[[nodiscard]] Result<> check_panel_id(std::string_view id);
[[nodiscard]] Result<> check_panel_minimum(double width, double height);
[[nodiscard]] Result<> check_group_panels(std::span<const PanelSpec> panels);
[[nodiscard]] Result<> check_ratio(double ratio);
[[nodiscard]] Result<> check_float_size(double width, double height);

/// Turns a failed check into misuse.
void enforce(const Result<>& check);

bool has_repeats(std::span<const std::string_view> ids);

/// The minimum size of a split whose children need `first` and `second`.
DockSize split_min_size(SplitOrientation orientation, DockSize first, DockSize second);

/// What a split has to divide between its children; negative when not even the splitter fits.
double split_extent(SplitOrientation orientation, const RectF& area);

bool is_collapsed_group(const DockNode& node);

/// Ids in use; the value is unused.
using IdSet = FlatIndex<std::string, bool>;

/// The prefix and the next value of a counter that the whole process shares.
std::string next_dock_id(char prefix);

/// Draws a new id again until it is none of those in use, which may stem from another process's counter.
void skip_used_ids(std::string& new_id, const IdSet& used);

}  // namespace kestro::docking
