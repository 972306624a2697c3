/*
 * Turns JSON text into a dock layout in two stages: a shared parser, steered by a dialect, yields
 * a Json tree, and a NodeReader then walks that tree to build splits, tab groups and floating
 * groups. The reader first gathers the stored node ids of the whole document, so an id made for a
 * node without one can't clash with an id found further on. Bad data comes back as a failed
 * Result, and the first failure ends the load. Optional members of the wrong type fall back to
 * defaults, while bad ratios, sizes and panel ids are refused.
 */
#include <span>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/unicode.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/gui/docking/layout.hpp"
#include "kestro/gui/docking/layout_json.hpp"
#include "kestro/json/parser.hpp"

#include "rules.hpp"

namespace kestro::docking {
namespace {

constexpr RectF kDefaultFloat{40.0, 40.0, 320.0, 240.0};

// The offset moves on only once a character is known to belong to the token, so it ends on the
// delimiter, which the parser still has to see. In "12,3" from offset 0 the token is "12" and the
// offset ends at 2; without a delimiter it ends at the size of the text.
std::string_view scan_bare_token(std::string_view text, std::size_t& offset) {
    const std::size_t start = offset;
    for (std::size_t next = offset; next < text.size(); offset = next) {
        const char32_t c = next_char(text, next);
        if (is_white_space(c) || c == ',' || c == ']' || c == '}') {
            break;
        }
    }
    return text.substr(start, offset - start);
}

Result<Json> read_bare_token(std::string_view text, std::size_t& offset) {
    const std::string_view token = scan_bare_token(text, offset);
    if (token == "null") {
        return Json();
    }
    if (token == "true" || token == "false") {
        return Json(token == "true");
    }
    if (const auto number = parse_f64(token)) {
        return Json(*number);
    }
    return failure("bad JSON token " + quote_excerpt(token));
}

constexpr JsonMessages kMessages{
    .unterminated_string = "unterminated JSON string",
    .unterminated_escape = "bad escape",
    .short_unicode = "bad \\u escape",
    .bad_unicode = "bad \\u escape",
    .after_element = "expected ',' or ']' in JSON",
    .key_not_text = "object key must be string",
    .after_key = "expected ':' in JSON object",
    .after_member = "expected ',' or '}' in JSON",
    .trailing = "trailing characters in JSON",
};

// Saving parses its own output with this dialect too, so the depth limit bounds what can be
// written as well as what can be read.
constexpr JsonDialect kDialect{
    .max_depth = 512,
    .escapes = JsonEscapes::Plain,
    .read_token = read_bare_token,
    .messages = kMessages,
};

/// None for a value that is no list.
std::span<const Json> elements(const Json& value) {
    // The span borrows the list inside value, so value has to outlive it. A member that should be
    // a list but is not reads as empty, not as an error.
    const Json::Arr* list = value.as_array();
    return list ? std::span(*list) : std::span<const Json>();
}

std::string text_or(const Json& value, const std::string& fallback) {
    return value.as_text() ? *value.as_text() : fallback;
}

std::string describe_text(const Json& value) {
    return value.as_text() ? fmt::format("Some({})", quote_excerpt(*value.as_text())) : "None";
}

std::string describe_number(const Json& value) {
    return value.as_number() ? fmt::format("Some({})", format_debug(*value.as_number())) : "None";
}

// Gives nullopt for whatever is neither "h" nor "v". A split treats that as an error, whereas a
// group's collapsed_axis takes it as having no axis.
std::optional<SplitOrientation> axis_from_json(const Json& value) {
    if (value == "h") {
        return SplitOrientation::H;
    }
    return value == "v" ? std::optional(SplitOrientation::V) : std::nullopt;
}

/// Builds the nodes of one document and sees to it that no two of them share an id.
class NodeReader {
public:
    explicit NodeReader(const Json& document) { reserve_ids(document); }

    Result<DockNode> read_node(const Json& value) {
        const Json& type = value["type"];
        if (type == "split") {
            return read_split(value);
        }
        if (type == "tab") {
            return read_group(value);
        }
        return failure("unknown layout node type " + describe_text(type));
    }

    // The tab group is read first, so if it and the float store the same id, the group keeps it
    // and the float goes by another.
    Result<FloatingGroup> read_float(const Json& value) {
        auto node = read_member(value, "group", "float");
        if (!node) {
            return failure(node.error());
        }
        if (!node->as_group()) {
            return failure("float group must be a tab group");
        }
        const double width = value["width"].as_number().value_or(kDefaultFloat.width);
        const double height = value["height"].as_number().value_or(kDefaultFloat.height);
        if (const auto sound = check_float_size(width, height); !sound) {
            return failure(sound.error());
        }
        FloatingGroup floating(std::move(*node->as_group()), value["x"].as_number().value_or(kDefaultFloat.x),
                               value["y"].as_number().value_or(kDefaultFloat.y), width, height);
        settle_id(floating.id, value);
        return floating;
    }

private:
    // Follows the members that can hold nodes, starting from a whole layout or from a single node.
    // Panel ids are left out, as they are checked apart from node ids.
    void reserve_ids(const Json& value) {
        if (const std::string* id = value["id"].as_text()) {
            stored_ids_.try_emplace(*id, true);
        }
        for (const std::string_view child : {"root", "first", "second", "group"}) {
            if (const Json* node = value.get(child)) {
                reserve_ids(*node);
            }
        }
        for (const Json& floating : elements(value["floating"])) {
            reserve_ids(floating);
        }
    }

