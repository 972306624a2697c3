#include "kestro/gui/animation/timeline.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kestro/base/misuse.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/gui/animation/tween.hpp"

namespace kestro::animation {
namespace {

// An entry whose window has passed but which still runs. Rounding can leave the steps just short of its length,
// and one without length gets no step at all, so a running or idle tween is finished and a timeline's clock is
// brought to its end, where it settles its own entries. Paused entries and animations of other kinds decide for
// themselves when they are done.
void settle(Animation& animation) {
    if (auto* tween = dynamic_cast<Tween*>(&animation); tween != nullptr && tween->state() != TweenState::Paused) {
        tween->finish();
    } else if (auto* timeline = dynamic_cast<Timeline*>(&animation); timeline != nullptr) {
        timeline->tick(std::max(timeline->duration() - timeline->elapsed(), 0.0));
    }
}

void play_between(Animation& animation, double start, double previous, double now) {
    const double length = animation.duration();
    require(length >= 0.0, "an animation's duration must be >= 0");
    const double from = clamp_to(previous - start, 0.0, length);
    const double to = clamp_to(now - start, 0.0, length);
    if (to > from && animation.is_active()) {
        animation.tick(to - from);
    }
    if (now >= start + length && animation.is_active()) {
        settle(animation);
    }
}

}  // namespace

// By index, since a callback may add entries; and only while no callback has ended the timeline.
template <typename Visit>
void Timeline::visit_entries(Visit visit) {
    for (std::size_t i = 0, count = entries_.size(); i < count && is_active(); ++i) {
        visit(*entries_[i].animation, entries_[i].start);
    }
}

Timeline Timeline::sequence(Animations animations) {
    Timeline timeline;
    double start = 0.0;
    for (auto& animation : animations) {
        const double length = animation->duration();
        timeline.add(start, std::move(animation));
        if (!std::isfinite(length)) {
            break;
        }
        start += length;
    }
    return timeline;
}

Timeline Timeline::stagger(Animations animations, double gap) {
    Timeline timeline;
    for (std::size_t i = 0; i < animations.size(); ++i) {
        timeline.add(static_cast<double>(i) * gap, std::move(animations[i]));
    }
    return timeline;
}

Timeline Timeline::parallel(Animations animations) {
    return stagger(std::move(animations), 0.0);
}

void Timeline::add(double start, std::unique_ptr<Animation> animation) {
    entries_.push_back({start, std::move(animation)});
}

void Timeline::tick(double dt) {
    require(is_time_span(dt), "assertion failed: dt.is_finite() && dt >= 0.0");
    const double previous = elapsed();
    if (!advance(dt)) {
        return;
    }
    const double now = elapsed();
    visit_entries([=](Animation& animation, double start) { play_between(animation, start, previous, now); });
    const bool busy = std::ranges::any_of(entries_, &Animation::is_active, &TimelineEntry::animation);
    if (!busy && now >= duration()) {
        end(TweenState::Finished);
    }
}

void Timeline::finish() {
    visit_entries([](Animation& animation, double /*start*/) { animation.finish(); });
    end(TweenState::Finished);
}

void Timeline::cancel(bool jump) {
    visit_entries([jump](Animation& animation, double /*start*/) { animation.cancel(jump); });
    end(TweenState::Cancelled);
}

double Timeline::duration() const {
    double total = 0.0;
    for (const auto& [start, animation] : entries_) {
        total = max_skip_nan(total, start + animation->duration());
    }
    return total;
}

double Timeline::progress() const {
    const double total = duration();
    return total == 0.0 ? 1.0 : clamp_to(elapsed() / total, 0.0, 1.0);
}

}  // namespace kestro::animation
