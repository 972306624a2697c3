/*
 * Links text fields and toggles to observables in both directions. Binding copies the current
 * value into a cell and subscribes, so later sets overwrite what is shown. Input goes into the
 * cell first and is then offered to the observable, and a text field keeps the message of a
 * refusal as its error. The subscriptions capture the cells and not the field object.
 */
#include "kestro/gui/binding/bound_field.hpp"

#include <cmath>

#include "kestro/base/number_text.hpp"
#include "kestro/base/text.hpp"

namespace kestro::binding {
namespace {

/// Calls `show` with every value that the observable takes from now on.
template <typename T, typename Show>
Subscription follow(const Observable<T>& observable, Show show) {
    return observable.subscribe([show](const ChangeEvent<T>& change) {
        if (change.kind == ChangeKind::Set) {
            show(change.new_value);
        }
    });
}

/// Holds the cell itself, since a subscriber may destroy the field.
template <typename T>
void submit(const Observable<T>& observable, const T& value, ErrorCell error) {
    const SetResult result = observable.try_set(value);
    *error = result ? std::nullopt : std::optional(result.error().message);
}

}  // namespace

// Negative zero also equals 0.0, so it is shown without a sign.
std::string number_text(double value) {
    return value == 0.0 ? "0" : format_shortest(value);
}

FieldBinding BoundField::for_text(const Observable<std::string>& observable) {
    *text_ = observable.get();
    return {{follow(observable, [text = text_](const std::string& value) { *text = value; })}, error_};
}

FieldBinding BoundField::for_number(const Observable<double>& observable) {
    *text_ = number_text(observable.get());
    const auto show = [text = text_, error = error_](double value) {
        *text = number_text(value);
        // The new number replaces whatever was typed, so a complaint about the old text no longer
        // applies.
        error->reset();
    };
    return {{follow(observable, show)}, error_};
}

void BoundField::input_text(const Observable<std::string>& observable, const std::string& typed) {
    *text_ = typed;
    submit(observable, typed, error_);
}

void BoundField::input_number(const Observable<double>& observable, const std::string& typed) {
    *text_ = typed;
    // Infinities and NaN are refused even if they parse. The observable then keeps its value,
    // while the typed text stays in the field to be corrected.
    if (const auto number = parse_f64(trim(typed)); number && std::isfinite(*number)) {
        submit(observable, *number, error_);
    } else {
        *error_ = "must be a number";
    }
}

FieldBinding BoundToggle::bind(const Observable<bool>& observable) {
    *on_ = observable.get();
    return {{follow(observable, [on = on_](bool value) { *on = value; })}};
}

void BoundToggle::toggle(const Observable<bool>& observable) {
    *on_ = !*on_;
    static_cast<void>(observable.try_set(*on_));
}

}  // namespace kestro::binding
