/*
 * Holds the table that gives each base name its paint function, caption, colours, range and
 * starting value, and finds the row for a name. Paint functions that need further arguments are
 * wrapped in small functions or templates, so that plain function pointers with one signature fit
 * every row. The recolour functions change only the colours in which a look departs from the
 * common defaults. A name without a row of its own is matched by its beginning, and the last such
 * row accepts any name.
 */
#include "instruments/looks.hpp"

#include <algorithm>

namespace kestro::instruments {
namespace {

void paint_vu_dial(const Face& face, const Reading& reading) {
    // The limit is a fraction of the range and moves with it. On the table's range, -20 + 23 *
    // 0.8696 is about 0 VU. Ticks stand at tenths, so the first red one is at 0.9.
    paint_dial_gauge(face, reading, 0.8696, " VU");
}

void paint_analog_dial(const Face& face, const Reading& reading) {
    // The last tick stands at 1.0, below this limit, so no tick turns red.
    paint_dial_gauge(face, reading, 1.01, "");
}

void paint_pressure_dial(const Face& face, const Reading& reading) {
    // On a range of 0 to 300 this is 240 psi. The tick at 0.8 meets the limit exactly and is
    // already red.
    paint_dial_gauge(face, reading, 0.8, " psi");
}

void paint_temperature_dial(const Face& face, const Reading& reading) {
    // On a range of -20 to 200 this is about 150, between two ticks; red starts with the next one,
    // at 156.
    paint_dial_gauge(face, reading, 0.7727, " C");
}

// The sweep is a template argument because a table row holds a bare function pointer, which cannot
// carry a value with it. Each angle makes a function of its own.
template <int SweepDegrees>
void paint_needle(const Face& face, const Reading& reading) {
    paint_needle_meter(face, reading, SweepDegrees);
}

// The colour is a template argument for the same reason as the sweep. The remapping happens when
// the look is applied to a widget, not when the constant table is built.
template <int R, int G, int B>
void led_lens(InstrumentColors& colors) {
    colors.led_lens_color = theme_remap({R, G, B});
}

template <int R, int G, int B>
void lamp_lens(InstrumentColors& colors) {
    colors.lens_color = theme_remap({R, G, B});
}

void readout_colors(InstrumentColors& colors) {
    // Relies on seg_bg_color being set before the recolour function is called.
    colors.dark_color = current_theme() ? colors.seg_bg_color : Rgb{30, 30, 30};
}

// Leaves panel_color at its common default, although paint_needle_vu fills the margin of its case
// with it.
void needle_vu_colors(InstrumentColors& colors) {
    // Under a theme the scale takes the text's colour, which need not show on cream.
    colors.face_color = current_theme() ? current_theme()->surface : Rgb{248, 238, 205};
    colors.bezel_color = theme_remap({50, 50, 50});
}

// Sets the three colours that paint_meter_case uses. The bezel colour also serves for the needle's
// hub.
void needle_colors(InstrumentColors& colors) {
    colors.face_color = theme_remap({250, 250, 248});
    colors.bezel_color = theme_remap({50, 50, 50});
    colors.panel_color = theme_remap({232, 232, 232});
}

// Shared by the eight vessel looks, which differ in their paint functions and starting values but
// not in these colours.
void vessel_colors(InstrumentColors& colors) {
    colors.ink_color = theme_remap({60, 60, 60});
    colors.amber_color = theme_remap({220, 150, 0});
}

// clang-format off
constexpr Look kLooks[]{
    {"Beacon", paint_beacon, "BEACON"},
    {"LedRed", paint_led, "RED"},
    {"LedBlue", paint_led, "BLUE", led_lens<40, 120, 230>},
    {"LedGreen", paint_led, "GREEN", led_lens<30, 200, 60>},
    {"PanelLampAmber", paint_panel_lamp, "AMBER"},
    {"PanelLampRed", paint_panel_lamp, "RED", lamp_lens<220, 30, 30>},
    {"PanelLampBlue", paint_panel_lamp, "BLUE", lamp_lens<40, 120, 230>},
    {"PanelLampGreen", paint_panel_lamp, "GREEN", lamp_lens<30, 200, 60>},
    {"PanelLampWhite", paint_panel_lamp, "WHITE", lamp_lens<235, 235, 235>},
    {"RgbStatusLed", paint_rgb_status_led, "RGB"},
    {"StackLight", paint_stack_light, "STACK"},

    {.base_name = "LedDigits1", .paint = paint_led_digits, .max = 9, .value = 7},
    {.base_name = "LedDigits2", .paint = paint_led_digits, .max = 9.9, .value = 42.5},
    {.base_name = "LedDigits3", .paint = paint_led_digits, .max = 99.9, .value = 123.4},
    {.base_name = "LedDigits4", .paint = paint_led_digits, .max = 999.9, .value = 123.4},
    {.base_name = "LedDigits5", .paint = paint_led_digits, .max = 9999.9, .value = 1234.5},
    {.base_name = "LedDigits6", .paint = paint_led_digits, .max = 99999.9, .value = 12345.6},
    {.base_name = "Seg14Display1", .paint = paint_fourteen_segments, .segment_text = "A"},
    {.base_name = "Seg14Display2", .paint = paint_fourteen_segments, .segment_text = "42"},
    {.base_name = "Seg14Display3", .paint = paint_fourteen_segments, .segment_text = "ABC"},
    {.base_name = "Seg14Display4", .paint = paint_fourteen_segments, .segment_text = "HELL"},
    {.base_name = "Seg14Display5", .paint = paint_fourteen_segments, .segment_text = "HELLO"},
    {.base_name = "Seg16Display1", .paint = paint_sixteen_segments, .segment_text = "M"},
    {.base_name = "Seg16Display2", .paint = paint_sixteen_segments, .segment_text = "MW"},
    {.base_name = "Seg16Display3", .paint = paint_sixteen_segments, .segment_text = "MWM"},
    {.base_name = "Seg16Display4", .paint = paint_sixteen_segments, .segment_text = "MWMW"},
    {.base_name = "Seg16Display5", .paint = paint_sixteen_segments, .segment_text = "MWMWM"},
    {"DigitalReadout", paint_digital_readout, "Readout", readout_colors, 0, 999.9, 513.44865},

    {"VuMeter", paint_vu_dial, "VU", nullptr, -20, 3, -8.1895},
    {"AnalogGauge", paint_analog_dial, "Analog", nullptr, 0, 100, 51.35},
    {"PressureGauge", paint_pressure_dial, "Pressure", nullptr, 0, 300, 154.05},
    {"TemperatureGauge", paint_temperature_dial, "Temperature", nullptr, -20, 200, 92.97},
    {"BarMeter", paint_bar_meter, "Level", nullptr, 0, 100, 51.35},
    {"FlowMeter", paint_flow_meter, "Flow", nullptr, 0, 100, 51.35},
    {"Manometer", paint_manometer, "Manometer", nullptr, -50, 50, 1.35},
    {"NeedleVu", paint_needle_vu, "", needle_vu_colors, -20, 3, -2.4556},
    {"NeedleTapered", paint_needle<270>, "", needle_colors, 0, 100, 76.28},
    {"NeedleEdgewise", paint_needle<100>, "", needle_colors, 0, 100, 76.28},
    {"NeedleKnifeEdge", paint_needle<240>, "", needle_colors, 0, 100, 76.28},

    {"SightGlassLevel", paint_sight_glass, "", vessel_colors, 0, 100, 14.58},
    {"TankLevelAlarms", paint_tank_level_alarms, "", vessel_colors, 0, 100, 56.24},
    {"LevelColumnGauge", paint_level_column, "", vessel_colors, 0, 100, 58.45},
    {"LevelTransmitter", paint_level_transmitter, "", vessel_colors, 0, 100, 30.47},
    {"OpenChannelLevel", paint_open_channel_level, "", vessel_colors, 0, 100, 87.83},
    {"VerticalTankLevel", paint_vertical_tank, "", vessel_colors, 0, 100, 76.28},
    {"SphericalTankLevel", paint_spherical_tank, "", vessel_colors, 0, 100, 14.63},
    {"HorizontalTankLevel", paint_horizontal_tank, "", vessel_colors, 0, 100, 13.78},
};

/// For the other base names, by how they begin.
constexpr Look kLooksByPrefix[]{
    {.base_name = "LedDigits", .paint = paint_led_digits},
    {.base_name = "Seg14Display", .paint = paint_fourteen_segments, .segment_text = "ABC123"},
    {.base_name = "Seg16Display", .paint = paint_sixteen_segments, .segment_text = "MWMWMW"},
    {.base_name = "", .paint = paint_generic_gauge},
};
// clang-format on

}  // namespace

// The result refers to a constant table that lives as long as the program, so a caller may keep
// the reference.
const Look& look_for(std::string_view base_name) {
    // Exact names go first, because a prefix row would also match them: LedDigits3 would lose its
    // own maximum of 99.9 and get the default of 100.
    if (const auto* look = std::ranges::find(kLooks, base_name, &Look::base_name); look != std::end(kLooks)) {
        return *look;
    }
    // The search cannot fail, since every name starts with the empty string of the last row. That
    // row has to stay last, or it would hide those after it, and without it an unknown name would
    // dereference the end of the table.
    return *std::ranges::find_if(kLooksByPrefix,
                                 [&](const Look& look) { return base_name.starts_with(look.base_name); });
}

}  // namespace kestro::instruments
