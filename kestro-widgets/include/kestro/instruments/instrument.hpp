// Industrial instruments: gauges, tanks, lamps and segment displays.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kestro/instruments/settings.hpp"
#include "kestro/widget/activatable_widget.hpp"

namespace kestro {

/// The base name ("VuMeter", "LedDigits3") chooses the look, with its colours, its range and a value to show at
/// first; an unknown one gives a plain gauge. A caption equal to the base name stands for the look's own. The looks
/// are designed for 720x480 pixels: their shapes scale with the widget, but their texts do not.
class InstrumentWidget : public ActivatableWidget {
public:
    InstrumentWidget(std::string name, std::string base_name, const Rect& bounds);

    Archetype archetype() const override { return Archetype::Instrument; }
    void paint(Painter& painter, const StyleSet& styles) override;

    // A known key is accepted by every look, also one that does not draw with it.
    bool set_color_property(std::string_view key, Rgb color) override;
    bool set_float_property(std::string_view key, double value) override;
    bool set_int_property(std::string_view key, int value) override;
    bool set_bool_property(std::string_view key, bool value) override;

    /// Only the 14- and 16-segment displays accept it.
    bool set_segment_text(std::string_view text) override;
    void replace_segment_text(std::string_view text) { settings_.segment_text = text; }
    void set_unit(std::string_view unit) { settings_.unit = unit; }

    const InstrumentColors& colors() const { return colors_; }
    const InstrumentSettings& settings() const { return settings_; }

private:
    InstrumentColors colors_;
    InstrumentSettings settings_;
};

inline std::unique_ptr<InstrumentWidget> new_instrument(std::string name, std::string base_name, const Rect& bounds) {
    return std::make_unique<InstrumentWidget>(std::move(name), std::move(base_name), bounds);
}

}  // namespace kestro
