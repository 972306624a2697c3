// The properties of a form designer's widget classes. Names are compared exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "kestro/style/rgb.hpp"

namespace kestro::designer {

enum class PropKind : std::uint8_t { Text, Bool, Int, Float, Color, Choice };

/// The alternatives are in the order of `PropKind`.
using PropValue = std::variant<std::string, bool, std::int64_t, double, PackedRgb, int>;

struct PropDescriptor {
    std::optional<double> min;  ///< of a number
    std::optional<double> max;
    std::string_view name;
    std::string_view default_value;  ///< a colour reads "rgb(220,0,0)", and "|" separates items
    std::string_view values_name;    ///< of a choice, its enumeration
    std::span<const std::string_view> choices;
    std::span<const int> choice_values;
    PropKind kind = PropKind::Text;
};

struct EnumChoices {
    std::span<const int> values;
    std::span<const std::string_view> symbols;
};

/// Empty for an unknown class.
std::span<const PropDescriptor> class_properties(std::string_view class_name);

inline std::span<const PropDescriptor> class_property_list(std::string_view class_name) {
    return class_properties(class_name);
}

/// Null when the class has no such property.
const PropDescriptor* find_property(std::string_view class_name, std::string_view property);

std::optional<EnumChoices> enum_choices(std::string_view values_name);

/// A text that does not parse gives zero or false. A colour is read in hexadecimal, as "#RRGGBB".
PropValue parse_prop_value(PropKind kind, std::string_view text);

}  // namespace kestro::designer
