// The common activation behaviour.
#pragma once

#include "kestro/base/callback.hpp"
#include "kestro/widget/widget.hpp"

namespace kestro {

/// A widget that counts its activations and reports them. Unless an archetype has input rules of its own, a left
/// click activates it, and so do Enter and the space bar while it is focused.
class ActivatableWidget : public Widget {
public:
    using Widget::Widget;

    std::uint32_t activation_count() const override { return activation_count_; }
    void activate() override;

    bool mouse_press(int x, int y, int button) override;
    bool mouse_release(int x, int y, int button) override;
    bool key_press(NavKey key, std::optional<char> ch) override;

    Callback<void()> on_activate;

protected:
    /// What a click or a key does, for archetypes in which that is more than `activate`.
    virtual void activate_by_user() { activate(); }

private:
    std::uint32_t activation_count_ = 0;
};

}  // namespace kestro
