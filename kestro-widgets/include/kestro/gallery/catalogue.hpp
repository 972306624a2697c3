// The feature modules as 27 numbered improvements: 16 pilot kinds that can be placed like widgets, and 11
// capabilities that a host wires into its own window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kestro {

enum class PilotPropKind : std::uint8_t { Text, Bool, Integer, Number, Enum };

struct PilotProp {
    std::string_view name;
    std::string_view default_value;  ///< of an enum, the index of a choice
    std::string_view display_name;
    PilotPropKind kind = PilotPropKind::Text;
    double min = 0.0;  ///< of integers and numbers
    double max = 0.0;
    std::optional<std::string_view> choices;  ///< of an enum, joined with '|'
};

/// What a gallery lists.
struct PilotEntry {
    std::string_view class_name;
    std::size_t id = 0;  ///< continues the indices of the widget registry
    std::uint32_t improvement_number = 0;
    std::string_view title;
    std::string_view module;
    std::uint32_t default_width = 0;
    std::uint32_t default_height = 0;
    std::string_view description;
    std::string_view category = "GUI Improvements";
};

struct PilotKind : PilotEntry {
    std::string_view panel_type_name;
    std::span<const PilotProp> props;

    /// Null when the kind has no such property.
    const PilotProp* find_prop(std::string_view name) const;
};

struct HostCapability {
    std::uint32_t improvement_number = 0;
    std::string_view key;
    std::string_view title;
    std::string_view module;
    std::vector<std::string_view> api_names;
    std::string_view note;  ///< what the host must do, and what is not verified
};

std::span<const PilotKind> pilot_kinds();
std::span<const HostCapability> host_capabilities();

// Null when there is none. Names are compared exactly.
const PilotKind* find_pilot_kind(std::string_view class_name);
const PilotEntry* find_pilot_entry(std::string_view class_name);
const HostCapability* host_capability_for(std::uint32_t improvement_number);

std::vector<std::string_view> pilot_class_names();
/// Of the kinds and the capabilities together, ascending.
std::vector<std::uint32_t> improvement_numbers();

}  // namespace kestro
