// Holding back notifications until a group of changes is complete.
#pragma once

#include <functional>

namespace kestro::binding {

/// The `origin` of the changes that the end of a batch sends.
inline constexpr const char* kBatchOrigin = "batch";

/// Runs `changes`; afterwards each value that they changed sends one `Set`, in the order of the first changes.
/// Batches nest, and the outermost one flushes, after it has closed. Every flush runs even when `changes` or another
/// flush throws; the first failure is then rethrown.
void batch(const std::function<void()>& changes);

bool in_batch();

/// Queues `flush` for the end of this thread's batch, unless one is already queued under `key`.
void defer_until_batch_end(const void* key, std::function<void()> flush);

}  // namespace kestro::binding
