// The frame host: it ticks the running animations and times its own work.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "kestro/base/callback.hpp"
#include "kestro/gui/accessibility/motion_prefs.hpp"
#include "kestro/gui/animation/animation.hpp"

namespace kestro::animation {

struct TickReport {
    std::size_t active = 0;  ///< animations still held
    double frame_ms = 0.0;
    bool clamped = false;  ///< the step was cut to `max_step`
};

/// The counts cover every frame that had work; the times only the recent ones.
struct FrameStats {
    std::uint64_t frames = 0;
    double budget_ms = 0.0;
    double last_ms = 0.0;
    double mean_ms = 0.0;
    double p95_ms = 0.0;
    double max_ms = 0.0;
    std::uint64_t over_budget = 0;
    std::uint64_t clamped = 0;
};

/// Keeps the work times of the last 240 frames.
class FrameLog {
public:
    static constexpr double kBudgetMs = 16.7;

    void record(double frame_ms, bool clamped);
    FrameStats stats() const;

private:
    std::array<double, 240> ring_{};
    std::uint64_t frames_ = 0;
    std::uint64_t over_budget_ = 0;
    std::uint64_t clamped_ = 0;
};

/// The animations' callbacks may call any operation; what they add is first ticked in the next frame.
class Animator {
public:
    explicit Animator(bool reduced_motion = false) : prefs_{"host", reduced_motion} {}

    /// Runs when an animation arrives at an idle host, so that the application can restart its frame timer.
    Callback<void()> wake;
    bool paused = false;
    double max_step = 0.1;  ///< seconds

    const MotionPrefs& prefs() const { return prefs_; }

    /// Turning reduced motion on finishes the animations that respect it.
    void set_prefs(MotionPrefs prefs);

    /// Under reduced motion, an animation that respects it is finished and dropped at once.
    void add(std::unique_ptr<Animation> animation);

    TickReport tick(double dt);

    void cancel_all(bool jump);
    void finish_all();

    FrameStats stats() const { return log_.stats(); }

private:
    struct Slot {
        std::unique_ptr<Animation> animation;
        bool dropped = false;

        bool is_live() const { return !dropped && animation->is_active(); }
    };

    enum class Afterwards { KeepActive, Drop };

    template <typename Visit>
    void sweep(Afterwards afterwards, Visit visit);

    MotionPrefs prefs_;
    std::vector<Slot> active_;
    bool sweeping_ = false;
    FrameLog log_;
};

}  // namespace kestro::animation
