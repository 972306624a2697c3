// An ordered set of form fields that are validated against each other, and the gate on their submission.
#pragma once

#include <cstddef>
#include <expected>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/callback.hpp"
#include "kestro/gui/validation/form_field.hpp"

namespace kestro::validation {

/// The values of an accepted submission, or the error lines of a refused one.
using SubmitOutcome = std::expected<FieldValues, std::vector<std::string>>;

class ValidatedForm {
public:
    static ValidatedForm from_fields(const std::vector<SharedField>& fields);

    /// Hears "submit:ok", "submit:refused:" with the number of errors, and "reset".
    ChangeCallback<const std::string&> on_event;
    ChangeCallback<const FieldValues&> on_submit;

    /// A name that the form already has is misuse.
    void add_field(const SharedField& added);

    const std::vector<SharedField>& fields() const { return fields_; }
    /// Null when there is none.
    SharedField field(std::string_view name) const;
    FieldValues values() const;

    /// Types into one field and validates the others again. Returns whether its value changed.
    bool set_value(std::string_view name, std::string value);

    /// May start asynchronous checks. Returns `is_valid`.
    bool validate_all(bool touch);

    /// Shown or not; fields without errors are left out.
    std::map<std::string, std::vector<std::string>> errors_by_field() const;
    /// "LABEL: ERROR" for each error, and always "LABEL: checking..." for each pending check.
    std::vector<std::string> error_lines(bool visible_only) const;
    /// Shown or not; a pending check is no error.
    std::size_t error_count() const;

    bool can_submit() const;
    bool is_valid() const { return can_submit(); }
    bool is_checking() const;
    bool is_dirty() const;
    bool submitted() const { return submitted_; }

    void reset();

    /// Makes all errors visible. Refused while a field has an error or a pending check.
    SubmitOutcome submit();

private:
    /// For loops that run callbacks, which may add fields.
    std::vector<SharedField> snapshot() const { return fields_; }
    void revalidate_except(const SharedField& skipped);

    std::vector<SharedField> fields_;
    bool submitted_ = false;
};

}  // namespace kestro::validation
