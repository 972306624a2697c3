// Scales, scroll bars, spin buttons and progress bars.
#pragma once

#include <string>
#include <vector>

#include "kestro/style/theme.hpp"
#include "kestro/widget/activatable_widget.hpp"

namespace kestro {

/// A track with a thumb, which the pointer drags and the keys step.
class RangeWidget : public ActivatableWidget {
public:
    // Plain values with defaults, so a new widget is usable before any setter runs. The current
    // value and the two ends of the range are not kept here: they go through `set_value`,
    // `set_range`, `min()` and `max()`.
    struct Settings {
        std::string orientation = "horizontal";  ///< any text but "vertical" is horizontal
        std::vector<double> marks;
        bool show_sel_range = false;
        double sel_start = 0.0;
        double sel_end = 0.0;
        double page_step = 10.0;
        int digits = 0;  ///< decimals of the value's text
        double range_aux = 25.0;
        double page_size = 10.0;
        // The `theme_remap` calls run whenever a `Settings` is constructed, so each widget holds
        // the colours it got at its own creation until a setter replaces them.
        Rgb bar_color = theme_remap({52, 101, 164});
        Rgb trough_color = theme_remap({225, 225, 225});
        bool show_text = false;
        bool pulsing = false;
        bool inverted = false;
        bool editable = true;
    };

    using ActivatableWidget::ActivatableWidget;

    Archetype archetype() const override { return Archetype::Range; }
    void paint(Painter& painter, const StyleSet& styles) override;
    bool mouse_press(int x, int y, int button) override;
    bool mouse_release(int x, int y, int button) override;
    bool key_press(NavKey key, std::optional<char> ch) override;
    bool mouse_move(int x, int y) override;

    void set_position(double position) override { set_value(position); }
    void set_fraction(double fraction) override;
    // Each end is set together with the other's current value, so order matters when both move.
    // From 0..100 to 200..300, setting the maximum first passes (0, 300) and then (200, 300);
    // setting the minimum first would pass (200, 100).
    void set_minimum(double minimum) override { set_range(minimum, max()); }
    void set_maximum(double maximum) override { set_range(min(), maximum); }
    void set_orientation(bool vertical) override { set_orientation_text(vertical ? "vertical" : "horizontal"); }
    void set_orientation_text(std::string_view text) { settings_.orientation = text; }
    void set_marks(const std::vector<double>& marks) override { settings_.marks = marks; }

    // A reference to the live settings, not a snapshot: later setter calls show through it, and it
    // must not outlive the widget.
    const Settings& settings() const { return settings_; }
    void set_show_sel_range(bool on) override { settings_.show_sel_range = on; }
    // Stored as given, without being ordered against `sel_end`, so a reader may find the start
    // above the end.
    void set_sel_start(double value) override { settings_.sel_start = value; }
    void set_sel_end(double value) override { settings_.sel_end = value; }
    void set_page_step(double value) override { settings_.page_step = value; }
    void set_digits(int value) override { settings_.digits = value; }
    void set_range_aux(double value) override { settings_.range_aux = value; }
    void set_page_size(double value) override { settings_.page_size = value; }
    void set_bar_color(Rgb color) override { settings_.bar_color = color; }
    void set_trough_color(Rgb color) override { settings_.trough_color = color; }
    void set_show_text(bool on) override { settings_.show_text = on; }
    void set_pulsing(bool on) override { settings_.pulsing = on; }
    void set_inverted(bool on) override { settings_.inverted = on; }
    void set_editable(bool on) override { settings_.editable = on; }

private:
    // The comparison is exact and case-sensitive: "Vertical" counts as horizontal.
    bool is_vertical() const { return settings_.orientation == "vertical"; }

    bool dragging_ = false;
    Settings settings_;
};

}  // namespace kestro
