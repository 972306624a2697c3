/*
 * Advances a set of animations frame by frame and logs how long each frame's work took. Ticking,
 * cancelling and finishing all go through sweep, which lets callbacks call back into the animator
 * while it is running. Ended animations are erased only when the outermost sweep closes, and a
 * list that was empty wakes the animator when something is added.
 */
#include "kestro/gui/animation/animator.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

#include "kestro/base/deadline.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/base/scope_guard.hpp"
#include "kestro/base/sort.hpp"

namespace kestro::animation {

// The ring keeps the latest times and overwrites the oldest, while the three counters cover all
// frames since the start.
void FrameLog::record(double frame_ms, bool clamped) {
    ring_[frames_++ % ring_.size()] = frame_ms;
    over_budget_ += frame_ms > kBudgetMs ? 1 : 0;
    clamped_ += clamped ? 1 : 0;
}

FrameStats FrameLog::stats() const {
    FrameStats stats{.frames = frames_, .budget_ms = kBudgetMs, .over_budget = over_budget_, .clamped = clamped_};
    if (frames_ == 0) {
        return stats;
    }
    // Until the ring has filled up, only its first frames_ entries hold times.
    std::vector<double> sorted(ring_.data(), ring_.data() + std::min<std::uint64_t>(frames_, ring_.size()));
    safe_stable_sort(sorted);
    const auto count = static_cast<double>(sorted.size());
    stats.last_ms = ring_[(frames_ - 1) % ring_.size()];
    stats.mean_ms = std::accumulate(sorted.begin(), sorted.end(), 0.0) / count;
    // The index stays below the count, as 0.95 * count is smaller: 20 samples give index 19, the
    // largest, and one sample gives 0.
    stats.p95_ms = sorted[saturate_cast<std::size_t>(0.95 * count)];
    stats.max_ms = sorted.back();
    return stats;
}

// Visits the live animations and removes those that have ended. A callback may start a sweep inside this one, so
// only the outermost removes anything: no animation is destroyed while it runs, and the indices hold.
template <typename Visit>
void Animator::sweep(Afterwards afterwards, Visit visit) {
    const bool outermost = !sweeping_;
    const ScopedValue guard(sweeping_, true);
    // The count is fixed beforehand, so animations added by a callback wait for the next sweep.
    for (std::size_t i = 0, count = active_.size(); i < count; ++i) {
        if (active_[i].is_live()) {
            // Marked before the visit, so a sweep started by this animation's callback already
            // sees it as dropped.
            active_[i].dropped = afterwards == Afterwards::Drop;
            // The animation is held by pointer and stays put even if a callback adds others and
            // active_ reallocates.
            visit(*active_[i].animation);
        }
    }
    if (outermost) {
        std::erase_if(active_, [](const Slot& slot) { return !slot.is_live(); });
    }
}

void Animator::set_prefs(MotionPrefs prefs) {
    // Worked out before prefs_ is overwritten. The new setting is then stored before the sweep, so
    // animations added by its callbacks are finished at once as well.
    const bool turned_on = prefs.reduced_motion && !prefs_.reduced_motion;
    prefs_ = std::move(prefs);
    if (turned_on) {
        sweep(Afterwards::KeepActive, [](Animation& animation) {
            if (animation.respects_reduced_motion()) {
                animation.finish();
            }
        });
    }
}

void Animator::add(std::unique_ptr<Animation> animation) {
    // Finished straight away and never listed, so the animator isn't woken for it.
    if (prefs_.reduced_motion && animation->respects_reduced_motion()) {
        animation->finish();
        return;
    }
    active_.push_back({std::move(animation)});
    // Wakes only on the step from empty to one; with more in the list it has been woken before.
    if (active_.size() == 1) {
        wake();
    }
}

TickReport Animator::tick(double dt) {
    require(is_time_span(dt), "dt must be finite >= 0");
    // Such a frame is not logged, so idle time doesn't distort the statistics.
    if (paused || active_.empty()) {
        return {.active = active_.size()};
    }
    // A long gap between frames advances the animations by max_step at most, so they don't leap
    // ahead.
    const bool clamped = dt > max_step;
    const double step = clamped ? max_step : dt;
    const Clock::time_point start = Clock::now();
    sweep(Afterwards::KeepActive, [step](Animation& animation) { animation.tick(step); });
    // This is the time spent in the animations and their callbacks, not the time between frames.
    const double frame_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    log_.record(frame_ms, clamped);
    return {active_.size(), frame_ms, clamped};
}

// Drops each animation after the call, whatever state it is left in; jump is passed on for the
// animation to interpret.
void Animator::cancel_all(bool jump) {
    sweep(Afterwards::Drop, [jump](Animation& animation) { animation.cancel(jump); });
}

void Animator::finish_all() {
    sweep(Afterwards::Drop, [](Animation& animation) { animation.finish(); });
}

}  // namespace kestro::animation
