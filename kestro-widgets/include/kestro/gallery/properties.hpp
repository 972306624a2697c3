// A pilot's properties: kept as the text that was given, and typed only when they are read.
#pragma once

#include <map>
#include <string>

#include "kestro/base/result.hpp"
#include "kestro/gallery/catalogue.hpp"

namespace kestro {

/// Only the properties that were set.
using RawProps = std::map<std::string, std::string, std::less<>>;

/// Reads a kind's properties, and never fails: a bad value gives the default, one out of range the nearest bound,
/// and a name that the kind lacks zero or nothing. It refers to both its arguments.
class PilotProps {
public:
    PilotProps(const PilotKind& kind, const RawProps& raw) : kind_(kind), raw_(raw) {}

    /// Exactly as stored, even when that is empty.
    std::string prop_text(std::string_view name) const;
    double prop_number(std::string_view name) const;
    std::int64_t prop_integer(std::string_view name) const;
    /// True while it is unset or empty, whatever the kind's table says.
    bool prop_bool(std::string_view name) const;
    /// From an index, or from a choice's name in any case.
    std::size_t prop_choice_index(std::string_view name) const;

    /// An integer property that is never negative.
    std::size_t count(std::string_view name) const { return static_cast<std::size_t>(prop_integer(name)); }
    bool demo_data() const { return prop_bool("demo-data"); }
    /// The pieces of "items" between its bars, without the empty ones.
    std::vector<std::string> items() const;

private:
    const PilotKind& kind_;
    const RawProps& raw_;
};

/// The strict form, for a host that checks a value before it stores it: the canonical text, or what is wrong.
[[nodiscard]] Result<std::string> normalize_pilot_prop(std::string_view class_name, std::string_view name,
                                                       std::string_view value);

}  // namespace kestro
