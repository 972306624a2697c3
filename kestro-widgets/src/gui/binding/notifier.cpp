/*
 * Supplies the loop error, cancellation and subscriber ids that observables share.
 */
#include "kestro/gui/binding/notifier.hpp"

#include <fmt/core.h>

#include "kestro/base/misuse.hpp"
#include "kestro/base/text.hpp"

namespace kestro::binding {

BindingLoopError::BindingLoopError(std::string_view name)
    : std::runtime_error(
          fmt::format("BindingLoopError: {} subscribers kept changing it for {} rounds", quote(name), kMaxRounds)) {}

void Subscription::unsubscribe() {
    // The callback is taken out before it runs, so a repeated or nested call does nothing.
    if (const auto cancel = std::exchange(cancel_, nullptr)) {
        cancel();
    }
}

std::uint64_t next_subscriber_id() {
    // Ids start at 1 in each thread, so they are unique only within one.
    thread_local std::uint64_t last = 0;
    return ++last;
}

void refuse_disposed(std::string_view name) {
    misuse(fmt::format("observable {} is disposed", quote(name)));
}

}  // namespace kestro::binding
