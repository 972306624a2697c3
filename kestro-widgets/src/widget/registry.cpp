#include "kestro/widget/registry.hpp"

#include <algorithm>
#include <iterator>

namespace kestro {
namespace {

std::vector<RegistryEntry> entries_with(std::string_view RegistryEntry::* field, std::string_view value) {
    std::vector<RegistryEntry> found;
    std::ranges::copy_if(registry_entries(), std::back_inserter(found),
                         [&](const RegistryEntry& entry) { return entry.*field == value; });
    return found;
}

}  // namespace

const RegistryEntry* find_registry_entry(std::string_view name) {
    const auto entries = registry_entries();
    const auto entry = std::ranges::lower_bound(entries, name, {}, &RegistryEntry::name);
    return entry != entries.end() && entry->name == name ? &*entry : nullptr;
}

std::optional<WidgetInfo> find_widget_info(std::string_view name) {
    const RegistryEntry* entry = find_registry_entry(name);
    if (!entry) {
        return std::nullopt;
    }
    return WidgetInfo{
        .name = entry->name,
        .family = entry->family,
        .index = entry->index,
        .category_index = entry->category_index,
        .width = static_cast<std::uint16_t>(entry->width),
        .height = static_cast<std::uint16_t>(entry->height),
    };
}

std::optional<std::size_t> widget_index(std::string_view name) {
    const RegistryEntry* entry = find_registry_entry(name);
    return entry ? std::optional(entry->index) : std::nullopt;
}

std::vector<std::string_view> registry_names() {
    std::vector<std::string_view> names;
    std::ranges::transform(registry_entries(), std::back_inserter(names), &RegistryEntry::name);
    return names;
}

std::vector<RegistryEntry> registry_entries_in_family(std::string_view family) {
    return entries_with(&RegistryEntry::family, family);
}

std::vector<RegistryEntry> registry_entries_in_category(std::string_view category) {
    return entries_with(&RegistryEntry::category, category);
}

std::size_t registry_count_by_archetype(Archetype archetype) {
    return static_cast<std::size_t>(std::ranges::count(registry_entries(), archetype, &RegistryEntry::archetype));
}

}  // namespace kestro
