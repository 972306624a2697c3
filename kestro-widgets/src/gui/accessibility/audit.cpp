/*
 * Checks an accessibility tree and returns a line of text for each problem, in the order in which
 * the nodes are walked. It first gathers ids and hashes, then indexes the ids and marks repeats,
 * and last checks each node. The index must be complete before the checks, because a label may
 * come later in the walk than the node it names.
 */
#include "kestro/gui/accessibility/audit.hpp"

#include <fmt/core.h>

#include "kestro/base/fast_hash.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"

namespace kestro::accessibility {
namespace {

/// The ids of the tree.
using IdIndex = FlatIndex<std::string_view, bool>;

/// How many nodes ahead the nodes and the index are prefetched: enough to overlap the misses of a tree larger than
/// the caches.
constexpr std::size_t kLookahead = 16;

/// What the index needs of a node, gathered in one pass so that a tree larger than the caches is read once more
/// only, by the checks.
struct Keys {
    std::string_view id;
    std::uint64_t id_hash = 0;
    const std::string* labelled_by = nullptr;
    std::uint64_t label_hash = 0;
};

void audit_node(const A11yNode& node, bool repeated, bool missing_label, std::vector<std::string>& findings) {
    if (repeated) {
        findings.push_back(fmt::format("duplicate id {}", node.id));
    }
    // Having labelled_by is enough here; whether its target exists is reported separately below.
    if (is_interactive(node.role) && trim(node.name).empty() && !node.labelled_by) {
        findings.push_back(fmt::format("{}: interactive {} has no accessible name", node.id, role_name(node.role)));
    }
    if (node.focusable && node.has_state(A11yState::Hidden)) {
        findings.push_back(fmt::format("{}: focusable but hidden", node.id));
    }
    // Both limits are allowed: with 0..10, 10 passes and 12 is reported. Negating the in-range
    // test also catches NaN, which fails every comparison.
    if (node.value && node.min && node.max && !(*node.min <= *node.value && *node.value <= *node.max)) {
        findings.push_back(fmt::format("{}: value {} outside {}..{}", node.id, format_shortest(*node.value),
                                       format_shortest(*node.min), format_shortest(*node.max)));
    }
    if (node.live != LiveRegion::Off && node.name.empty() && node.value_text.empty()) {
        findings.push_back(fmt::format("{}: live region with no text", node.id));
    }
    if (missing_label) {
        findings.push_back(fmt::format("{}: labelled_by {} not in tree", node.id, *node.labelled_by));
    }
}

}  // namespace

std::vector<std::string> audit(const A11yNode& root) {
    const std::vector<const A11yNode*> nodes = root.walk();
    const std::size_t count = nodes.size();
    std::vector<Keys> keys(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The test keeps the index inside the array, so the last 16 nodes go without a prefetch.
        // This affects speed, not the findings.
        if (i + kLookahead < count) {
            __builtin_prefetch(&nodes[i + kLookahead]->id);
            __builtin_prefetch(&nodes[i + kLookahead]->labelled_by);
        }
        const A11yNode& node = *nodes[i];
        keys[i].id = node.id;
        keys[i].id_hash = IdIndex::hash_of(node.id);
        if (node.labelled_by) {
            keys[i].labelled_by = &*node.labelled_by;
            keys[i].label_hash = IdIndex::hash_of(*node.labelled_by);
        }
    }
    IdIndex ids(count);
    std::vector<bool> repeated(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kLookahead < count) {
            ids.prefetch(keys[i + kLookahead].id_hash);
        }
        // Adding fails when the id is already there, so the first holder isn't marked: a, b, a
        // marks just the third node.
        repeated[i] = !ids.try_emplace(keys[i].id_hash, keys[i].id, true);
    }
    std::vector<std::string> findings;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kLookahead < count && keys[i + kLookahead].labelled_by) {
            ids.prefetch(keys[i + kLookahead].label_hash);
        }
        // The pointer is tested first, as a node without a label has nothing to look up. It also
        // means that audit_node can read labelled_by whenever missing_label is true.
        const bool missing_label = keys[i].labelled_by && !ids.find(keys[i].label_hash, *keys[i].labelled_by);
        audit_node(*nodes[i], repeated[i], missing_label, findings);
    }
    return findings;
}

}  // namespace kestro::accessibility
