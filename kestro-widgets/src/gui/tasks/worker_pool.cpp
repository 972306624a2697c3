/*
 * Runs jobs on a fixed number of threads and reports their steps as events. Threads start with the
 * first posted job, take jobs from a shared queue, claim them and make attempts until one
 * succeeds, the job is cancelled or the attempts are used up. Queue and pool state are held by
 * shared pointers, so a detached worker can go on after the pool is gone. A stopped pool can be
 * posted to again and then gets a new queue and new threads.
 */
#include "gui/tasks/worker_pool.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <utility>

#include <pthread.h>

#include <fmt/core.h>

namespace kestro::tasks {

class JobQueue {
public:
    void push(std::shared_ptr<TaskJob> job) {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        changed_.notify_one();
    }

    // Jobs already queued are still handed out, so closing does not cancel them.
    void close() {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        changed_.notify_all();
    }

    /// Blocks for the next job; null once the queue is closed and empty.
    std::shared_ptr<TaskJob> pop() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return closed_ || !jobs_.empty(); });
        if (jobs_.empty()) {
            return nullptr;
        }
        std::shared_ptr<TaskJob> job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<TaskJob>> jobs_;
    bool closed_ = false;
};

/// Counts the attempts under way, and holds them to the pool's size: workers that were stopped without a join may
/// still be busy when a retry starts new ones.
class AttemptSlots {
public:
    explicit AttemptSlots(std::size_t limit) : limit_(limit) {}

    void acquire() {
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [this] { return running_ < limit_; });
        peak_ = std::max(peak_, ++running_);
    }

    void release() {
        const std::lock_guard lock(mutex_);
        --running_;
        freed_.notify_one();
    }

    std::size_t limit() const { return limit_; }

    std::size_t peak() {
        const std::lock_guard lock(mutex_);
        return peak_;
    }

private:
    std::size_t limit_;
    std::mutex mutex_;
    std::condition_variable freed_;
    std::size_t running_ = 0;
    std::size_t peak_ = 0;
};

struct PoolState {
    explicit PoolState(std::size_t size) : slots(size) {}

    EventSink events;
    AttemptSlots slots;
};

namespace {

constexpr std::size_t kMaxThreadNameBytes = 15;

TaskResult call_contained(const TaskWork& work, const TaskCtx& context) {
    // An exception leaving the thread would end the process, and run_attempt relies on a plain
    // return to give its slot back.
    try {
        return work(context);
    } catch (const std::exception& error) {
        return std::unexpected(TaskError::failed(error.what()));
    } catch (...) {
        return std::unexpected(TaskError::failed("unknown exception"));
    }
}

TaskResult run_attempt(PoolState& pool, const TaskJob& job, std::uint32_t attempt) {
    pool.slots.acquire();
    // Sent only once a slot is held, so that a task does not show as running while it waits for
    // one.
    pool.events.send(job.id, report::Started{attempt});
    TaskResult result = call_contained(job.work, TaskCtx(pool.events, job.token, job.id, attempt));
    // Freed before any backoff, so a job waiting to retry holds its thread but no slot.
    pool.slots.release();
    return result;
}

/// Returns the job's last report.
Report run_job(PoolState& pool, const TaskJob& job) {
    if (job.token.is_cancelled()) {
        return report::Cancelled{"cancelled before start"};
    }
    for (std::uint32_t attempt = 1;; ++attempt) {
        TaskResult result = run_attempt(pool, job, attempt);
        // Work that finishes in spite of a cancel still ends as cancelled.
        if (result && job.token.is_cancelled()) {
            return report::Cancelled{"cancelled (result discarded)"};
        }
        if (result) {
            return report::Done{std::move(*result)};
        }
        if (result.error().is_cancelled()) {
            return report::Cancelled{"cancelled by request"};
        }
        // With max_attempts at 3, the third failure ends the job, after two delays.
        if (attempt >= job.policy.max_attempts) {
            return report::Failed{result.error().text()};
        }
        const double delay = job.policy.delay_after(attempt);
        pool.events.send(job.id, report::Retrying{attempt, delay, result.error().text()});
        // Returns at once if the cancel came during the attempt that has just failed.
        if (job.token.wait(delay)) {
            return report::Cancelled{"cancelled during backoff"};
        }
    }
}

void worker_main(const std::shared_ptr<PoolState>& pool, const std::shared_ptr<JobQueue>& jobs, std::size_t number) {
    // Linux refuses thread names longer than 15 bytes, and the prefix takes 14, so a number of two
    // digits keeps only its first.
    const std::string name = fmt::format("veltrano-task-{}", number).substr(0, kMaxThreadNameBytes);
    pthread_setname_np(pthread_self(), name.c_str());
    while (const std::shared_ptr<TaskJob> job = jobs->pop()) {
        // Fails when the runner's cancel claimed the job first; the runner then closes the record
        // itself, so nothing is sent.
        if (job->claim()) {
            pool->events.send(job->id, run_job(*pool, *job));
        }
    }
}

}  // namespace

WorkerPool::WorkerPool(std::size_t size) : state_(std::make_shared<PoolState>(size)) {}

WorkerPool::~WorkerPool() {
    // Jobs still queued or running carry on in detached threads, but what they report from here on
    // is dropped.
    state_->events.close();
    stop(false);
}

std::size_t WorkerPool::size() const {
    return state_->slots.limit();
}

std::size_t WorkerPool::peak_running() const {
    return state_->slots.peak();
}

EventSink& WorkerPool::events() const {
    return state_->events;
}

void WorkerPool::post(std::shared_ptr<TaskJob> job) {
    ensure_workers();
    jobs_->push(std::move(job));
}

void WorkerPool::stop(bool join) {
    if (jobs_) {
        // Closing must come before the join, or workers waiting in pop would not wake. With jobs_
        // empty, the next post builds a new queue.
        std::exchange(jobs_, nullptr)->close();
    }
    for (std::thread& worker : workers_) {
        if (join) {
            worker.join();
        } else {
            worker.detach();
        }
    }
    workers_.clear();
}

void WorkerPool::ensure_workers() {
    if (!jobs_) {
        jobs_ = std::make_shared<JobQueue>();
    }
    // If a thread cannot be started, those already running stay in the list and the next post
    // tries again for the rest.
    try {
        while (workers_.size() < size()) {
            workers_.emplace_back(worker_main, state_, jobs_, workers_.size() + 1);
        }
    } catch (const std::system_error& error) {
        throw std::system_error(error.code(), "spawn task worker");
    }
}

}  // namespace kestro::tasks
