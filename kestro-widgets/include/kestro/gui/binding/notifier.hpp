// Change records, and their delivery to subscribers in rounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "kestro/base/callback.hpp"
#include "kestro/base/scope_guard.hpp"

namespace kestro::binding {

/// How many changes one set may cause on its own observable, its own included.
inline constexpr std::size_t kMaxRounds = 100;

/// Stored in one byte. The values between are kept free.
enum class ChangeKind : std::uint8_t { Set = 0, ErrorChanged = 3 };

template <typename T>
struct ChangeEvent {
    ChangeKind kind = ChangeKind::Set;
    T old_value{};
    T new_value{};                        ///< for `ErrorChanged`, both are the current value
    std::optional<std::string> origin{};  ///< "batch" when the end of a batch sent it
    std::optional<std::string> error{};   ///< for `ErrorChanged`, the new message; nothing when it was cleared
};

template <typename T>
using Subscriber = Callback<void(const ChangeEvent<T>&)>;

/// Subscribers were still changing a value after `kMaxRounds` rounds.
class BindingLoopError : public std::runtime_error {
public:
    explicit BindingLoopError(std::string_view name);
};

/// The means to remove one subscriber. Destroying it leaves the subscriber registered.
class Subscription {
public:
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}

    /// Takes effect at once, also in the middle of a round. Harmless when repeated or when the observable is gone.
    void unsubscribe();
    bool done() const { return !cancel_; }

private:
    std::function<void()> cancel_;
};

/// Counts from 1 on each thread.
std::uint64_t next_subscriber_id();

[[noreturn]] void refuse_disposed(std::string_view name);

/// The subscribers and the version of one observable or computed value. Must be owned by a `std::shared_ptr`.
template <typename T>
class Notifier : public std::enable_shared_from_this<Notifier<T>> {
public:
    explicit Notifier(std::string name = {}) : name_(std::move(name)) {}

    std::uint64_t version() const { return version_; }
    void advance_version() { ++version_; }

    bool disposed() const { return disposed_; }

    void dispose() {
        disposed_ = true;
        std::exchange(subscribers_, {}).clear();
    }

    void require_live() const {
        if (disposed_) {
            refuse_disposed(name_);
        }
    }

    Subscription subscribe(Subscriber<T> subscriber) {
        const std::uint64_t id = next_subscriber_id();
        require_live();
        subscribers_.emplace(id, std::move(subscriber));
        return Subscription([weak = this->weak_from_this(), id] {
            if (const auto self = weak.lock()) {
                // What the subscriber owns may unsubscribe others as it dies, so it leaves the map first.
                const auto removed = self->subscribers_.extract(id);
            }
        });
    }

    /// A change made during a round waits for the next one. A failure drops the changes that were still waiting.
    void notify(ChangeEvent<T> change) {
        queue_.push_back(std::move(change));
        if (notifying_) {
            return;
        }
        const auto alive = this->shared_from_this();
        const ScopedValue draining(notifying_, true);
        const ScopeGuard leave_idle([this] { queue_.clear(); });
        for (std::size_t round = 0; !queue_.empty(); ++round) {
            if (round == kMaxRounds) {
                throw BindingLoopError(name_);
            }
            const ChangeEvent<T> oldest = std::move(queue_.front());
            queue_.pop_front();
            deliver(oldest);
        }
    }

private:
    // Walks by id rather than by iterator, since a subscriber may add or remove any entry.
    void deliver(const ChangeEvent<T>& change) {
        const std::uint64_t last = subscribers_.empty() ? 0 : subscribers_.rbegin()->first;
        for (auto next = subscribers_.begin(); next != subscribers_.end() && next->first <= last;) {
            const std::uint64_t id = next->first;
            next->second(change);
            next = subscribers_.upper_bound(id);
        }
    }

    std::string name_;
    std::map<std::uint64_t, Subscriber<T>> subscribers_;  // ids grow, so this is registration order
    std::deque<ChangeEvent<T>> queue_;
    std::uint64_t version_ = 0;
    bool disposed_ = false;
    bool notifying_ = false;
};

}  // namespace kestro::binding
