#include "kestro/gui/validation/validated_form.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/misuse.hpp"

namespace kestro::validation {

ValidatedForm ValidatedForm::from_fields(const std::vector<SharedField>& fields) {
    ValidatedForm form;
    for (const SharedField& each : fields) {
        form.add_field(each);
    }
    return form;
}

void ValidatedForm::add_field(const SharedField& added) {
    require(!field(added->name()), "duplicate field " + added->name());
    fields_.push_back(added);
    added->validate(values(), false);
}

SharedField ValidatedForm::field(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &FormField::name);
    return found == fields_.end() ? nullptr : *found;
}

FieldValues ValidatedForm::values() const {
    FieldValues all;
    for (const SharedField& each : fields_) {
        all.emplace(each->name(), each->value());
    }
    return all;
}

bool ValidatedForm::set_value(std::string_view name, std::string value) {
    const SharedField target = field(name);
    if (!target) {
        return false;
    }
    const bool changed = target->set_value(std::move(value), true, values());
    revalidate_except(target);
    return changed;
}

bool ValidatedForm::validate_all(bool touch) {
    const FieldValues all = values();
    for (const SharedField& each : snapshot()) {
        each->touched = each->touched || touch;
        each->validate(all, true);
    }
    return can_submit();
}

std::map<std::string, std::vector<std::string>> ValidatedForm::errors_by_field() const {
    std::map<std::string, std::vector<std::string>> found;
    for (const SharedField& each : fields_) {
        if (std::vector<std::string> errors = each->errors(); !errors.empty()) {
            found.emplace(each->name(), std::move(errors));
        }
    }
    return found;
}

std::vector<std::string> ValidatedForm::error_lines(bool visible_only) const {
    std::vector<std::string> lines;
    for (const SharedField& each : fields_) {
        for (const std::string& error : visible_only ? each->visible_errors() : each->errors()) {
            lines.push_back(fmt::format("{}: {}", each->label(), error));
        }
        if (each->pending()) {
            lines.push_back(each->label() + ": checking...");
        }
    }
    return lines;
}

std::size_t ValidatedForm::error_count() const {
    std::size_t count = 0;
    for (const SharedField& each : fields_) {
        count += each->errors().size();
    }
    return count;
}

bool ValidatedForm::can_submit() const {
    return std::ranges::all_of(fields_, &FormField::is_valid);
}

bool ValidatedForm::is_checking() const {
    return std::ranges::any_of(fields_, &FormField::pending);
}

bool ValidatedForm::is_dirty() const {
    return std::ranges::any_of(fields_, &FormField::is_dirty);
}

void ValidatedForm::reset() {
    submitted_ = false;
    for (const SharedField& each : snapshot()) {
        each->reset();
    }
    revalidate_except(nullptr);
    on_event("reset");
}

SubmitOutcome ValidatedForm::submit() {
    submitted_ = true;
    for (const SharedField& each : fields_) {
        each->touched = true;
        each->submitted = true;
    }
    if (!validate_all(false)) {
        std::vector<std::string> lines = error_lines(false);
        on_event(fmt::format("submit:refused:{}", error_count()));
        return std::unexpected(std::move(lines));
    }
    FieldValues accepted = values();
    on_submit(accepted);
    on_event("submit:ok");
    return accepted;
}

void ValidatedForm::revalidate_except(const SharedField& skipped) {
    const FieldValues all = values();
    for (const SharedField& each : snapshot()) {
        if (each != skipped) {
            each->validate(all, false);
        }
    }
}

}  // namespace kestro::validation
