// Static text.
#pragma once

#include <string>

#include "kestro/base/numbers.hpp"
#include "kestro/widget/activatable_widget.hpp"

namespace kestro {

/// A caption beside its kind's icon. With a style of its own it stands on a panel.
class LabelWidget : public ActivatableWidget {
public:
    struct Settings {
        double xalign = 0.0;
        double yalign = 0.5;
        bool transparent = false;
        bool show_accel_char = true;
        std::string focus_control;
    };

    using ActivatableWidget::ActivatableWidget;

    Archetype archetype() const override { return Archetype::Label; }
    void paint(Painter& painter, const StyleSet& styles) override;

    const Settings& settings() const { return settings_; }
    void set_xalign(double value) override { settings_.xalign = clamp_to(value, 0.0, 1.0); }
    void set_yalign(double value) override { settings_.yalign = clamp_to(value, 0.0, 1.0); }
    void set_transparent(bool on) override { settings_.transparent = on; }
    void set_show_accel_char(bool on) override { settings_.show_accel_char = on; }
    void set_focus_control(std::string_view text) override { settings_.focus_control = text; }

private:
    Settings settings_;
};

/// The caption as it is drawn: "&File" shows as "File" and "&&" as "&", unless `show_accel_char` is off.
std::string accel_display_text(const LabelWidget& label);

}  // namespace kestro
