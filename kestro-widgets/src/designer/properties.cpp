/*
 * Finds property descriptors and enumeration choices by name and turns property text into typed
 * values, with numbers that can't be parsed falling back to zero.
 */
#include "kestro/designer/properties.hpp"

#include <algorithm>

#include "kestro/base/number_text.hpp"

#include "designer/enumerations.hpp"

namespace kestro::designer {

const PropDescriptor* find_property(std::string_view class_name, std::string_view property) {
    const auto properties = class_properties(class_name);
    const auto found = std::ranges::find(properties, property, &PropDescriptor::name);
    // The pointer aims into the constant class tables, not into the local span, so it stays valid
    // after return.
    return found == properties.end() ? nullptr : &*found;
}

std::optional<EnumChoices> enum_choices(std::string_view values_name) {
    // kEnumerations holds pointers, and the member projection reads the name through them.
    const auto* found = std::ranges::find(kEnumerations, values_name, &Enumeration::name);
    if (found == std::end(kEnumerations)) {
        return std::nullopt;
    }
    return EnumChoices{(*found)->values(), (*found)->symbols};
}

PropValue parse_prop_value(PropKind kind, std::string_view text) {
    switch (kind) {
        case PropKind::Bool: return text == "true";
        case PropKind::Int: return parse_int<std::int64_t>(text).value_or(0);
        case PropKind::Float: return parse_f64(text).value_or(0.0);
        case PropKind::Choice: return parse_int<int>(text).value_or(0);
        case PropKind::Color:
            // Strips leading '#' signs, so "#ff8000" is read as hex ff8000. If nothing else is in
            // the text the search gives npos, which min cuts to the size to keep remove_prefix in
            // bounds.
            text.remove_prefix(std::min(text.find_first_not_of('#'), text.size()));
            return parse_int<PackedRgb>(text, 16).value_or(0);
        default: return std::string(text);
    }
}

}  // namespace kestro::designer
