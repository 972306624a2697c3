// Values derived from observables.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kestro/base/result.hpp"
#include "kestro/gui/binding/observable.hpp"

namespace kestro::binding {

/// An observable of any type, as far as a computed value needs to know it. Keeps the observable alive.
struct Dependency {
    std::function<std::uint64_t()> version;
    std::function<Subscription(std::function<void()> on_change)> subscribe;

    template <typename T>
    static Dependency of(const Observable<T>& observable) {
        return {
            [observable] { return observable.version(); },
            [observable](std::function<void()> on_change) {
                return observable.subscribe([on_change = std::move(on_change)](const ChangeEvent<T>&) { on_change(); });
            },
        };
    }
};

/// Computes again only after a dependency has changed, and keeps its last good value when that fails. A handle:
/// copies share one value, which its dependencies do not keep alive.
template <typename T>
class Computed {
public:
    using Compute = std::function<Result<T>()>;

    Computed(std::vector<Dependency> dependencies, Compute compute) : state_(std::make_shared<State>()) {
        state_->dependencies = std::move(dependencies);
        state_->compute = std::move(compute);
        refresh();
        state_->announced = state_->cache;
        for (const Dependency& dependency : state_->dependencies) {
            state_->subscriptions.push_back(dependency.subscribe([weak = std::weak_ptr(state_)] {
                if (auto state = weak.lock()) {
                    Computed(std::move(state)).on_dependency_changed();
                }
            }));
        }
    }

    /// Misuse as long as no computation has succeeded.
    T get() const {
        const std::optional<T> value = current();
        require(value.has_value(), "computed has no value (initial compute failed)");
        return *value;
    }

    /// Why the latest computation failed.
    std::optional<std::string> error() const { return state_->error; }

    /// Runs the computation and gives its value, or the cached one when it fails or throws. Only `error` changes.
    std::optional<T> recompute() const {
        try {
            Result<T> value = state_->compute();
            if (value) {
                state_->error.reset();
                return std::move(*value);
            }
            state_->error = std::move(value.error());
        } catch (...) {
            state_->error = "compute panicked";
        }
        return state_->cache;
    }

    /// Subscribers hear of changes only, so not of the first value.
    Subscription subscribe(Subscriber<T> subscriber) const {
        return state_->notifier->subscribe(std::move(subscriber));
    }

    /// Drops the subscribers and stops following changes; `get` still works.
    void dispose() const { state_->notifier->dispose(); }

private:
    struct State {
        ~State() {
            for (Subscription& subscription : subscriptions) {
                subscription.unsubscribe();
            }
        }

        std::shared_ptr<Notifier<T>> notifier = std::make_shared<Notifier<T>>();
        std::vector<Dependency> dependencies;
        std::vector<Subscription> subscriptions;
        Compute compute;
        std::vector<std::uint64_t> snapshot;  // the dependencies' versions after the latest computation
        std::optional<T> cache;
        std::optional<T> announced;
        std::optional<T> pending;  // the value that subscribers last saw, while a flush is due
        std::optional<std::string> error;
    };

    explicit Computed(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::vector<std::uint64_t> versions() const {
        std::vector<std::uint64_t> found;
        for (const Dependency& dependency : state_->dependencies) {
            found.push_back(dependency.version());
        }
        return found;
    }

    void refresh() const {
        state_->cache = recompute();
        state_->snapshot = versions();
    }

    std::optional<T> current() const {
        if (versions() != state_->snapshot) {
            refresh();
        }
        return state_->cache;
    }

    void on_dependency_changed() const {
        if (state_->notifier->disposed()) {
            return;
        }
        const std::optional<T> value = current();
        if (!value || value == state_->announced) {
            return;
        }
        const std::optional<T> previous = std::exchange(state_->announced, value);
        state_->notifier->advance_version();
        if (!previous || state_->pending) {
            return;
        }
        if (in_batch()) {
            state_->pending = previous;
            defer_until_batch_end(state_.get(), [self = *this] { self.flush_batch(); });
        } else {
            state_->notifier->notify({ChangeKind::Set, *previous, *value});
        }
    }

    void flush_batch() const {
        if (const std::optional<T> before = std::exchange(state_->pending, std::nullopt)) {
            const T value = get();
            state_->announced = value;
            if (*before != value) {
                state_->notifier->notify({ChangeKind::Set, *before, value, kBatchOrigin});
            }
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace kestro::binding
