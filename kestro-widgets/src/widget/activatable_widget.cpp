#include "kestro/widget/activatable_widget.hpp"

namespace kestro {

void ActivatableWidget::activate() {
    ++activation_count_;
    on_activate();
}

bool ActivatableWidget::mouse_press(int x, int y, int button) {
    return base_mut().press(x, y, button);
}

bool ActivatableWidget::mouse_release(int x, int y, int button) {
    if (!base_mut().release(button) || !is_enabled() || !base().within_bounds(x, y)) {
        return false;
    }
    activate_by_user();
    return true;
}

bool ActivatableWidget::key_press(NavKey key, std::optional<char> /*ch*/) {
    const bool space = (key.kind == NavKey::Char || key.kind == NavKey::Other) && key.value == ' ';
    if (!is_focused() || !is_enabled() || (key != NavKey::Enter && !space)) {
        return false;
    }
    activate_by_user();
    return true;
}

}  // namespace kestro
