// Check boxes, radio buttons and switches.
#pragma once

#include <string>

#include "kestro/style/theme.hpp"
#include "kestro/widget/activatable_widget.hpp"

namespace kestro {

/// A raised face with a caption and a check mark, which a click or a key toggles.
class CheckWidget : public ActivatableWidget {
public:
    struct Settings {
        Rgb disabled_text_color = theme_remap({140, 140, 140});
        bool active = false;
        bool inconsistent = false;
        bool allow_grayed = false;
        int alignment = 0;  ///< 1 puts the mark at the right end
        std::string value_checked;
        std::string value_unchecked;
        int group = 0;
        int group_index = 0;
        bool allow_all_up = false;
        bool flat = false;
    };

    using ActivatableWidget::ActivatableWidget;

    Archetype archetype() const override { return Archetype::Check; }
    void paint(Painter& painter, const StyleSet& styles) override;

    bool is_active() const override { return settings_.active; }
    /// The third state can be entered only while `allow_grayed` is set.
    void set_inconsistent(bool inconsistent) override;
    bool set_bool_property(std::string_view key, bool value) override;

    const Settings& settings() const { return settings_; }
    void set_active(bool on) override { settings_.active = on; }
    void set_allow_grayed(bool on) override { settings_.allow_grayed = on; }
    void set_alignment(int value) override { settings_.alignment = value; }
    void set_value_checked(std::string_view text) override { settings_.value_checked = text; }
    void set_value_unchecked(std::string_view text) override { settings_.value_unchecked = text; }
    void set_group(int value) override { settings_.group = value; }
    void set_group_index(int value) override { settings_.group_index = value; }
    void set_allow_all_up(bool on) override { settings_.allow_all_up = on; }
    void set_flat(bool on) override { settings_.flat = on; }

private:
    void activate_by_user() override;

    Settings settings_;
};

}  // namespace kestro
