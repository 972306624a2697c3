/*
 * Holds back notifications during a batch and runs them when the outermost one on the same thread
 * closes. An exception from the changes or from a flush does not stop the remaining flushes; the
 * first one is rethrown after them.
 */
#include "kestro/gui/binding/batch.hpp"

#include <cstddef>
#include <exception>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kestro::binding {
namespace {

struct BatchState {
    std::size_t depth = 0;
    std::unordered_set<const void*> keys;
    std::vector<std::function<void()>> flushes;
};

thread_local BatchState state;

void run_keeping_first_failure(const std::function<void()>& action, std::exception_ptr& first_failure) {
    try {
        action();
    } catch (...) {
        if (!first_failure) {
            first_failure = std::current_exception();
        }
    }
}

}  // namespace

void batch(const std::function<void()>& changes) {
    std::exception_ptr first_failure;
    ++state.depth;
    run_keeping_first_failure(changes, first_failure);
    if (--state.depth == 0) {
        // The queue is taken out, since a subscriber may open a batch of its own.
        const BatchState closed = std::exchange(state, {});
        for (const auto& flush : closed.flushes) {
            run_keeping_first_failure(flush, first_failure);
        }
    }
    if (first_failure) {
        std::rethrow_exception(first_failure);
    }
}

bool in_batch() {
    return state.depth > 0;
}

// Keeps the first flush given for a key and drops later ones until the queue is taken out. Outside
// a batch, a flush waits for the next batch to close.
void defer_until_batch_end(const void* key, std::function<void()> flush) {
    if (state.keys.insert(key).second) {
        state.flushes.push_back(std::move(flush));
    }
}

}  // namespace kestro::binding
