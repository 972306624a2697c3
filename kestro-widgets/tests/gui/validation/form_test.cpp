/*
 * Checks form validation from a single field up to the painted page. Fields run their rules on
 * each new value, asynchronous rules answer through a completion that may come late, and the form
 * combines the fields for submission. The fixture supplies the demo form, a log of events and a
 * list of unanswered checks, so a test decides when and in which order answers arrive.
 */
#include <gtest/gtest.h>

#include "kestro/gui/validation/demo.hpp"
#include "kestro/gui/validation/field_binding.hpp"
#include "kestro/gui/validation/panel.hpp"
#include "kestro/testing/misuse_message.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::validation {
namespace {

using Texts = std::vector<std::string>;

class Form : public testing::Test {
protected:
    auto recorder() {
        return [this](const std::string& event) { events.push_back(event); };
    }

    // Stores the completion instead of calling it, which leaves the check pending until a test
    // answers. An empty answer selects the message "failed"; nullopt means the value is valid.
    Rule deferred_rule() {
        return async_rule([this](const std::string&, Completion done) { checks.push_back(std::move(done)); }, "failed");
    }

    ValidatedForm form = build_demo_form();
    Texts events;
    std::vector<Completion> checks;
};

TEST_F(Form, FieldShowsErrorsOnceTouchedAndResets) {
    const SharedField field = FormField::with_initial(FormField::create("age", "", {default_required_rule()}), "7");
    field->on_event = recorder();
    EXPECT_EQ(field->label(), "age");
    EXPECT_FALSE(field->input("7"));
    EXPECT_TRUE(field->set_value("7", false, {}));
    field->input("");
    EXPECT_TRUE(field->is_dirty());
    // The empty value is already invalid, but its error stays hidden until the field is touched.
    EXPECT_EQ(field->visible_errors(), Texts{});
    field->touch();
    field->touch();
    EXPECT_EQ(field->visible_errors(), Texts{"is required"});
    field->reset();
    EXPECT_TRUE(field->is_valid() && !field->touched && !field->is_dirty());
    // Three assignments give two value events and two touches give one, so repeats are not all
    // reported.
    EXPECT_EQ(events, (Texts{"value:age", "value:age", "touched:age", "reset:age"}));
}

TEST_F(Form, ImmediateAnswerPrecedesTheValueEventAndIsKept) {
    const SharedField field = form.field("username");
    field->on_event = recorder();
    field->input("X");
    // "X" leads to no async event, while "root" starts a check that answers at once, before the
    // value event is sent. Validating again must keep that answer and log nothing new.
    field->input("root");
    EXPECT_FALSE(field->validate_now());
    EXPECT_EQ(field->errors(), Texts{"username is taken"});
    EXPECT_EQ(events, (Texts{"value:username", "async:username:error", "value:username"}));
}

TEST_F(Form, ListenerMayChangeTheFieldDuringACheck) {
    const SharedField field = form.field("username");
    // The listener empties the field while the outer input is still at work. The nested call ends
    // the recursion, because the value is then empty already, and the outer one must not put back
    // results for "user_1".
    field->on_event = [&](const std::string&) { field->input(""); };
    field->input("user_1");
    EXPECT_EQ(field->errors(), Texts{"is required"});
}

TEST_F(Form, StaleAnswersAreDropped) {
    const SharedField field = FormField::create("f", "", {deferred_rule()});
    field->input("a");
    field->reset();
    field->input("b");
    field->input("a");
    field->on_event = recorder();
    ASSERT_EQ(checks.size(), 3U);
    // This answer was asked for the value "a", which the field holds again, yet it is stale: a
    // reset and newer checks came between. Comparing values would not be enough to recognise it.
    checks[0]("stale");
    checks[1](std::nullopt);
    EXPECT_TRUE(field->pending());
    checks[2]("");
    EXPECT_EQ(field->errors(), Texts{"failed"});
    EXPECT_EQ(events, Texts{"async:f:error"});
}

TEST_F(Form, PendingCheckBlocksSubmissionAndItsAnswerSeesTheOtherFields) {
    // Takes a copy of the rule that compares with the password before the form that owns it is
    // replaced.
    const Rule confirmation = form.field("confirm")->rules().back();
    form = ValidatedForm::from_fields(
        {FormField::create("password", "", {}), FormField::create("again", "Again", {confirmation, deferred_rule()})});
    form.on_event = recorder();
    form.on_submit = [&](const FieldValues& values) { events.push_back(values.at("again")); };
    form.set_value("password", "x");
    form.set_value("again", "x");
    EXPECT_TRUE(form.is_checking());
    // No rule has failed, which the event shows as 0 errors, but an unanswered check alone is
    // enough to refuse.
    EXPECT_EQ(form.submit(), std::unexpected(Texts{"Again: checking..."}));
    ASSERT_EQ(checks.size(), 1U);
    checks[0](std::nullopt);
    EXPECT_TRUE(form.can_submit());
    EXPECT_EQ(form.submit(), (FieldValues{{"again", "x"}, {"password", "x"}}));
    // The submit handler runs before the "submit:ok" event.
    EXPECT_EQ(events, (Texts{"submit:refused:0", "x", "submit:ok"}));
}

TEST_F(Form, KeepsCrossFieldRulesCurrentAndRevealsErrorsOnSubmission) {
    form.on_event = recorder();
    form.field("confirm")->on_event = recorder();
    EXPECT_FALSE(form.set_value("nobody", "x"));
    EXPECT_TRUE(form.set_value("password", "12345678"));
    // Only the password was set; the confirmation is checked again because its rule reads that
    // field.
    EXPECT_EQ(form.errors_by_field().at("confirm"), (Texts{"is required", "passwords do not match"}));
    EXPECT_FALSE(form.errors_by_field().contains("password"));
    EXPECT_EQ(form.error_lines(true), Texts{});
    // A refused submission makes the errors visible although nobody touched a field. It does so
    // without a touched event for "confirm", as the log below shows.
    EXPECT_FALSE(form.submit());
    EXPECT_EQ(form.error_lines(true).at(0), "Username: is required");
    form.reset();
    EXPECT_FALSE(form.is_dirty() || form.submitted());
    EXPECT_EQ(form.error_lines(true), Texts{});
    EXPECT_EQ(events, (Texts{"submit:refused:6", "reset:confirm", "reset"}));
}

TEST_F(Form, RefusesEmptyAndRepeatedNames) {
    EXPECT_EQ(test::misuse_message([] { FormField::create("", "", {}); }), "field name must be a non-empty str");
    EXPECT_EQ(test::misuse_message([&] { form.add_field(form.field("age")); }), "duplicate field age");
}

TEST_F(Form, BindingPassesValidValuesBothWaysAndHoldsNoField) {
    const binding::Observable<std::string> text("");
    SharedField field = FormField::create("f", "", {length_rule(2, {})});
    bind_field_to_observable(field, text);
    text.set("ab");
    EXPECT_EQ(field->value(), "ab");
    field->input("x");
    // The value "x" is shorter than the minimum of 2, so it stays in the field and the observable
    // keeps the last valid text.
    EXPECT_EQ(text.get(), "ab");
    field->input("xy");
    EXPECT_EQ(text.get(), "xy");
    const std::weak_ptr<FormField> weak = field;
    field.reset();
    EXPECT_TRUE(weak.expired());
    // The observable outlives the field, so its subscription must cope with a field that is gone.
    text.set("later");
}

TEST_F(Form, PanelMasksPasswordsAndDrawsTheRowsThatFit) {
    form.set_value("password", "sécret-words");
    form.set_value("confirm", "sécret");
    test::RecordingPainter painter;
    draw_validated_form(painter, {}, {0, 0, 560, 420}, "", "", "Go", form);
    EXPECT_EQ(painter.find_text("cret"), nullptr);
    EXPECT_EQ(painter.find_text("!"), nullptr);
    // The password has 12 characters but 13 bytes, and the mask shows 12 stars, one per character.
    EXPECT_NE(painter.find_text("Password   ************ "), nullptr);

    // Without clearing, the "Age" row from the taller drawing would still be found.
    painter.calls.clear();
    draw_validated_form(painter, {}, {0, 0, 560, 164}, "", "", "Go", form);
    EXPECT_NE(painter.find_text("Email"), nullptr);
    EXPECT_EQ(painter.find_text("Age"), nullptr);

    draw_validated_form(painter, {}, {0, 0, 560, 164}, "", "", "Go", {});
    EXPECT_NE(painter.find_text("(no fields"), nullptr);
    // A form without fields has nothing that could fail and may be submitted.
    EXPECT_NE(painter.find_text("can_submit=true errors=0"), nullptr);
}

TEST(ValidationPage, ShowsErrorsAndSuggestionsAtAnySize) {
    test::RecordingPainter painter;
    for (const int size : {0, 20, 1'000'000}) {
        // Clears the earlier sizes, so the checks below see only the largest page.
        painter.calls.clear();
        validation_page(painter, {}, {0, 0, size, size});
    }
    EXPECT_NE(painter.find_text("Username   ada                 ! username is taken"), nullptr);
    EXPECT_NE(painter.find_text("can_submit=false errors=6"), nullptr);
    const test::DrawCall* second = painter.find_text("New York");
    ASSERT_NE(second, nullptr);
    // The row lies at 58 + 132 + 36 = 226, counted from the top however tall the page is.
    EXPECT_EQ(second->box, (Rect{108, 58 + 6 * 22 + 36, 0, 0}));
}

}  // namespace
}  // namespace kestro::validation
