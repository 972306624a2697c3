// The looks of the instrument archetype. Each paints the whole widget and keeps no state.
#pragma once

#include <string_view>

#include "kestro/instruments/settings.hpp"

#include "instruments/face.hpp"

namespace kestro::instruments {

/// What a look shows.
struct Reading {
    std::string_view caption;
    double min;
    double max;
    double value;  ///< may lie outside the range, or be NaN
    bool hovered;
    int cell_count;  ///< of a segment display
    const InstrumentColors& colors;
    const InstrumentSettings& settings;

    double fraction() const { return value_fraction(value, min, max); }
    double value_at(double position) const { return min + (max - min) * position; }
};

struct Look {
    std::string_view base_name;
    void (*paint)(const Face&, const Reading&);
    std::string_view caption{};
    void (*recolor)(InstrumentColors&) = nullptr;  ///< where the look's defaults are not the common ones
    double min = 0;
    double max = 100;
    double value = 0;
    std::string_view segment_text{};
};

const Look& look_for(std::string_view base_name);

// lamps.cpp
void paint_beacon(const Face& face, const Reading& reading);
void paint_led(const Face& face, const Reading& reading);
void paint_panel_lamp(const Face& face, const Reading& reading);
void paint_rgb_status_led(const Face& face, const Reading& reading);
void paint_stack_light(const Face& face, const Reading& reading);

// segment_displays.cpp
void paint_led_digits(const Face& face, const Reading& reading);
void paint_fourteen_segments(const Face& face, const Reading& reading);
void paint_sixteen_segments(const Face& face, const Reading& reading);
void paint_digital_readout(const Face& face, const Reading& reading);

// column_gauges.cpp
void paint_bar_meter(const Face& face, const Reading& reading);
void paint_manometer(const Face& face, const Reading& reading);
void paint_flow_meter(const Face& face, const Reading& reading);

// needle_gauges.cpp
/// The ticks from `alarm_fraction` of the range upward are red.
void paint_dial_gauge(const Face& face, const Reading& reading, double alarm_fraction, std::string_view unit);
void paint_needle_meter(const Face& face, const Reading& reading, double sweep_degrees);
void paint_needle_vu(const Face& face, const Reading& reading);
void paint_generic_gauge(const Face& face, const Reading& reading);

// vessels.cpp: the value is a percentage, whatever the range
void paint_sight_glass(const Face& face, const Reading& reading);
void paint_tank_level_alarms(const Face& face, const Reading& reading);
void paint_level_column(const Face& face, const Reading& reading);
void paint_level_transmitter(const Face& face, const Reading& reading);
void paint_open_channel_level(const Face& face, const Reading& reading);
void paint_vertical_tank(const Face& face, const Reading& reading);
void paint_spherical_tank(const Face& face, const Reading& reading);
void paint_horizontal_tank(const Face& face, const Reading& reading);

}  // namespace kestro::instruments
