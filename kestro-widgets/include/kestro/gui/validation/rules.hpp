// The checks that a text value must pass, for form fields and table columns alike.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/callback.hpp"

namespace kestro::validation {

/// Field name to value.
using FieldValues = std::map<std::string, std::string, std::less<>>;

/// An error text, or nothing for a value that passes.
using Verdict = std::optional<std::string>;

using Check = Callback<Verdict(std::string_view value, const FieldValues& others)>;

/// To be called once, at once or later, on the thread that asked. An empty error text stands for the rule's message.
using Completion = std::function<void(Verdict)>;
using AsyncCheck = Callback<void(const std::string& value, Completion)>;

/// Copies share their callables.
class Rule {
public:
    /// An application's own rules are of kind "custom".
    Rule(std::string message, Check check, std::string kind = "custom");

    const std::string& message() const { return message_; }
    /// "required", "range", "length", "pattern", "one-of", "async" or "custom"
    const std::string& kind() const { return kind_; }
    bool is_async() const { return kind_ == "async"; }
    const AsyncCheck& async_check() const { return async_check_; }

    /// Everything passes an asynchronous rule here: a form field runs its checker.
    Verdict check(std::string_view value, const FieldValues& others = {}) const;

private:
    friend Rule async_rule(AsyncCheck checker, std::string message);

    std::string message_;
    std::string kind_;
    Check check_;
    AsyncCheck async_check_;
};

/// Empty, or white space only.
bool is_blank(std::string_view text);

/// The only built-in rule that a blank value fails.
Rule required_rule(const std::string& message);
Rule default_required_rule();

/// The value is trimmed. At least one bound is needed, and the two must be in order.
Rule range_rule(std::optional<double> minimum, std::optional<double> maximum, bool whole_number = false);

/// Counts the characters of the untrimmed value. At least one bound is needed.
Rule length_rule(std::optional<std::size_t> minimum, std::optional<std::size_t> maximum);

/// A pattern that `compile_pattern` refuses is misuse.
Rule pattern_rule(std::string_view pattern, const std::string& message);

/// Without a message the rule lists its choices. Only ASCII letters are ever compared without regard to case.
Rule one_of_rule(std::vector<std::string> choices, const std::optional<std::string>& message, bool case_sensitive);

Rule async_rule(AsyncCheck checker, std::string message);

/// Without the asynchronous rules.
std::vector<Rule> sync_rules(std::vector<Rule> rules);

}  // namespace kestro::validation
