/*
 * Keeps a bounded list of visible toasts and a bounded queue behind it, and ages only the visible
 * ones. A new toast enters through the queue, and promote() moves the oldest waiting toasts up
 * whenever there is room, so toasts wait only while the visible list is full. Changes are
 * announced through on_change once both lists are settled.
 */
#include "kestro/gui/toasts/toast_stack.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"

namespace kestro::toasts {
namespace {

std::optional<Toast> take(std::vector<Toast>& list, ToastId id) {
    const auto found = std::ranges::find(list, id, &Toast::id);
    if (found == list.end()) {
        return std::nullopt;
    }
    Toast toast = std::move(*found);
    list.erase(found);
    return toast;
}

void run_once(Callback<void()>& callback) {
    // The callback is emptied before it runs, so a nested or later call cannot run it again.
    std::exchange(callback, nullptr)();
}

}  // namespace

std::string_view kind_name(ToastKind kind) {
    // The order must follow the enumerators' values, and at() throws for a value beyond them.
    constexpr std::array<std::string_view, 4> kNames{"Info", "Success", "Warning", "Error"};
    return kNames.at(static_cast<std::size_t>(kind));
}

double Toast::remaining_fraction() const {
    // An empty timeout compares less than 0.0, so a toast that never expires takes the 1.0 branch.
    return timeout > 0.0 && remaining ? clamp_to(*remaining / *timeout, 0.0, 1.0) : 1.0;
}

std::string Toast::debug_text() const {
    return fmt::format("Toast({}, {}, {})", id, quote(message), kind_name(kind));
}

ToastOptions ToastOptions::with_action(std::string label, Callback<void()> callback) const {
    ToastOptions options = *this;
    options.action_label = std::move(label);
    options.on_action = std::move(callback);
    return options;
}

ToastStack::ToastStack(std::size_t max_visible, std::size_t max_queued, std::optional<double> default_timeout)
    : max_visible_(max_visible), max_queued_(max_queued), default_timeout_(default_timeout) {
    require(max_visible >= 1, "max_visible must be >= 1");
}

ToastId ToastStack::push(std::string message, ToastOptions options) {
    const ToastId id = next_id_++;
    const std::optional<double> timeout = options.timeout.resolve(default_timeout_);
    queue_.push_back({
        .id = id,
        .message = std::move(message),
        .kind = options.kind,
        .timeout = timeout,
        .remaining = timeout,
        .action_label = std::move(options.action_label),
        .on_action = std::move(options.on_action),
        .on_expire = std::move(options.on_expire),
    });
    promote();
    // Checked after promotion, so only toasts still waiting count. One push adds one toast, so one
    // removal is enough. With a limit of 0 and no visible room, the new toast itself is dropped,
    // though its id is still returned.
    if (queue_.size() > max_queued_) {
        queue_.erase(queue_.begin());
        ++dropped_;
    }
    on_change(*this);
    return id;
}

std::optional<Toast> ToastStack::dismiss(ToastId id) {
    std::optional<Toast> toast = take(visible_, id);
    // If the id was not visible, nothing was freed and this moves nothing, so the search of the
    // queue below still finds a waiting toast.
    promote();
    return toast ? std::move(toast) : take(queue_, id);
}

bool ToastStack::close(ToastId id) {
    if (!dismiss(id)) {
        return false;
    }
    on_change(*this);
    return true;
}

std::optional<Toast> ToastStack::invoke_action(ToastId id) {
    std::optional<Toast> toast = dismiss(id);
    if (toast) {
        // Listeners hear of the removal before the action runs, and the action finds the stack
        // already settled.
        on_change(*this);
        run_once(toast->on_action);
    }
    return toast;
}

std::vector<Toast> ToastStack::tick(double dt) {
    std::vector<Toast> expired;
    // The negated test also turns away NaN.
    if (!(dt > 0.0) || visible_.empty()) {
        return expired;
    }
    for (auto toast = visible_.begin(); toast != visible_.end();) {
        if (toast->remaining) {
            *toast->remaining -= dt;
        }
        if (toast->remaining && *toast->remaining <= 0.0) {
            expired.push_back(std::move(*toast));
            toast = visible_.erase(toast);
        } else {
            ++toast;
        }
    }
    // Promotion follows the aging loop, so promoted toasts start with their full time.
    promote();
    // The expired toasts are in a local list by now, so a callback may push or close toasts
    // without disturbing this loop.
    for (Toast& toast : expired) {
        run_once(toast.on_expire);
    }
    on_change(*this);
    return expired;
}

void ToastStack::promote() {
    while (!queue_.empty() && visible_.size() < max_visible_) {
        visible_.push_back(std::move(queue_.front()));
        queue_.erase(queue_.begin());
    }
}

void ToastStack::clear() {
    // Toasts cleared here run no on_expire callback, and the dropped count stays as it is.
    visible_.clear();
    queue_.clear();
    on_change(*this);
}

std::optional<ToastId> ToastStack::handle_key(KeyCode key) {
    if (key != NamedKey::Escape || visible_.empty()) {
        return std::nullopt;
    }
    const ToastId newest = visible_.back().id;
    close(newest);
    return newest;
}

// The pointer refers into one of the lists and is good only until that list changes.
const Toast* ToastStack::find(ToastId id) const {
    for (const std::vector<Toast>* list : {&visible_, &queue_}) {
        if (const auto found = std::ranges::find(*list, id, &Toast::id); found != list->end()) {
            return &*found;
        }
    }
    return nullptr;
}

}  // namespace kestro::toasts
