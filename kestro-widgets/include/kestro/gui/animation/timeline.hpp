// Several animations on one clock.
#pragma once

#include <memory>
#include <vector>

#include "kestro/gui/animation/animation.hpp"

namespace kestro::animation {

using Animations = std::vector<std::unique_ptr<Animation>>;

struct TimelineEntry {
    double start = 0.0;  ///< on the timeline's clock; may be negative
    std::unique_ptr<Animation> animation;
};

/// Hands each entry the part of every step that falls between its start and its end.
/// The entries' callbacks may add to the timeline or end it.
class Timeline final : public PausableAnimation {
public:
    /// One after another. Those behind an endless animation could never start, and are dropped.
    static Timeline sequence(Animations animations);
    static Timeline stagger(Animations animations, double gap);
    static Timeline parallel(Animations animations);

    /// An entry added during a tick joins in from the next one.
    void add(double start, std::unique_ptr<Animation> animation);

    void tick(double dt) override;
    void finish() override;
    void cancel(bool jump) override;

    /// Until the last entry ends.
    double duration() const override;

    /// 0..1; always 0 for an endless timeline, and 1 for one without length.
    double progress() const;

    const std::vector<TimelineEntry>& entries() const { return entries_; }

private:
    template <typename Visit>
    void visit_entries(Visit visit);

    std::vector<TimelineEntry> entries_;
};

}  // namespace kestro::animation
