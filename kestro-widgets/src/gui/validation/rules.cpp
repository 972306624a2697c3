#include "kestro/gui/validation/rules.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/ascii.hpp"
#include "kestro/base/misuse.hpp"
#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"
#include "kestro/base/utf8.hpp"
#include "kestro/gui/validation/pattern.hpp"

namespace kestro::validation {
namespace {

/// A rule that reports its message for a value that is neither blank nor accepted.
Rule predicate_rule(std::string kind, const std::string& message, std::function<bool(std::string_view)> accepts) {
    auto check = [message, accepts = std::move(accepts)](std::string_view value, const FieldValues&) {
        return is_blank(value) || accepts(value) ? Verdict() : message;
    };
    return {message, std::move(check), std::move(kind)};
}

template <typename T>
bool within(T value, std::optional<T> minimum, std::optional<T> maximum) {
    return !(minimum && value < *minimum) && !(maximum && value > *maximum);
}

bool is_whole(double number) {
    return std::trunc(number) == number;
}

std::string bound_text(double bound) {
    // A whole bound reads as the integer that it is, unless it lies past the 64-bit integers, where its exact
    // binary expansion would show digits that nobody wrote. Adding zero drops the sign of -0.
    constexpr double kIntegerLimit = 0x1p63;
    const bool integer = is_whole(bound) && bound >= -kIntegerLimit && bound < kIntegerLimit;
    return integer ? format_whole(bound + 0.0) : format_shortest(bound + 0.0);
}

std::string range_message(std::optional<double> minimum, std::optional<double> maximum) {
    if (minimum && maximum) {
        require(*minimum <= *maximum, "range_rule minimum > maximum");
        return fmt::format("must be between {} and {}", bound_text(*minimum), bound_text(*maximum));
    }
    if (minimum) {
        return "must be at least " + bound_text(*minimum);
    }
    if (maximum) {
        return "must be at most " + bound_text(*maximum);
    }
    misuse("range_rule needs minimum and/or maximum");
}

std::string length_message(std::optional<std::size_t> minimum, std::optional<std::size_t> maximum) {
    if (minimum && maximum) {
        return fmt::format("must be {}-{} characters", *minimum, *maximum);
    }
    if (minimum) {
        return fmt::format("must be at least {} characters", *minimum);
    }
    if (maximum) {
        return fmt::format("must be at most {} characters", *maximum);
    }
    misuse("length_rule needs minimum and/or maximum");
}

}  // namespace

Rule::Rule(std::string message, Check check, std::string kind)
    : message_(std::move(message)), kind_(std::move(kind)), check_(std::move(check)) {}

Verdict Rule::check(std::string_view value, const FieldValues& others) const {
    return check_ && !is_async() ? check_(value, others) : std::nullopt;
}

bool is_blank(std::string_view text) {
    return trim_start(text).empty();
}

Rule required_rule(const std::string& message) {
    const auto check = [message](std::string_view value, const FieldValues&) {
        return is_blank(value) ? message : Verdict();
    };
    return {message, check, "required"};
}

Rule default_required_rule() {
    return required_rule("is required");
}

Rule range_rule(std::optional<double> minimum, std::optional<double> maximum, bool whole_number) {
    const std::string message = range_message(minimum, maximum);
    const auto check = [=](std::string_view value, const FieldValues&) -> Verdict {
        if (is_blank(value)) {
            return std::nullopt;
        }
        const std::optional<double> number = parse_f64(trim(value));
        if (!number || !std::isfinite(*number)) {
            return "must be a number";
        }
        if (whole_number && !is_whole(*number)) {
            return "must be a whole number";
        }
        return within(*number, minimum, maximum) ? Verdict() : message;
    };
    return {message, check, "range"};
}

Rule length_rule(std::optional<std::size_t> minimum, std::optional<std::size_t> maximum) {
    return predicate_rule("length", length_message(minimum, maximum),
                          [=](std::string_view value) { return within(count_chars(value), minimum, maximum); });
}

Rule pattern_rule(std::string_view pattern, const std::string& message) {
    Result<Pattern> compiled = compile_pattern(pattern);
    if (!compiled) {
        misuse("bad pattern: " + quote(compiled.error()));
    }
    return predicate_rule("pattern", message,
                          [wanted = std::move(*compiled)](std::string_view value) { return wanted.is_match(value); });
}

Rule one_of_rule(std::vector<std::string> choices, const std::optional<std::string>& message, bool case_sensitive) {
    const std::string text = message ? *message : "must be one of: " + join(choices, ", ");
    return predicate_rule("one-of", text, [choices = std::move(choices), case_sensitive](std::string_view value) {
        return std::ranges::any_of(choices, [&](const std::string& choice) {
            return case_sensitive ? choice == value : equals_ignore_ascii_case(choice, value);
        });
    });
}

Rule async_rule(AsyncCheck checker, std::string message) {
    require(static_cast<bool>(checker), "async_rule needs a checker");
    Rule rule(std::move(message), nullptr, "async");
    rule.async_check_ = std::move(checker);
    return rule;
}

std::vector<Rule> sync_rules(std::vector<Rule> rules) {
    std::erase_if(rules, [](const Rule& rule) { return rule.is_async(); });
    return rules;
}

}  // namespace kestro::validation
