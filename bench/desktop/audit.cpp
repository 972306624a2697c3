// The accessibility audit on a large form.
#include "kestro/gui/accessibility/audit.hpp"

#include <string>

#include "comparison.hpp"

namespace kestro::accessibility {
namespace {

/// Labels, each holding the entry that refers to it.
A11yNode form(std::size_t node_count) {
    A11yNode root("form", "Form", Role::Group);
    for (std::size_t i = 0; i < node_count / 2; ++i) {
        A11yNode& label = root.children.emplace_back("label-" + std::to_string(i), "Field", Role::Label);
        label.children.emplace_back("entry-" + std::to_string(i), "", Role::Entry).labelled_by = label.id;
    }
    return root;
}

const bench::Scaling kAudit("audit of 1,000,000 nodes", 1'000'000, [](benchmark::State& state, std::size_t count) {
    const A11yNode root = form(count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(audit(root));
    }
});

}  // namespace
}  // namespace kestro::accessibility
