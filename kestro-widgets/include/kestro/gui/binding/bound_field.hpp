// The models of text inputs and toggles, kept in step with observables.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kestro/gui/binding/observable.hpp"

namespace kestro::binding {

using ErrorCell = std::shared_ptr<std::optional<std::string>>;

/// Destroying it leaves the binding in place; unsubscribing its `subscriptions` ends it.
struct FieldBinding {
    std::vector<Subscription> subscriptions;
    ErrorCell error = std::make_shared<std::optional<std::string>>();

    bool is_valid() const { return !*error; }
};

/// The shortest text that reads back as `value`, with zero always unsigned.
std::string number_text(double value);

/// The text of an input and the error shown under it. Copies share both.
class BoundField {
public:
    static BoundField new_cells() { return {}; }

    std::string text() const { return *text_; }
    std::optional<std::string> error() const { return *error_; }

    /// Shows the observable's value from now on.
    FieldBinding for_text(const Observable<std::string>& observable);

    /// Like `for_text`, but a new value also clears the field's error.
    FieldBinding for_number(const Observable<double>& observable);

    /// What the user typed stays on show even when it is rejected.
    void input_text(const Observable<std::string>& observable, const std::string& typed);
    void input_number(const Observable<double>& observable, const std::string& typed);

private:
    std::shared_ptr<std::string> text_ = std::make_shared<std::string>();
    ErrorCell error_ = std::make_shared<std::optional<std::string>>();
};

class BoundToggle {
public:
    explicit BoundToggle(std::string label) : label_(std::move(label)) {}

    const std::string& label() const { return label_; }
    bool on() const { return *on_; }

    /// Shows the observable's value from now on.
    FieldBinding bind(const Observable<bool>& observable);

    /// The control stays flipped even when the observable rejects the new state.
    void toggle(const Observable<bool>& observable);

private:
    std::string label_;
    std::shared_ptr<bool> on_ = std::make_shared<bool>(false);
};

}  // namespace kestro::binding
