// Values that validate what they are set to and tell their subscribers. For one thread only.
#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kestro/base/misuse.hpp"
#include "kestro/gui/binding/batch.hpp"
#include "kestro/gui/binding/notifier.hpp"

namespace kestro::binding {

struct ValidationError {
    std::string message;

    std::string text() const { return "ValidationError: " + message; }
};

using SetResult = std::expected<void, ValidationError>;

/// A handle: copies share one value, and a const handle can set it. A subscriber that holds a copy of its own
/// observable keeps it alive until it is unsubscribed.
template <typename T>
class Observable {
public:
    /// Gives a message for a value that it rejects. It must not add validators.
    using Validator = std::function<std::optional<std::string>(const T&)>;

    /// The name shows in failure messages.
    explicit Observable(T value, std::string name = {})
        : state_(std::make_shared<State>(State{std::make_shared<Notifier<T>>(std::move(name)), std::move(value)})) {}

    T get() const { return state_->value; }

    /// The message with which the last candidate was rejected.
    std::optional<std::string> error() const { return state_->error; }
    bool is_valid() const { return !state_->error; }

    /// Grows with every change of the value and every rejection or clearing of one, also inside a batch.
    std::uint64_t version() const { return state_->notifier->version(); }

    /// Judges the current value again, without telling anyone.
    void add_validator(Validator validator) const {
        state_->validators.push_back(std::move(validator));
        state_->error = first_objection(get());
    }

    Subscription subscribe(Subscriber<T> subscriber) const {
        return state_->notifier->subscribe(std::move(subscriber));
    }

    /// A rejected candidate leaves the value alone and is announced as `ErrorChanged`, at once even in a batch.
    [[nodiscard]] SetResult try_set(T candidate) const {
        state_->notifier->require_live();
        if (const auto message = first_objection(candidate)) {
            change_error(message);
            return std::unexpected(ValidationError{*message});
        }
        if (candidate != state_->value) {
            change_value(std::move(candidate));
        } else if (state_->error) {
            change_error(std::nullopt);
        }
        return {};
    }

    /// For a value that is known to pass: a rejection is misuse.
    void set(T value) const {
        if (const SetResult result = try_set(std::move(value)); !result) {
            misuse(result.error().text());
        }
    }

    /// Drops the subscribers. From then on, setting and subscribing are misuse.
    void dispose() const { state_->notifier->dispose(); }

private:
    struct State {
        std::shared_ptr<Notifier<T>> notifier;
        T value;
        std::vector<Validator> validators{};
        std::optional<std::string> error{};
        std::optional<T> pending{};  // the value that subscribers last saw, while a flush is due
    };

    std::optional<std::string> first_objection(const T& candidate) const {
        for (const Validator& validator : state_->validators) {
            if (auto message = validator(candidate)) {
                return message;
            }
        }
        return std::nullopt;
    }

    void change_error(const std::optional<std::string>& message) const {
        state_->error = message;
        state_->notifier->advance_version();
        state_->notifier->notify({ChangeKind::ErrorChanged, get(), get(), std::nullopt, message});
    }

    void change_value(T value) const {
        T previous = std::exchange(state_->value, std::move(value));
        state_->error.reset();
        state_->notifier->advance_version();
        if (state_->pending) {
            return;  // the flush that is due covers this change too
        }
        if (in_batch()) {
            state_->pending = std::move(previous);
            defer_until_batch_end(state_.get(), [self = *this] { self.flush_batch(); });
        } else {
            state_->notifier->notify({ChangeKind::Set, std::move(previous), get()});
        }
    }

    void flush_batch() const {
        const std::optional<T> before = std::exchange(state_->pending, std::nullopt);
        if (before && *before != state_->value) {
            state_->notifier->notify({ChangeKind::Set, *before, get(), kBatchOrigin});
        }
    }

    std::shared_ptr<State> state_;
};

/// A list of texts that is fixed when it is created.
class ObservableList {
public:
    explicit ObservableList(std::vector<std::string> items) : items_(std::move(items)) {}

    std::vector<std::string> get() const { return items_; }

private:
    std::vector<std::string> items_;
};

}  // namespace kestro::binding
