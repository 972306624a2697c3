// Short-lived notification cards: a few visible ones that count down, and a queue behind them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/callback.hpp"
#include "kestro/base/change_callback.hpp"
#include "kestro/gui/input/key_code.hpp"

namespace kestro::toasts {

using ToastId = std::uint64_t;

enum class ToastKind { Info, Success, Warning, Error };

/// "Info", "Success", "Warning" or "Error".
std::string_view kind_name(ToastKind kind);

struct Toast {
    ToastId id = 0;
    std::string message;
    ToastKind kind = ToastKind::Info;
    std::optional<double> timeout;    ///< seconds; without one the toast stays until it is dismissed
    std::optional<double> remaining;  ///< seconds; present exactly when `timeout` is
    std::optional<std::string> action_label;
    Callback<void()> on_action;
    Callback<void()> on_expire;

    /// 0..1, and 1 without a positive timeout.
    double remaining_fraction() const;

    /// `Toast(1, "Saved", Info)`
    std::string debug_text() const;
};

/// How long a new toast asks to be shown.
class ToastTimeout {
public:
    static constexpr ToastTimeout stack_default() { return {true, std::nullopt}; }
    static constexpr ToastTimeout never() { return {false, std::nullopt}; }
    /// Zero or less expires at the first tick.
    static constexpr ToastTimeout seconds(double value) { return {false, value}; }

    constexpr std::optional<double> resolve(std::optional<double> default_timeout) const {
        return uses_default_ ? default_timeout : seconds_;
    }

private:
    constexpr ToastTimeout(bool uses_default, std::optional<double> value)
        : uses_default_(uses_default), seconds_(value) {}

    bool uses_default_;
    std::optional<double> seconds_;
};

struct ToastOptions {
    ToastKind kind = ToastKind::Info;
    ToastTimeout timeout = ToastTimeout::stack_default();
    std::optional<std::string> action_label;
    Callback<void()> on_action;
    Callback<void()> on_expire;

    [[nodiscard]] ToastOptions with_action(std::string label, Callback<void()> callback) const;
};

/// It has no timer of its own: the host calls `tick`.
class ToastStack {
public:
    static constexpr std::size_t kDefaultMaxQueued = 8;

    ToastStack() = default;
    ToastStack(std::size_t max_visible, std::size_t max_queued, std::optional<double> default_timeout);

    ChangeCallback<const ToastStack&> on_change;

    /// A full queue drops its oldest toast, which is the new one when `max_queued` is 0.
    ToastId push(std::string message, ToastOptions options = {});

    /// Removes a toast without running any callback, not even `on_change`.
    std::optional<Toast> dismiss(ToastId id);

    /// `dismiss`, and then `on_change` when there was such a toast.
    bool close(ToastId id);

    /// `close`, and then the toast's `on_action`.
    std::optional<Toast> invoke_action(ToastId id);

    /// Counts the visible toasts down by `dt` seconds and returns those that expired. A step that is not
    /// positive does nothing.
    std::vector<Toast> tick(double dt);

    /// Moves queued toasts into the free visible places.
    void promote();

    void clear();

    /// Escape closes the newest visible toast and gives its id.
    std::optional<ToastId> handle_key(KeyCode key);

    /// Null for an unknown id; valid until the stack next changes.
    const Toast* find(ToastId id) const;

    /// Both lists have their oldest toast first.
    const std::vector<Toast>& visible() const { return visible_; }
    const std::vector<Toast>& queue() const { return queue_; }

    std::size_t max_visible() const { return max_visible_; }
    std::size_t max_queued() const { return max_queued_; }
    std::optional<double> default_timeout() const { return default_timeout_; }

    /// How many toasts were lost to a full queue.
    std::uint64_t dropped() const { return dropped_; }

private:
    std::size_t max_visible_ = 3;
    std::size_t max_queued_ = kDefaultMaxQueued;
    std::optional<double> default_timeout_ = 5.0;
    std::vector<Toast> visible_;
    std::vector<Toast> queue_;
    ToastId next_id_ = 1;
    std::uint64_t dropped_ = 0;
};

}  // namespace kestro::toasts
