#include "kestro/factory/factory.hpp"

#include "kestro/widget/registry.hpp"

namespace kestro {
namespace {

[[maybe_unused]] Rect default_bounds(const RegistryEntry& entry) {
    return {0, 0, entry.width, entry.height};
}

template <typename W>
std::unique_ptr<W> build(const RegistryEntry& entry) {
    return std::make_unique<W>(std::string(entry.name), std::string(entry.base_name), default_bounds(entry));
}

}  // namespace

std::unique_ptr<Widget> create_widget(std::string_view name) {
    const RegistryEntry* entry = find_registry_entry(name);
    if (!entry) {
        return nullptr;
    }
    switch (entry->archetype) {
        default: return nullptr;
    }
}

}  // namespace kestro
