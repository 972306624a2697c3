/*
 * Owns child widgets and offers them input in the order they were added, until one takes it.
 * Presses, releases and keys that no child wants go to the parent's own ActivatableWidget
 * handling; moves end with the children.
 */
#include "kestro/archetypes/parent_widget.hpp"

#include "kestro/base/misuse.hpp"
#include "kestro/paint/faces.hpp"

namespace kestro {

template <typename Offer>
bool ParentWidget::any_child_takes(Offer offer) {
    // By index, because a child's callback may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (offer(*children_[i])) {
            return true;
        }
    }
    return false;
}

void ParentWidget::add_child(std::unique_ptr<Widget> child) {
    // Painting and input use the children without testing for null.
    require(child != nullptr, "child must not be null");
    children_.push_back(std::move(child));
}

bool ParentWidget::mouse_press(int x, int y, int button) {
    if (!contains(x, y) || !is_enabled()) {
        return false;
    }
    // Comes before the offer, so the parent is focused even when a child takes the press.
    set_focused(true);
    return any_child_takes([&](Widget& child) { return child.mouse_press(x, y, button); }) ||
           ActivatableWidget::mouse_press(x, y, button);
}

bool ParentWidget::mouse_release(int x, int y, int button) {
    // Has no position test, so a child can hear of a release outside the parent.
    return any_child_takes([&](Widget& child) { return child.mouse_release(x, y, button); }) ||
           ActivatableWidget::mouse_release(x, y, button);
}

bool ParentWidget::mouse_move(int x, int y) {
    return any_child_takes([&](Widget& child) { return child.mouse_move(x, y); });
}

bool ParentWidget::key_press(NavKey key, std::optional<char> ch) {
    return any_child_takes([&](Widget& child) { return child.key_press(key, ch); }) ||
           ActivatableWidget::key_press(key, ch);
}

void ParentWidget::paint_children(Painter& painter, const StyleSet& styles) {
    const Palette* palette = current_palette();
    for (const auto& child : children_) {
        if (palette) {
            // Lets the child blend its edges with the parent's surface instead of the general
            // background.
            with_backdrop(palette->surface, *child, painter, styles);
        } else {
            child->paint(painter, styles);
        }
    }
}

}  // namespace kestro
