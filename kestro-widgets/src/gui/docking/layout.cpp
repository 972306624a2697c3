/*
 * Checks a layout, answers questions about it and moves it to and from disk. Lookups are linear
 * walks, mostly over groups(), which lists the docked groups before the floating ones and hands
 * out pointers into the layout itself. Adding, removing or moving panels can leave such pointers
 * dangling, so they have to be fetched again after a change. Panel ids must be unique across the
 * layout, or a lookup finds just the first match.
 */
#include "kestro/gui/docking/layout.hpp"

#include <utility>

#include <fmt/core.h>

#include "kestro/base/files.hpp"
#include "kestro/base/misuse.hpp"
#include "kestro/base/text.hpp"
#include "kestro/gui/docking/layout_json.hpp"

#include "rules.hpp"

namespace kestro::docking {

DockLayout::DockLayout(std::optional<DockNode> tree, std::vector<FloatingGroup> floats)
    : floating(std::move(floats)), root(std::move(tree)) {
    // A layout put together in code is expected to be valid, so a breach goes to misuse(), whereas
    // from_json returns it as a failure.
    if (const auto valid = validate(); !valid) {
        misuse("invalid dock layout: " + quote(valid.error()));
    }
}

Result<> DockLayout::validate() const {
    std::vector<std::string_view> views;
    for (const PanelSpec* spec : panels()) {
        views.push_back(spec->id);
    }
    // The message lists the ids of the whole layout, repeated or not: panels a, b and a again give
    // three entries.
    if (has_repeats(views)) {
        std::vector<std::string> ids = panel_ids();
        for (std::string& id : ids) {
            id = quote_excerpt(id);
        }
        return failure(fmt::format("duplicate panel ids [{}]", join(ids, ", ")));
    }
    for (const TabGroup* each : groups()) {
        // This also catches a group without panels, since no active id can be found in it.
        if (!each->panel(each->active)) {
            return failure(fmt::format("group {} active {} missing", each->id, quote_excerpt(each->active)));
        }
    }
    return {};
}

std::vector<const TabGroup*> DockLayout::groups() const {
    std::vector<const TabGroup*> all;
    if (root) {
        root->collect_groups(all);
    }
    for (const FloatingGroup& each : floating) {
        all.push_back(&each.group);
    }
    return all;
}

std::vector<const PanelSpec*> DockLayout::panels() const {
    std::vector<const PanelSpec*> all;
    for (const TabGroup* each : groups()) {
        for (const PanelSpec& spec : each->panels) {
            all.push_back(&spec);
        }
    }
    return all;
}

std::vector<std::string> DockLayout::panel_ids() const {
    std::vector<std::string> ids;
    for (const PanelSpec* spec : panels()) {
        ids.push_back(spec->id);
    }
    return ids;
}

const PanelSpec* DockLayout::panel(std::string_view panel_id) const {
    const TabGroup* holder = group_of(panel_id);
    return holder ? holder->panel(panel_id) : nullptr;
}

const TabGroup* DockLayout::group(std::string_view group_id) const {
    for (const TabGroup* each : groups()) {
        if (each->id == group_id) {
            return each;
        }
    }
    return nullptr;
}

const TabGroup* DockLayout::group_of(std::string_view panel_id) const {
    for (const TabGroup* each : groups()) {
        if (each->panel(panel_id)) {
            return each;
        }
    }
    return nullptr;
}

TabGroup* DockLayout::group_of(std::string_view panel_id) {
    // as_const picks the const overload; without it this function would call itself without end.
    // Casting the const away is allowed because *this is not const here.
    return const_cast<TabGroup*>(std::as_const(*this).group_of(panel_id));
}

// Null stands for docked and unknown panels alike, so callers that must tell them apart also ask
// panel().
const FloatingGroup* DockLayout::floating_of(std::string_view panel_id) const {
    for (const FloatingGroup& each : floating) {
        if (each.group.panel(panel_id)) {
            return &each;
        }
    }
    return nullptr;
}

bool DockLayout::is_collapsed(std::string_view panel_id) const {
    const TabGroup* holder = group_of(panel_id);
    return holder && holder->collapsed;
}

// Floating groups do not count towards this size.
DockSize DockLayout::min_size() const {
    return root ? root->min_size() : DockSize{};
}

Result<DockLayout> DockLayout::load(const std::string& path) {
    const auto text = read_text_file(path);
    return text ? from_json(*text) : failure(text.error());
}

Result<> DockLayout::save(const std::string& path) const {
    const std::string text = to_json();
    // A file that loads must not be replaced by one that is nested too deeply to load.
    if (const auto readable = parse_dock_json(text); !readable) {
        return failure(readable.error());
    }
    const auto written = write_atomic(path, text);
    return written ? Result<>() : failure(written.error());
}

}  // namespace kestro::docking
