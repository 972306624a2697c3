// A feature panel as a widget: a still picture of the state that its properties describe.
#pragma once

#include <memory>

#include "kestro/gallery/properties.hpp"
#include "kestro/widget/widget.hpp"

namespace kestro {

class PilotWidget final : public Widget {
public:
    PilotWidget(const PilotKind& kind, const Rect& bounds);

    /// Stores the text unchecked. False when the kind has no such property.
    bool set_prop(std::string_view name, std::string_view value);
    const RawProps& props() const { return props_; }

    Archetype archetype() const override { return Archetype::Pilot; }
    void paint(Painter& painter, const StyleSet& styles) override;
    bool mouse_press(int x, int y, int button) override { return base_mut().press(x, y, button); }
    bool mouse_release(int x, int y, int button) override;
    bool mouse_move(int x, int y) override;
    bool key_press(NavKey /*key*/, std::optional<char> /*ch*/) override { return false; }
    bool set_property(std::string_view key, std::string_view value) override { return set_prop(key, value); }
    [[nodiscard]] Result<> load_csv(std::string_view text) override;

private:
    const PilotKind& kind_;
    RawProps props_;
};

/// Null for a name that is no pilot's.
std::unique_ptr<PilotWidget> new_pilot_widget(std::string_view class_name, const Rect& bounds);

}  // namespace kestro
