// What can be restyled on an instrument. Each look draws with only a few of these.
#pragma once

#include <string>

#include "kestro/style/rgb.hpp"
#include "kestro/style/theme.hpp"

namespace kestro {

/// Scale ticks. A theme turns this light grey into the colour of the face behind it, so there they take the
/// theme's border colour.
inline Rgb default_grid_color() {
    const Theme* theme = current_theme();
    return theme != nullptr ? theme->border : Rgb{210, 210, 210};
}

/// The defaults follow the theme that is current when the record is made.
struct InstrumentColors {
    Rgb white_color = theme_remap({255, 255, 255});
    Rgb face_color = theme_remap({245, 245, 240});
    Rgb ink_color = theme_remap({40, 40, 40});
    Rgb red_color = theme_remap({200, 30, 30});
    Rgb amber_color = theme_remap({255, 176, 0});
    Rgb green_color = theme_remap({0, 150, 0});
    Rgb blue_color = theme_remap({30, 120, 200});
    Rgb dark_color = theme_remap({40, 40, 40});
    Rgb lead_color = theme_remap({120, 120, 120});
    Rgb bezel_color = theme_remap({70, 70, 70});
    Rgb ring_color = theme_remap({160, 160, 160});
    Rgb outline_color = theme_remap({60, 60, 60});
    Rgb panel_color = theme_remap({226, 226, 226});
    Rgb tick_color = theme_remap({20, 20, 20});
    Rgb needle_color = theme_remap({15, 15, 15});
    Rgb pale_color = theme_remap({235, 242, 248});
    Rgb fill_color = theme_remap({40, 120, 200});
    Rgb grid_color = default_grid_color();
    Rgb hover_color = theme_remap({255, 170, 0});
    Rgb beacon_color = theme_remap({230, 160, 20});
    Rgb steel_color = theme_remap({150, 150, 150});
    Rgb surface_color = theme_remap({20, 80, 160});
    Rgb seg_bg_color = theme_remap({12, 12, 14});
    Rgb seg_bezel_color = theme_remap({58, 58, 62});
    Rgb label_color = theme_remap({170, 170, 170});
    Rgb lit_color = theme_remap({255, 60, 35});
    Rgb dim_color = theme_remap({24, 15, 13});
    Rgb seg14_lit_color = theme_remap({255, 176, 0});
    Rgb seg14_dim_color = theme_remap({26, 20, 10});
    Rgb seg16_lit_color = theme_remap({255, 176, 0});
    Rgb seg16_dim_color = theme_remap({26, 20, 10});
    Rgb segment_on_color = theme_remap({255, 176, 0});
    Rgb segment_off_color = theme_remap({56, 48, 20});
    Rgb led_lens_color = theme_remap({220, 30, 30});
    Rgb lens_color = theme_remap({230, 160, 20});
    Rgb stack_red_color = theme_remap({220, 30, 30});
    Rgb stack_amber_color = theme_remap({230, 160, 20});
    Rgb stack_green_color = theme_remap({30, 200, 60});
    Rgb red_channel_color = theme_remap({220, 30, 30});
    Rgb green_channel_color = theme_remap({30, 200, 60});
    Rgb blue_channel_color = theme_remap({40, 120, 230});
};

/// Brightnesses are percentages.
struct InstrumentSettings {
    std::string unit;          ///< of the generic gauge
    std::string segment_text;  ///< of the 14- and 16-segment displays
    int decimal_places = 0;    ///< of the LED digits, 0..2
    int needle_line_width = 3;
    int marker_line_width = 3;

    bool on = true;
    int brightness = 100;

    bool stack_red_on = true;
    bool stack_amber_on = false;
    bool stack_green_on = true;
    int red_brightness = 100;
    int amber_brightness = 100;
    int green_brightness = 100;

    bool rgb_red_on = true;
    bool rgb_green_on = true;
    bool rgb_blue_on = false;
};

}  // namespace kestro
