/*
 * Opens and closes a panel by moving a progress value between 0, hidden, and 1, shown. animate_to
 * starts or redirects a tween, tick copies the tween's value into the progress, and the tween is
 * dropped once it ends. Drawing and hit testing read that stored progress, never the tween, so
 * they agree with each other between ticks.
 */
#include "kestro/gui/animation/animated_panel.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "kestro/base/numbers.hpp"
#include "kestro/base/text.hpp"

namespace kestro::animation {
namespace {

// visual() looks for "fade", "slide" and "scale" inside these names, so a new name takes on the
// effects it contains.
constexpr std::array<std::string_view, 8> kTransitions{
    "fade", "slide", "scale", "fade-slide", "fade-scale", "slide-scale", "fade-slide-scale", "none",
};

/// The axis a panel slides along, and the sign of its offset there; the other axis stays at rest.
struct Direction {
    std::string_view name;
    bool horizontal;
    double sign;
};

constexpr std::array kDirections{
    Direction{"left", true, -1.0},
    Direction{"right", true, 1.0},
    Direction{"up", false, -1.0},
    Direction{"down", false, 1.0},
};

const Direction* find_direction(std::string_view name) {
    const auto found = std::ranges::find(kDirections, name, &Direction::name);
    return found == kDirections.end() ? nullptr : &*found;
}

}  // namespace

// The direction is checked even for transitions that don't slide, so a stored one is good if the
// transition changes later.
Result<> parse_transition(std::string_view transition, std::string_view direction) {
    if (std::ranges::find(kTransitions, transition) == kTransitions.end()) {
        return failure(fmt::format("unknown transition {} (have: {})", quote(transition), join(kTransitions, ", ")));
    }
    if (!find_direction(direction)) {
        return failure(fmt::format("unknown direction {}", quote(direction)));
    }
    return {};
}

// Starts at rest at one end. target_ copies progress_, so progress_ must be declared first in the
// class.
AnimatedPanel::AnimatedPanel(std::string name, bool shown)
    : title(std::move(name)), progress_(shown ? 1.0 : 0.0), target_(progress_) {}

Result<> AnimatedPanel::set_transition(std::string_view transition, std::string_view direction) {
    // Both names are checked before either is stored, so a failure leaves the old pair intact.
    Result<> checked = parse_transition(transition, direction);
    if (checked) {
        transition_ = transition;
        direction_ = direction;
    }
    return checked;
}

void AnimatedPanel::animate_to(double target) {
    // Turning round midway takes only the share of time for the distance left: from 0.3 back to 0
    // takes 0.3 of the duration. Without a tween the full duration applies.
    const double time = tween_ ? std::abs(target - progress_) * duration : duration;
    target_ = target;
    if (transition_ == "none" || time == 0.0) {
        tween_.reset();
        progress_ = target;
        return;
    }
    if (tween_) {
        tween_->retarget(target, time, easing);
        // A paused tween would otherwise keep still after being given a new target.
        tween_->resume();
    } else {
        tween_ = Tween(progress_, target, time).easing(easing);
    }
    // Must come after the tween is set, because stop jumps to the target only while there is one.
    if (animator.prefs().reduced_motion) {
        stop(true);
    }
}

void AnimatedPanel::tick(double dt) {
    if (!tween_) {
        return;
    }
    tween_->tick(dt);
    progress_ = tween_->value();
    if (!tween_->is_active()) {
        // Lands on the exact target, whatever rounding the last value of the tween carried.
        stop(true);
    }
}

void AnimatedPanel::pause() {
    if (tween_) {
        tween_->pause();
    }
}

// Without the jump the panel stays where it is, part way if need be.
void AnimatedPanel::stop(bool jump) {
    if (tween_ && jump) {
        progress_ = target_;
    }
    tween_.reset();
}

bool AnimatedPanel::is_visible() const {
    // A panel that is opening counts as visible from the start, while its progress is still 0; one
    // that is closing does so until it reaches 0.
    return progress_ > 0.0 || (is_moving() && target_ == 1.0);
}

// Ignores clicks until the panel is at least half shown. The right and bottom edges count as
// inside, and the saturating sums keep a rectangle near the integer limit from overflowing.
bool AnimatedPanel::hit_test(int x, int y, const Rect& rect) const {
    return progress_ >= 0.5 && x >= rect.x && x <= saturating_add(rect.x, rect.width) && y >= rect.y &&
           y <= saturating_add(rect.y, rect.height);
}

PanelVisual AnimatedPanel::visual() const {
    PanelVisual visual{.opacity = progress_ > 0.0 ? 1.0 : 0.0};
    if (transition_.contains("fade")) {
        // Only opacity is clamped; offset and scale follow a progress outside 0 to 1 as it is.
        visual.opacity = clamp_to(progress_, 0.0, 1.0);
    }
    if (transition_.contains("slide")) {
        // Dereferenced without a test, which relies on direction_ holding a name from the table,
        // as set_transition ensures.
        const Direction& direction = *find_direction(direction_);
        // The offset shrinks to 0 as the panel opens: "left" with a distance of 40 at progress
        // 0.25 gives -30.
        const double offset = (1.0 - progress_) * distance;
        (direction.horizontal ? visual.dx : visual.dy) = direction.sign * offset;
    }
    if (transition_.contains("scale")) {
        // Runs from 0.92 to 1, so halfway the scale is 0.96.
        visual.scale = progress_ * 0.08 + 0.92;
    }
    return visual;
}

}  // namespace kestro::animation
