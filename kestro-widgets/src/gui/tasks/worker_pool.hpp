// The threads that run a task runner's jobs.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <thread>
#include <vector>

#include "kestro/gui/tasks/context.hpp"

#include "gui/tasks/events.hpp"

namespace kestro::tasks {

/// One run of a task, with all its attempts.
struct TaskJob {
    TaskId id = 0;
    TaskWork work;
    RetryPolicy policy;
    CancelToken token;
    std::atomic<bool> claimed = false;

    /// True for the first caller only, who then owes the run its outcome: the worker that takes the job, or a
    /// cancel that comes sooner.
    bool claim() { return !claimed.exchange(true); }
};

struct PoolState;
class JobQueue;

/// Belongs to one thread. Workers hold on to all that they touch, so destroying the pool does not wait for them.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t size);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    std::size_t size() const;
    std::size_t peak_running() const;
    EventSink& events() const;

    /// Starts the workers first, unless they are there.
    void post(std::shared_ptr<TaskJob> job);

    /// The workers end once the jobs posted so far are done.
    void stop(bool join);

private:
    void ensure_workers();

    std::shared_ptr<PoolState> state_;
    std::shared_ptr<JobQueue> jobs_;
    std::vector<std::thread> workers_;
};

}  // namespace kestro::tasks
