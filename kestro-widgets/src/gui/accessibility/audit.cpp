#include "kestro/gui/accessibility/audit.hpp"

#include <fmt/core.h>

#include "kestro/base/fast_hash.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"

namespace kestro::accessibility {
namespace {

/// The first node of the tree with each id.
using NodesById = FastMap<std::string_view, const A11yNode*>;

void audit_node(const A11yNode& node, const NodesById& by_id, std::vector<std::string>& findings) {
    if (by_id.at(node.id) != &node) {
        findings.push_back(fmt::format("duplicate id {}", node.id));
    }
    if (is_interactive(node.role) && trim(node.name).empty() && !node.labelled_by) {
        findings.push_back(fmt::format("{}: interactive {} has no accessible name", node.id, role_name(node.role)));
    }
    if (node.focusable && node.has_state(A11yState::Hidden)) {
        findings.push_back(fmt::format("{}: focusable but hidden", node.id));
    }
    if (node.value && node.min && node.max && !(*node.min <= *node.value && *node.value <= *node.max)) {
        findings.push_back(fmt::format("{}: value {} outside {}..{}", node.id, format_shortest(*node.value),
                                       format_shortest(*node.min), format_shortest(*node.max)));
    }
    if (node.live != LiveRegion::Off && node.name.empty() && node.value_text.empty()) {
        findings.push_back(fmt::format("{}: live region with no text", node.id));
    }
    if (node.labelled_by && !by_id.contains(*node.labelled_by)) {
        findings.push_back(fmt::format("{}: labelled_by {} not in tree", node.id, *node.labelled_by));
    }
}

}  // namespace

std::vector<std::string> audit(const A11yNode& root) {
    const std::vector<const A11yNode*> nodes = root.walk();
    NodesById by_id(nodes.size());
    for (const A11yNode* node : nodes) {
        by_id.try_emplace(node->id, node);
    }
    std::vector<std::string> findings;
    for (const A11yNode* node : nodes) {
        audit_node(*node, by_id, findings);
    }
    return findings;
}

}  // namespace kestro::accessibility
