// Showing and hiding a panel by fading, sliding and scaling it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kestro/base/rect.hpp"
#include "kestro/base/result.hpp"
#include "kestro/gui/animation/animator.hpp"
#include "kestro/gui/animation/tween.hpp"

namespace kestro::animation {

/// What the owner applies when it draws the panel.
struct PanelVisual {
    double opacity = 1.0;
    double dx = 0.0;  ///< pixels from the resting place
    double dy = 0.0;
    double scale = 1.0;  ///< about the centre

    bool operator==(const PanelVisual&) const = default;
};

/// A transition is "none", or any of "fade", "slide" and "scale" joined by '-' in that order. A direction is
/// "left", "right", "up" or "down".
[[nodiscard]] Result<> parse_transition(std::string_view transition, std::string_view direction);

class AnimatedPanel {
public:
    AnimatedPanel(std::string name, bool shown);

    std::string title;
    std::string easing{kDefaultEasing};
    double duration = 0.28;  ///< seconds for a full show or hide
    double distance = 28.0;  ///< pixels that the hidden panel has slid
    Animator animator;       ///< only holds the motion preference

    [[nodiscard]] Result<> set_transition(std::string_view transition, std::string_view direction);

    /// A movement under way is redirected, and takes time in proportion to the way it has to go.
    void animate_to(double target);
    void show() { animate_to(1.0); }
    void hide() { animate_to(0.0); }
    void toggle() { animate_to(target_ == 1.0 ? 0.0 : 1.0); }

    void tick(double dt);

    /// Holds the movement until it is given a target again.
    void pause();

    /// Ends the movement where it is, or with `jump` at its target.
    void stop(bool jump);

    /// From 0, hidden, to 1, shown.
    double progress() const { return progress_; }
    double target() const { return target_; }
    bool is_moving() const { return tween_.has_value(); }

    /// Also true for a panel that has only just begun to show.
    bool is_visible() const;

    /// The edges count; a panel that is less than half shown is never hit.
    bool hit_test(int x, int y, const Rect& rect) const;

    PanelVisual visual() const;

private:
    std::string transition_ = "fade-slide";
    std::string direction_ = "right";
    double progress_;
    double target_;
    std::optional<Tween> tween_;  ///< dropped as soon as it is over
};

}  // namespace kestro::animation
