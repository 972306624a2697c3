#include "kestro/gui/validation/form_field.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/misuse.hpp"

namespace kestro::validation {
namespace {

std::vector<std::string> objections(const std::vector<Rule>& rules, std::string_view value, const FieldValues& others) {
    std::vector<std::string> errors;
    for (const Rule& rule : rules) {
        if (Verdict error = rule.check(value, others)) {
            errors.push_back(std::move(*error));
        }
    }
    return errors;
}

}  // namespace

FormField::FormField(std::string name, std::string label, std::vector<Rule> rules)
    : name_(std::move(name)), label_(std::move(label)), rules_(std::move(rules)) {
    require(!name_.empty(), "field name must be a non-empty str");
    if (label_.empty()) {
        label_ = name_;
    }
}

SharedField FormField::create(std::string name, std::string label, std::vector<Rule> rules) {
    SharedField field(new FormField(std::move(name), std::move(label), std::move(rules)));
    field->validate(field->own_values(), false);
    return field;
}

SharedField FormField::with_help(SharedField field, std::string text) {
    if (field.use_count() == 1) {
        field->help_ = std::move(text);
    }
    return field;
}

SharedField FormField::with_initial(const SharedField& field, const std::string& text) {
    SharedField filled(new FormField(field->name_, field->label_, field->rules_));
    filled->initial_ = text;
    filled->value_ = text;
    filled->validate(filled->own_values(), false);
    return filled;
}

SharedField FormField::with_autocomplete(SharedField field, Autocomplete popup) {
    field->autocomplete = std::move(popup);
    return field;
}

std::vector<std::string> FormField::visible_errors() const {
    return shows_errors() ? errors_ : std::vector<std::string>();
}

void FormField::touch() {
    if (!std::exchange(touched, true)) {
        emit_event("touched:" + name_);
    }
}

bool FormField::set_value(std::string value, bool typed, FieldValues others) {
    if (typed && value == value_) {
        return false;
    }
    const SharedField alive = shared_from_this();  // a callback may drop the last owner
    store(std::move(value));
    if (typed && autocomplete) {
        autocomplete->set_query(value_);
    }
    others[name_] = value_;
    validate(std::move(others), true);
    emit_event("value:" + name_);
    return true;
}

bool FormField::input(std::string value) {
    return set_value(std::move(value), true, own_values());
}

bool FormField::validate(FieldValues others, bool start_async) {
    const SharedField alive = shared_from_this();
    errors_ = objections(rules_, value(), others);
    last_values_ = std::move(others);

    const auto rule = std::ranges::find_if(rules_, &Rule::is_async);
    if (!errors_.empty() || rule == rules_.end() || is_blank(value_)) {
        pending_ = false;
    } else if (!pending_ && answer_ && answer_->value == value_) {
        if (const Verdict error = answer_->error) {
            errors_.push_back(*error);
        }
    } else if (!pending_ && start_async) {
        // Last, so that nothing overwrites what an immediate answer and its listener make of the field.
        begin_async(*rule);
    }
    return is_valid();
}

bool FormField::validate_now() {
    return validate(own_values(), true);
}

void FormField::reset() {
    const SharedField alive = shared_from_this();
    store(initial_);
    touched = false;
    submitted = false;
    if (autocomplete) {
        autocomplete->set_query(initial_);
        autocomplete->close();
    }
    validate(own_values(), false);
    emit_event("reset:" + name_);
}

void FormField::store(std::string value) {
    value_ = std::move(value);
    ++revision_;
    pending_ = false;
    answer_.reset();
}

void FormField::begin_async(const Rule& rule) {
    pending_ = true;
    ++revision_;
    const auto complete = [field = shared_from_this(), revision = revision_, checked = value_,
                           message = rule.message()](const Verdict& error) {
        field->finish_async(revision, {checked, error && error->empty() ? message : error});
    };
    rule.async_check()(value(), complete);
}

void FormField::finish_async(std::uint64_t revision, const AsyncAnswer& answer) {
    if (revision != revision_) {
        return;
    }
    pending_ = false;
    answer_ = answer;
    validate(last_values_, false);
    emit_event(fmt::format("async:{}:{}", name_, answer.error ? "error" : "ok"));
}

}  // namespace kestro::validation
