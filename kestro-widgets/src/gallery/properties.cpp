/*
 * Converts property text to typed values in two ways. normalize_pilot_prop is strict: it returns
 * the text in a standard form or a failure that says what was expected. The PilotProps readers are
 * lenient, because stored text may not have been normalized: they replace what they can't parse
 * and clamp numbers, so drawing gets a usable value.
 */
#include "kestro/gallery/properties.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"

namespace kestro {
namespace {

std::vector<std::string_view> choices_of(const PilotProp& prop) {
    return split(prop.choices.value_or(""), '|');
}

std::optional<std::size_t> choice_named(const std::vector<std::string_view>& choices, std::string_view text) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (equals_ignore_ascii_case(choices[i], text)) {
            return i;
        }
    }
    return std::nullopt;
}

std::int64_t clamp_integer(const PilotProp& prop, std::int64_t value) {
    // The limits are doubles, so the value is compared as one. That is exact up to 2^53 in size;
    // beyond it low digits may be rounded.
    return round_to<std::int64_t>(clamp_to(static_cast<double>(value), prop.min, prop.max));
}

Result<std::string> normalize(const PilotProp& prop, std::string_view value) {
    const std::string_view text = trim(value);
    switch (prop.kind) {
        case PilotPropKind::Bool:
            if (const std::optional<bool> flag = parse_bool_word(text)) {
                return *flag ? "true" : "false";
            }
            return failure(fmt::format("{} must be true/false, got {}", prop.name, quote(value)));
        case PilotPropKind::Integer:
            if (const auto integer = parse_int<std::int64_t>(text)) {
                return std::to_string(clamp_integer(prop, *integer));
            }
            return failure(fmt::format("{} must be an integer, got {}", prop.name, quote(value)));
        case PilotPropKind::Number:
            if (const std::optional<double> number = parse_f64(text)) {
                if (!std::isfinite(*number)) {
                    return failure(fmt::format("{} must be finite", prop.name));
                }
                return format_shortest(clamp_to(*number, prop.min, prop.max) + 0.0);  // the sum turns -0 into 0
            }
            return failure(fmt::format("{} must be a number, got {}", prop.name, quote(value)));
        case PilotPropKind::Enum: {
            const std::vector<std::string_view> choices = choices_of(prop);
            const auto number = parse_int<std::size_t>(text);
            // A number in range is taken as an index, and other text is matched as a name. With
            // choices a|b|c, "1" and "B" both give "1", while "7" fails unless a choice has that
            // name. Index 0 passes too, since the test is for presence, not for the value.
            if (const auto index = number && *number < choices.size() ? number : choice_named(choices, text)) {
                return std::to_string(*index);
            }
            return failure(fmt::format("{} must be one of: {}", prop.name, join(choices, ", ")));
        }
        case PilotPropKind::Text: break;
    }
    // Text is returned as given, with its outer spaces, and not as the trimmed copy.
    return std::string(value);
}

}  // namespace

std::string PilotProps::prop_text(std::string_view name) const {
    // A stored empty text is returned as it is; the default serves just for names that were not
    // set.
    if (const auto stored = raw_.find(name); stored != raw_.end()) {
        return stored->second;
    }
    const PilotProp* prop = kind_.find_prop(name);
    return std::string(prop ? prop->default_value : "");
}

double PilotProps::prop_number(std::string_view name) const {
    const PilotProp* prop = kind_.find_prop(name);
    if (!prop) {
        return 0.0;
    }
    // NaN marks text that can't be parsed, so one test for finite sends both bad and infinite
    // values to the default. The default is clamped as well.
    const double stored = parse_f64(trim(prop_text(name))).value_or(kNaN);
    return clamp_to(std::isfinite(stored) ? stored : parse_f64(prop->default_value).value_or(0.0), prop->min,
                    prop->max);
}

std::int64_t PilotProps::prop_integer(std::string_view name) const {
    const PilotProp* prop = kind_.find_prop(name);
    if (!prop) {
        return 0;
    }
    const std::int64_t fallback = parse_int<std::int64_t>(prop->default_value).value_or(0);
    return clamp_integer(*prop, parse_int<std::int64_t>(trim(prop_text(name))).value_or(fallback));
}

// Every flag of the table defaults to true, so an unset one is true without a look at the table.
bool PilotProps::prop_bool(std::string_view name) const {
    const auto stored = raw_.find(name);
    // Empty stored text counts as unset and gives true, but a word that isn't a known flag gives
    // false.
    return stored == raw_.end() || stored->second.empty() || parse_bool_word(trim(stored->second)).value_or(false);
}

std::size_t PilotProps::prop_choice_index(std::string_view name) const {
    const PilotProp* prop = kind_.find_prop(name);
    if (!prop) {
        return 0;
    }
    const std::vector<std::string_view> choices = choices_of(*prop);
    const std::string text = prop_text(name);
    const auto number = parse_int<std::size_t>(trim(text));
    // Too high an index is capped here, where normalize would refuse it: with three choices, "7"
    // gives 2. An unmatched name gives 0. The cap needs at least one choice.
    return number ? std::min(*number, choices.size() - 1) : choice_named(choices, trim(text)).value_or(0);
}

std::vector<std::string> PilotProps::items() const {
    const std::string text = prop_text("items");
    std::vector<std::string> pieces;
    for (const std::string_view piece : split(text, '|')) {
        // Empty pieces are dropped, so "a||b" gives two items. A piece made of spaces stays.
        if (!piece.empty()) {
            pieces.emplace_back(piece);
        }
    }
    return pieces;
}

Result<std::string> normalize_pilot_prop(std::string_view class_name, std::string_view name, std::string_view value) {
    const PilotKind* kind = find_pilot_kind(class_name);
    if (!kind) {
        return failure(fmt::format("unknown pilot kind {}", quote(class_name)));
    }
    const PilotProp* prop = kind->find_prop(name);
    return prop ? normalize(*prop, value) : failure(fmt::format("{} has no prop {}", class_name, quote(name)));
}

}  // namespace kestro
