// What containers and dialogs have in common.
#pragma once

#include <memory>
#include <vector>

#include "kestro/widget/activatable_widget.hpp"

namespace kestro {

/// Owns children, paints them in the order they were added and offers them all input in that order. What no child
/// takes goes to the common activation behaviour.
class ParentWidget : public ActivatableWidget {
public:
    using ActivatableWidget::ActivatableWidget;

    /// The child keeps its own bounds, which are window coordinates.
    void add_child(std::unique_ptr<Widget> child);
    std::size_t child_count() const override { return children_.size(); }

    bool mouse_press(int x, int y, int button) override;
    bool mouse_release(int x, int y, int button) override;
    bool mouse_move(int x, int y) override;
    bool key_press(NavKey key, std::optional<char> ch) override;

protected:
    void paint_children(Painter& painter, const StyleSet& styles);

private:
    template <typename Offer>
    bool any_child_takes(Offer offer);

    std::vector<std::unique_ptr<Widget>> children_;
};

}  // namespace kestro
