#include "kestro/gui/validation/demo.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "kestro/base/unicode.hpp"
#include "kestro/gui/validation/panel.hpp"

namespace kestro::validation {
namespace {

constexpr std::array kCities{
    "New York", "Newark",  "San Francisco", "San Diego", "San Jose", "Los Angeles", "Chicago", "Houston",
    "Phoenix",  "Seattle", "Denver",        "Austin",    "Boston",   "Portland",    "Atlanta", "Dallas",
};
constexpr std::array kTakenUserNames{"root", "test", "admin", "ada", "bob"};

void check_user_name(const std::string& value, const Completion& done) {
    const bool taken = std::ranges::count(kTakenUserNames, to_lower(value)) > 0;
    done(taken ? "username is taken" : Verdict());
}

Rule confirmation_rule() {
    const std::string message = "passwords do not match";
    const auto check = [message](std::string_view value, const FieldValues& others) {
        const auto password = others.find("password");
        const bool same = password == others.end() ? value.empty() : value == password->second;
        return same ? Verdict() : message;
    };
    return {message, check};
}

SharedField required_field(std::string name, std::string label, std::string help, std::vector<Rule> rules) {
    rules.insert(rules.begin(), default_required_rule());
    return FormField::with_help(FormField::create(std::move(name), std::move(label), std::move(rules)),
                                std::move(help));
}

SharedField city_field() {
    const Rule listed = one_of_rule({kCities.begin(), kCities.end()}, "pick a city from the list", false);
    return FormField::with_autocomplete(required_field("city", "City", "start typing: try 'new' or 'san'", {listed}),
                                        Autocomplete(demo_city_suggestions(), 7, 1));
}

}  // namespace

std::vector<Suggestion> demo_city_suggestions() {
    return {kCities.begin(), kCities.end()};
}

ValidatedForm build_demo_form() {
    return ValidatedForm::from_fields({
        required_field("username", "Username", "lowercase letters, digits, underscore",
                       {pattern_rule("[a-z][a-z0-9_]{2,15}", "3-16 chars: lowercase, digits, _"),
                        async_rule(&check_user_name, "could not be verified")}),
        required_field("email", "Email", "name@example.com",
                       {pattern_rule(R"([^@\s]+@[^@\s]+\.[^@\s]+)", "must look like name@example.com")}),
        required_field("age", "Age", "13-120", {range_rule(13, 120, true)}),
        city_field(),
        required_field("password", "Password", "at least 8 characters", {length_rule(8, std::nullopt)}),
        required_field("confirm", "Confirm password", "", {confirmation_rule()}),
    });
}

void validation_page(Painter& painter, const PanelPalette& palette, const Rect& rect) {
    ValidatedForm form = build_demo_form();
    form.set_value("username", "ada");
    form.set_value("email", "not-an-email");
    form.set_value("city", "new");
    for (const SharedField& field : form.fields()) {
        field->touch();
    }
    draw_validated_form(painter, palette, rect, "15 Validation + autocomplete", "rules, touched/dirty, submit gate",
                        "Submit", form);
}

}  // namespace kestro::validation
