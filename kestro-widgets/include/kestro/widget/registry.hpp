// The catalogue of widget kinds. Names are compared exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "kestro/widget/archetype.hpp"

namespace kestro {

inline constexpr std::size_t kWidgetKindCount = 563;

struct RegistryEntry {
    std::optional<std::size_t> output;  ///< for a kind that shows one line of an indicator, that line
    std::string_view name;
    std::string_view family;  ///< the prefix of the name: "Gtk", "T", "X", "Ind", "Stock" or "Inst"
    std::string_view category;
    std::string_view base_name;  ///< what the archetype is told to be
    std::size_t index = 0;
    std::size_t category_index = 0;
    int width = 0;  ///< by default
    int height = 0;
    Archetype archetype = Archetype::Button;
};

/// As much of an entry as a host needs to place a widget.
struct WidgetInfo {
    std::string_view name;
    std::string_view family;
    std::size_t index = 0;
    std::size_t category_index = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
};

/// In the byte order of their names, as are all the lists below.
std::span<const RegistryEntry> registry_entries();

/// Null for an unknown name.
const RegistryEntry* find_registry_entry(std::string_view name);
std::optional<WidgetInfo> find_widget_info(std::string_view name);
std::optional<std::size_t> widget_index(std::string_view name);

std::vector<std::string_view> registry_names();
std::vector<RegistryEntry> registry_entries_in_family(std::string_view family);
std::vector<RegistryEntry> registry_entries_in_category(std::string_view category);
std::size_t registry_count_by_archetype(Archetype archetype);

}  // namespace kestro