    /// A new node takes its stored id, unless it has none or an earlier node took it.
    void settle_id(std::string& id, const Json& value) {
        const std::string* stored = value["id"].as_text();
        if (stored && taken_ids_.try_emplace(*stored, true)) {
            id = *stored;
        } else {
            // The id the node was built with stays unless the document stores it too. If two nodes
            // store "t3", the first one read keeps it and the second gets an id that is stored
            // nowhere in the document, not even in a node still to be read.
            skip_used_ids(id, stored_ids_);
        }
    }

    Result<DockNode> read_member(const Json& value, std::string_view name, std::string_view owner) {
        const Json* member = value.get(name);
        return member ? read_node(*member) : failure(fmt::format("{} missing {}", owner, name));
    }

    Result<DockNode> read_split(const Json& value) {
        const auto axis = axis_from_json(value["orientation"]);
        if (!axis) {
            return failure("unknown orientation " + describe_text(value["orientation"]));
        }
        const double ratio = value["ratio"].as_number().value_or(0.5);
        if (const auto sound = check_ratio(ratio); !sound) {
            return failure(fmt::format("{}, got {}", sound.error(), format_shortest(ratio)));
        }
        auto first = read_member(value, "first", "split");
        if (!first) {
            return first;
        }
        auto second = read_member(value, "second", "split");
        if (!second) {
            return second;
        }
        DockSplit split(*axis, std::move(*first), std::move(*second), ratio);
        // Both children have settled their ids by now, so on a clash the inner node keeps the
        // stored id and the split takes another.
        settle_id(split.id, value);
        return split;
    }

    Result<DockNode> read_group(const Json& value) {
        std::vector<PanelSpec> panels;
        for (const Json& entry : elements(value["panels"])) {
            auto panel = panel_from_json(entry);
            if (!panel) {
                return failure(panel.error());
            }
            panels.push_back(std::move(*panel));
        }
        if (const auto sound = check_group_panels(panels); !sound) {
            return failure(sound.error());
        }
        TabGroup group(std::move(panels));
        settle_id(group.id, value);
        // Without a stored active id the one set at construction stays. Either way it must name a
        // panel of this group, because drawing and collapsing ask the group for its active panel.
        group.active = text_or(value["active"], group.active);
        if (!group.panel(group.active)) {
            return failure(fmt::format("active_id {} not in group", quote_excerpt(group.active)));
        }
        group.collapsed = value["collapsed"].as_bool().value_or(false);
        group.collapsed_axis = axis_from_json(value["collapsed_axis"]);
        return group;
    }

    IdSet stored_ids_;
    IdSet taken_ids_;
};

}  // namespace

Result<Json> parse_dock_json(std::string_view text) {
    return parse_json(text, kDialect);
}

// Id and title are required. Body entries that are not text are dropped, and the other fields keep
// the PanelSpec defaults when their type does not fit. The minimum sizes are checked after that
// fallback, so a stored zero is refused, not replaced.
Result<PanelSpec> panel_from_json(const Json& value) {
    const std::string* id = value["id"].as_text();
    const std::string* title = value["title"].as_text();
    if (!id || !title) {
        return failure("bad panel entry");
    }
    if (const auto sound = check_panel_id(*id); !sound) {
        return failure(sound.error());
    }
    PanelSpec panel(*id, *title);
    for (const Json& line : elements(value["body"])) {
        if (line.as_text()) {
            panel.body.push_back(*line.as_text());
        }
    }
    panel.badge = text_or(value["badge"], panel.badge);
    panel.accent_role = text_or(value["accent_role"], panel.accent_role);
    panel.min_width = value["min_width"].as_number().value_or(panel.min_width);
    panel.min_height = value["min_height"].as_number().value_or(panel.min_height);
    if (const auto sound = check_panel_minimum(panel.min_width, panel.min_height); !sound) {
        return failure(sound.error());
    }
    panel.closable = value["closable"].as_bool().value_or(panel.closable);
    panel.collapsible = value["collapsible"].as_bool().value_or(panel.collapsible);
    return panel;
}

// The reader lives for this one call, so ids come out distinct within the given node but are not
// compared with those of a layout it may join.
Result<DockNode> dock_node_from_json(const Json& value) {
    return NodeReader(value).read_node(value);
}

Result<DockLayout> DockLayout::from_json(std::string_view text) {
    const auto parsed = parse_dock_json(text);
    if (!parsed) {
        return failure(parsed.error());
    }
    const Json& document = *parsed;
    if (document["version"] != 1) {
        return failure("unsupported layout version " + describe_number(document["version"]));
    }

    // One reader serves the tree and the floats, so both share its id sets. The tree is read first
    // and thus keeps a stored id that a float repeats.
    NodeReader reader(document);
    DockLayout result;
    if (!document["root"].is_null()) {
        auto tree = reader.read_node(document["root"]);
        if (!tree) {
            return failure(tree.error());
        }
        result.root = std::move(*tree);
    }
    for (const Json& entry : elements(document["floating"])) {
        auto floating_group = reader.read_float(entry);
        if (!floating_group) {
            return failure(floating_group.error());
        }
        result.floating.push_back(std::move(*floating_group));
    }
    // Catches a panel id used in two groups, which the check of a single group can't see.
    if (const auto valid = result.validate(); !valid) {
        return failure(valid.error());
    }
    return result;
}

}  // namespace kestro::docking
