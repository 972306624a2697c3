// One named text input with its rules, its errors and the state of its asynchronous check. For one thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kestro/base/change_callback.hpp"
#include "kestro/gui/validation/autocomplete.hpp"
#include "kestro/gui/validation/rules.hpp"

namespace kestro::validation {

class FormField;

/// Shared by a form and by the completions of running checks.
using SharedField = std::shared_ptr<FormField>;

class FormField : public std::enable_shared_from_this<FormField> {
public:
    /// An empty label stands for the name, which must not be empty. Only the first asynchronous rule ever runs.
    static SharedField create(std::string name, std::string label, std::vector<Rule> rules);

    /// Has no effect on a field that is already shared.
    static SharedField with_help(SharedField field, std::string text);
    /// A new field that takes over the name, the label and the rules, and nothing else.
    static SharedField with_initial(const SharedField& field, const std::string& text);
    static SharedField with_autocomplete(SharedField field, Autocomplete popup);

    /// Hears "value:NAME", "touched:NAME", "reset:NAME", "async:NAME:ok" and "async:NAME:error". It may call back into
    /// the field, but does not hear what that causes.
    ChangeCallback<const std::string&> on_event;
    std::optional<Autocomplete> autocomplete;
    bool touched = false;
    bool submitted = false;

    const std::string& name() const { return name_; }
    const std::string& label() const { return label_; }
    const std::string& initial() const { return initial_; }
    const std::string& help() const { return help_; }
    const std::vector<Rule>& rules() const { return rules_; }
    std::string value() const { return value_; }
    FieldValues own_values() const { return {{name_, value_}}; }

    /// In rule order.
    std::vector<std::string> errors() const { return errors_; }
    /// None until the field is touched or submitted.
    std::vector<std::string> visible_errors() const;
    bool shows_errors() const { return (touched || submitted) && !errors_.empty(); }

    /// An asynchronous check is running.
    bool pending() const { return pending_; }
    /// Grows with every set, reset and start of a check. An answer to an earlier revision is dropped.
    std::uint64_t revision() const { return revision_; }
    bool is_valid() const { return errors_.empty() && !pending_; }
    bool is_dirty() const { return value_ != initial_; }

    void touch();

    /// Only a typed value reaches the autocomplete. False when it is typed and unchanged: then nothing happens.
    bool set_value(std::string value, bool typed, FieldValues others);
    bool input(std::string value);

    /// Returns `is_valid`. The asynchronous check applies only to a value that is not blank and passes all other rules.
    bool validate(FieldValues others, bool start_async);
    bool validate_now();

    void reset();
    void emit_event(const std::string& event) const { on_event(event); }

private:
    struct AsyncAnswer {
        std::string value;
        Verdict error;
    };

    FormField(std::string name, std::string label, std::vector<Rule> rules);

    void store(std::string value);
    void begin_async(const Rule& rule);
    void finish_async(std::uint64_t revision, const AsyncAnswer& answer);

    std::string name_;
    std::string label_;
    std::vector<Rule> rules_;
    std::string initial_;
    std::string help_;
    std::string value_;
    std::vector<std::string> errors_;
    FieldValues last_values_;  // those of the latest validation, which a late answer repeats
    std::optional<AsyncAnswer> answer_;
    std::uint64_t revision_ = 0;
    bool pending_ = false;
};

}  // namespace kestro::validation
