// Pictures, separators and other passive kinds.
#pragma once

#include <algorithm>
#include <string>

#include "kestro/base/numbers.hpp"
#include "kestro/style/theme.hpp"
#include "kestro/widget/activatable_widget.hpp"

namespace kestro {

/// Draws what its base name says: a progress bar, a separator, nothing at all, or else its kind's icon.
class DisplayWidget : public ActivatableWidget {
public:
    struct Settings {
        double fraction = 0.0;  ///< of a progress bar
        std::string file;
        // The setter does not limit this value, so -1 can be restored after another size was set.
        int pixel_size = -1;
        int shape = 0;
        // As with the pen colour, remapping applies to this default only; the setter stores its
        // colour unchanged.
        Rgb fill_color = theme_remap({70, 130, 200});
        Rgb pen_color = theme_remap({20, 40, 80});
        int pen_width = 2;
        bool stretch = false;
        // The four flags are independent: setting one never clears another, so stretch and
        // proportional can both be on and the drawing code has to settle how they combine.
        bool proportional = true;
        bool center = true;
        bool transparent = false;
    };

    using ActivatableWidget::ActivatableWidget;

    Archetype archetype() const override { return Archetype::Display; }
    void paint(Painter& painter, const StyleSet& styles) override;
    bool mouse_press(int x, int y, int button) override;
    bool mouse_release(int x, int y, int button) override;
    bool key_press(NavKey key, std::optional<char> ch) override;

    const Settings& settings() const { return settings_; }
    void set_file(std::string_view text) override { settings_.file = text; }
    void set_pixel_size(int value) override { settings_.pixel_size = value; }
    // Values outside the range move to its nearest end, so 12 becomes 9 and -1 becomes 0.
    void set_shape(int value) override { settings_.shape = clamp_to(value, 0, 9); }
    void set_fill_color(Rgb color) override { settings_.fill_color = color; }
    void set_pen_color(Rgb color) override { settings_.pen_color = color; }
    // A width of 0 or less becomes 1, so the pen always has a positive width.
    void set_pen_width(int value) override { settings_.pen_width = std::max(value, 1); }
    void set_stretch(bool on) override { settings_.stretch = on; }
    void set_proportional(bool on) override { settings_.proportional = on; }
    void set_center(bool on) override { settings_.center = on; }
    void set_transparent(bool on) override { settings_.transparent = on; }

private:
    // Compared with the base name at each call, not stored. The match is exact and case-sensitive.
    bool is_inert() const { return base_name() == "Invisible"; }

    Settings settings_;
};

}  // namespace kestro
