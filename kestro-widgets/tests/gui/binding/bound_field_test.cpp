/*
 * Tests the link between an observable and what a field or toggle shows, in both directions. Input
 * goes through the field to the observable, whose validator may refuse it; a change of the
 * observable comes back through a subscription and rewrites the field. The tests use validators
 * that refuse one chosen value, so shown text and stored value can be made to differ.
 */
#include "kestro/gui/binding/bound_field.hpp"

#include <gtest/gtest.h>

#include "kestro/gui/binding/demo.hpp"
#include "kestro/testing/recording_painter.hpp"

namespace kestro::binding {
namespace {

template <typename T>
Observable<T> rejecting(T value, T rejected) {
    // Handles to one observable share their state, so the validator added here also works on the
    // returned handle, and a const handle can still be set.
    const Observable<T> observable(value);
    observable.add_validator([rejected](const T& candidate) {
        return candidate == rejected ? std::optional<std::string>("no") : std::nullopt;
    });
    return observable;
}

TEST(BoundField, TextKeepsItsErrorUntilTheNextAcceptedInput) {
    const auto name = rejecting<std::string>("Ada", "x");
    BoundField field = BoundField::new_cells();
    FieldBinding binding = field.for_text(name);
    EXPECT_EQ(field.text(), "Ada");
    // A refused input stays on screen while the observable keeps "Ada". The outside change to
    // "Bob" replaces the text but not the error.
    field.input_text(name, "x");
    EXPECT_EQ(field.text(), "x");
    EXPECT_EQ(name.get(), "Ada");
    name.set("Bob");
    EXPECT_EQ(field.text(), "Bob");
    EXPECT_FALSE(binding.is_valid());
    field.input_text(name, "Eve");
    EXPECT_TRUE(binding.is_valid());
    // Cuts the path from the observable back to the field, so the text stays at "Eve".
    binding.subscriptions.at(0).unsubscribe();
    name.set("Ada");
    EXPECT_EQ(field.text(), "Eve");
}

TEST(BoundField, NumbersAreParsedAndShownInShortForm) {
    const auto number = rejecting(-0.0, 13.0);
    BoundField field = BoundField::new_cells();
    // The returned binding is dropped, yet the field goes on following the number, as the set
    // after the loop shows.
    field.for_number(number);
    EXPECT_EQ(field.text(), "0");
    const struct {
        std::string typed;
        std::string shown;
        double value;
        // The rows build on one another: 12.5 from the first is still the stored value in the next
        // two. Accepted input is rewritten in short form, while refused input is left as typed.
        std::string error;
    } cases[] = {
        {" 12.50 ", "12.5", 12.5, ""},
        {"13.0", "13.0", 12.5, "no"},
        {"", "", 12.5, "must be a number"},
        {"1e15", "1000000000000000", 1e15, ""},
        {"inf", "inf", 1e15, "must be a number"},
        {"NaN", "NaN", 1e15, "must be a number"},
    };
    for (const auto& [typed, shown, value, error] : cases) {
        field.input_number(number, typed);
        EXPECT_EQ(field.text(), shown);
        EXPECT_EQ(number.get(), value) << typed;
        EXPECT_EQ(field.error().value_or(""), error) << typed;
    }
    // For a number field an outside change clears the error as well, unlike in the text test
    // above.
    number.set(3);
    EXPECT_EQ(field.text(), "3");
    EXPECT_EQ(field.error(), std::nullopt);
}

TEST(BoundToggle, FollowsTheObservableAndStaysFlippedWhenRejected) {
    const auto flag = rejecting(true, false);
    BoundToggle toggle("Sync");
    const FieldBinding binding = toggle.bind(flag);
    // The refusal leaves the toggle showing off while the flag is still true, and the binding does
    // not record it as an error.
    toggle.toggle(flag);
    EXPECT_FALSE(toggle.on());
    EXPECT_TRUE(flag.get());
    EXPECT_TRUE(binding.is_valid());

    const Observable<bool> free(false);
    toggle.bind(free);
    toggle.toggle(free);
    EXPECT_TRUE(free.get());
    free.set(false);
    EXPECT_FALSE(toggle.on());
}

TEST(DataBindingPage, ShowsTheComputedValueBeforeAndAfterASet) {
    test::RecordingPainter painter;
    data_binding_page(painter, {}, {0, 0, 480, 200});
    const std::vector<std::string> expected{
        "11 Data binding",
        "observable/computed/batch, bound fields",
        R"(name = "Ada" valid=true)",
        "20 C = 68 F (computed)",
        R"(list = ["alpha", "beta", "gamma"])",
        "after set: 25 C = 77 F",
        "batch coalesces; loops capped at 100",
    };
    // Compared before the loop below, which adds more text to the same painter. The order is that
    // of painting, and 20 × 9 / 5 + 32 gives the 68.
    EXPECT_EQ(painter.texts(), expected);
    for (const int size : {0, 20, 1'000'000}) {
        data_binding_page(painter, {}, {0, 0, size, size});
    }
}

}  // namespace
}  // namespace kestro::binding
