/*
 * Builds the JSON text of a layout from the inside out: each writer returns finished text for its
 * value, and write_object or write_list joins such pieces. Keys go out in alphabetical order, so
 * the text does not vary between two saves of the same layout. DockLayout::from_json reads this
 * form back, though it does not look at the type member of a float.
 */
#include <cmath>
#include <initializer_list>

#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"
#include "kestro/gui/docking/layout.hpp"
#include "kestro/gui/docking/layout_json.hpp"
#include "kestro/json/strings.hpp"

namespace kestro::docking {
namespace {

struct Member {
    std::string_view name;
    // Finished JSON that is put in as it stands; a plain string has to go through dock_json_quote
    // first.
    std::string json;
};

std::string write_object(std::initializer_list<Member> members) {
    std::vector<std::string> texts;
    for (const auto& [name, json] : members) {
        texts.push_back(dock_json_quote(name) + ": " + json);
    }
    return '{' + join(texts, ", ") + '}';
}

template <typename Item, typename Write>
std::string write_list(const std::vector<Item>& items, Write write) {
    std::vector<std::string> texts;
    for (const Item& item : items) {
        texts.push_back(write(item));
    }
    return '[' + join(texts, ", ") + ']';
}

std::string write_number(double value) {
    // Whole numbers below 1e15 in size keep one decimal: 320 becomes "320.0", while 0.25 and 1e15
    // itself go to format_shortest.
    const bool small_integer = std::abs(value) < 1e15 && value == std::trunc(value);
    return small_integer ? format_fixed(value, 1) : format_shortest(value);
}

std::string write_flag(bool flag) {
    return flag ? "true" : "false";
}

// A missing axis becomes null, which axis_from_json reads back as no axis.
std::string write_axis(std::optional<SplitOrientation> axis) {
    return axis ? dock_json_quote(*axis == SplitOrientation::H ? "h" : "v") : "null";
}

}  // namespace

std::string dock_json_quote(std::string_view text) {
    return json_quote(text, ShortEscapes::LineFeedOnly);
}

std::string write_panel_json(const PanelSpec& panel) {
    return write_object({
        {"accent_role", dock_json_quote(panel.accent_role)},
        {"badge", dock_json_quote(panel.badge)},
        {"body", write_list(panel.body, dock_json_quote)},
        {"closable", write_flag(panel.closable)},
        {"collapsible", write_flag(panel.collapsible)},
        {"id", dock_json_quote(panel.id)},
        {"min_height", write_number(panel.min_height)},
        {"min_width", write_number(panel.min_width)},
        {"title", dock_json_quote(panel.title)},
    });
}

std::string write_group_json(const TabGroup& group) {
    return write_object({
        {"active", dock_json_quote(group.active)},
        {"collapsed", write_flag(group.collapsed)},
        {"collapsed_axis", write_axis(group.collapsed_axis)},
        {"id", dock_json_quote(group.id)},
        {"panels", write_list(group.panels, write_panel_json)},
        {"type", dock_json_quote("tab")},
    });
}

std::string write_float_json(const FloatingGroup& floating) {
    return write_object({
        {"group", write_group_json(floating.group)},
        {"height", write_number(floating.height)},
        {"id", dock_json_quote(floating.id)},
        {"type", dock_json_quote("float")},
        {"width", write_number(floating.width)},
        {"x", write_number(floating.x)},
        {"y", write_number(floating.y)},
    });
}

// Takes either kind of node: what is no split is written as a group. The recursion nests the text
// as deeply as the tree, which is why save() tests the result against the parser's depth limit.
std::string write_split_json(const DockNode& node) {
    const DockSplit* split = node.as_split();
    if (!split) {
        return write_group_json(*node.as_group());
    }
    return write_object({
        {"first", write_split_json(split->first)},
        {"id", dock_json_quote(split->id)},
        {"orientation", write_axis(split->orientation)},
        {"ratio", write_number(split->ratio)},
        {"second", write_split_json(split->second)},
        {"type", dock_json_quote("split")},
    });
}

// The version goes out as a bare 1, not through write_number, which would make it "1.0". The areas
// in split_rects are not part of the text.
std::string DockLayout::to_json() const {
    return write_object({
        {"floating", write_list(floating, write_float_json)},
        {"root", root ? write_split_json(*root) : "null"},
        {"version", "1"},
    });
}

}  // namespace kestro::docking
