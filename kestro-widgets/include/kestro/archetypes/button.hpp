// Push buttons.
#pragma once

#include "kestro/base/numbers.hpp"
#include "kestro/style/theme.hpp"
#include "kestro/widget/activatable_widget.hpp"

namespace kestro {

/// A raised face with a caption. A "MenuButton" also shows an arrow.
class ButtonWidget : public ActivatableWidget {
public:
    struct Settings {
        Rgb disabled_text_color = theme_remap({140, 140, 140});
        int direction = 1;  ///< of the arrow: up, down, left, right or none
        bool is_default = false;
        int kind = 0;
        int modal_result = 0;
        int style_kind = 0;
        int layout = 0;
        Rgb default_color = theme_remap({255, 255, 255});
        Rgb none_color = theme_remap({0, 0, 0});
        bool on = false;
        bool cancel = false;
    };

    using ActivatableWidget::ActivatableWidget;

    Archetype archetype() const override { return Archetype::Button; }
    void paint(Painter& painter, const StyleSet& styles) override;

    /// The standard kinds, 1 ("OK") to 9 ("Abort"), bring their caption and modal result.
    void set_kind(int kind) override;
    bool set_bool_property(std::string_view key, bool value) override;

    const Settings& settings() const { return settings_; }
    void set_direction(int value) override { settings_.direction = clamp_to(value, 0, 4); }
    void set_default(bool on) override { settings_.is_default = on; }
    void set_modal_result(int value) override { settings_.modal_result = value; }
    void set_style_kind(int value) override { settings_.style_kind = value; }
    void set_layout(int value) override { settings_.layout = value; }
    void set_default_color(Rgb color) override { settings_.default_color = color; }
    void set_none_color(Rgb color) override { settings_.none_color = color; }
    void set_cancel(bool on) override { settings_.cancel = on; }

private:
    Settings settings_;
};

}  // namespace kestro
