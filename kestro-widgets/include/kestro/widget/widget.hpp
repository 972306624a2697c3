// The interface behind which every widget kind is used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kestro/base/rect.hpp"
#include "kestro/base/result.hpp"
#include "kestro/style/rgb.hpp"
#include "kestro/widget/archetype.hpp"
#include "kestro/widget/nav_key.hpp"
#include "kestro/widget/widget_base.hpp"

namespace kestro {

class Painter;
class StyleSet;
struct Style;

/// The interface is wide, so that a designer can set any property on any widget: an archetype overrides what it
/// understands and silently accepts the rest. Widgets live on the main thread.
class Widget {
public:
    Widget(std::string name, std::string base_name, const Rect& bounds);
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    virtual ~Widget();

    // Identity
    const std::string& name() const { return base_.name; }
    /// What chooses the look within the archetype: "Button" for "GtkButton".
    const std::string& base_name() const { return base_name_; }
    virtual Archetype archetype() const = 0;
    const WidgetBase& base() const { return base_; }
    WidgetBase& base_mut() { return base_; }

    // Geometry, in window coordinates
    virtual void set_bounds(int x, int y, int width, int height);
    virtual void relayout() {}
    Rect bounds() const { return base_.bounds(); }
    int width() const { return base_.width; }
    int height() const { return base_.height; }
    bool contains(int x, int y) const { return base_.contains(x, y); }

    // State
    void set_visible(bool visible) { base_.visible = visible; }
    bool is_visible() const { return base_.visible; }
    void set_enabled(bool enabled) { base_.enabled = enabled; }
    bool is_enabled() const { return base_.enabled; }
    void set_focused(bool focused) { base_.focused = focused; }
    bool is_focused() const { return base_.focused; }
    bool is_pressed() const { return base_.pressed; }
    bool is_hovered() const { return base_.hovered; }

    // Caption and style
    virtual void set_text(std::string_view text) { base_.text = text; }
    virtual const std::string& text() const { return base_.text; }
    void set_style_name(std::string_view style_name) { base_.style_name = style_name; }
    const std::string& style_name() const { return base_.style_name; }

    // The value, which is kept within its range
    double value() const { return base_.value; }
    virtual void set_value(double value);
    double min() const { return base_.min; }
    double max() const { return base_.max; }
    void set_range(double min, double max);
    double step() const { return base_.step; }
    void set_step(double step) { base_.step = step; }

    /// Draws nothing while the widget is hidden.
    virtual void paint(Painter& painter, const StyleSet& styles) = 0;

    // Input. True asks for a repaint. `ch` is the key's printable ASCII character, when it has one.
    virtual bool mouse_press(int x, int y, int button) = 0;
    virtual bool mouse_release(int x, int y, int button) = 0;
    virtual bool mouse_move(int /*x*/, int /*y*/) { return false; }
    virtual bool key_press(NavKey key, std::optional<char> ch) = 0;

    virtual std::uint32_t activation_count() const { return 0; }
    virtual void activate() {}

    /// Replaces the plotted data. After a refusal the widget is as it was.
    [[nodiscard]] virtual Result<> load_csv(std::string_view text);

    // Settings that tell whether they were understood
    virtual bool set_color_property(std::string_view /*key*/, Rgb /*color*/) { return false; }
    virtual bool set_float_property(std::string_view /*key*/, double /*value*/) { return false; }
    virtual bool set_int_property(std::string_view /*key*/, int /*value*/) { return false; }
    virtual bool set_bool_property(std::string_view /*key*/, bool /*value*/) { return false; }
    virtual bool set_property(std::string_view /*key*/, std::string_view /*value*/) { return false; }
    virtual bool set_y_range(double /*min*/, double /*max*/) { return false; }
    virtual bool set_anchor(std::size_t /*index*/, double /*bar*/, double /*price*/) { return false; }
    virtual bool set_segment_text(std::string_view /*text*/) { return false; }

    // The debugger's transport bar
    virtual void set_status(bool /*running*/, bool /*stopped*/, bool /*idle*/) {}
    /// One bit for each enabled button.
    virtual std::uint32_t status_mask() const { return 0; }

    // Buttons
    virtual void set_direction(int) {}
    virtual void set_default(bool) {}
    virtual void set_cancel(bool) {}
    virtual void set_modal_result(int) {}
    virtual void set_kind(int) {}
    virtual void set_layout(int) {}
    virtual void set_default_color(Rgb) {}
    virtual void set_none_color(Rgb) {}

    // Checks
    virtual bool is_active() const { return false; }
    virtual void set_active(bool) {}
    virtual void set_inconsistent(bool) {}
    virtual void set_allow_grayed(bool) {}
    virtual void set_value_checked(std::string_view) {}
    virtual void set_value_unchecked(std::string_view) {}
    virtual void set_group(int) {}
    virtual void set_group_index(int) {}
    virtual void set_allow_all_up(bool) {}

    // Labels and pictures
    virtual void set_transparent(bool) {}
    virtual void set_show_accel_char(bool) {}
    virtual void set_focus_control(std::string_view) {}
    virtual void set_yalign(double) {}
    virtual void set_stretch(bool) {}
    virtual void set_proportional(bool) {}
    virtual void set_center(bool) {}
    virtual void set_shape(int) {}
    virtual void set_pen_color(Rgb) {}
    virtual void set_pen_width(int) {}
    virtual void set_pixel_size(int) {}
    virtual void set_file(std::string_view) {}
    virtual void set_fill_color(Rgb) {}

    // Entries
    virtual void set_password(bool) {}
    virtual void set_show_password(bool) {}
    virtual void set_cursor_visible(bool) {}
    virtual void set_placeholder_text(std::string_view) {}
    virtual void set_numbers_only(bool) {}
    virtual void set_hide_selection(bool) {}
    virtual void set_auto_select(bool) {}

    // Ranges
    virtual void set_page_step(double) {}
    virtual void set_range_aux(double) {}
    virtual void set_page_size(double) {}
    virtual void set_orientation(bool /*vertical*/) {}
    virtual void set_marks(const std::vector<double>&) {}
    virtual void set_show_sel_range(bool) {}
    virtual void set_sel_start(double) {}
    virtual void set_sel_end(double) {}
    virtual void set_show_text(bool) {}
    virtual void set_pulsing(bool) {}
    virtual void set_inverted(bool) {}
    virtual void set_position(double) {}
    virtual void set_minimum(double) {}
    virtual void set_maximum(double) {}
    virtual void set_fraction(double) {}
    virtual void set_digits(int) {}
    virtual void set_bar_color(Rgb) {}
    virtual void set_trough_color(Rgb) {}

    // Lists
    virtual std::vector<std::string> items() const { return {}; }
    virtual std::optional<std::size_t> selected() const { return std::nullopt; }
    virtual void select(std::size_t) {}
    virtual void set_multi_select(bool) {}
    virtual void set_drop_down_count(int) {}
    virtual void set_drop_down_width(int) {}
    virtual void set_sorted(bool) {}
    virtual void set_read_only(bool) {}
    virtual void set_auto_complete(bool) {}
    virtual void set_item_index(int) {}
    virtual void set_checked_items(std::string_view) {}
    virtual void set_view_style(int) {}
    virtual void set_grid_lines(bool) {}
    virtual void set_row_select(bool) {}
    virtual void set_sort_type(int) {}
    virtual void set_indent(int) {}
    virtual void set_show_buttons(bool) {}
    virtual void set_show_lines(bool) {}
    virtual void set_show_root(bool) {}
    virtual void set_show_captions(bool) {}
    virtual void set_button_width(int) {}
    virtual void set_button_height(int) {}

    // Containers and grids
    virtual std::size_t child_count() const { return 0; }
    virtual std::size_t current_page() const { return 0; }
    virtual void set_split_position(int) {}
    virtual void set_container_flag(bool) {}
    virtual void set_tab_width(int) {}
    virtual void set_tab_position(int) {}
    virtual void set_min_size(int) {}
    virtual void set_resize_style(int) {}
    virtual void set_auto_snap(bool) {}
    virtual void set_size_grip(bool) {}
    virtual void set_fixed_cols(int) {}
    virtual void set_fixed_rows(int) {}
    virtual void set_default_col_width(int) {}
    virtual void set_grid_line_width(int) {}
    virtual void set_grid_size(int /*columns*/, int /*rows*/) {}
    virtual void set_inset(int) {}
    virtual void set_top_inset(int) {}
    virtual void set_page(int) {}
    virtual void set_tab_height(int) {}
    virtual void set_color(Rgb) {}
    virtual void set_container_int(int) {}
    virtual void set_grid_color(Rgb) {}
    virtual void set_selected_fill_color(Rgb) {}
    virtual void set_selected_text_color(Rgb) {}
    virtual void set_today_color(Rgb) {}
    virtual void set_dim_text_color(Rgb) {}
    virtual void set_weekends_color(Rgb) {}
    virtual void set_disabled_color(Rgb) {}

    // Shared by several archetypes
    virtual void set_items(const std::vector<std::string>&) {}
    virtual void set_alignment(int) {}
    virtual void set_char_case(int) {}
    virtual void set_style_kind(int) {}
    virtual void set_default_row_height(int) {}
    virtual void set_editable(bool) {}
    virtual void set_flat(bool) {}
    virtual void set_header_height(int) {}
    virtual void set_headers_visible(bool) {}
    virtual void set_max_length(int) {}
    virtual void set_xalign(double) {}

    // Accepted by all, used by none
    virtual void set_reserved_int(int) {}
    virtual void set_reserved_flag1(bool) {}
    virtual void set_reserved_flag2(bool) {}

protected:
    /// For the kinds whose callers must never give a NaN bound: `set_value` and `set_range` then stop the program
    /// instead of leaving the value as it is.
    void refuse_nan_bounds() { nan_bounds_refused_ = true; }
    /// For the kinds whose callers must never give an impossible range: `set_range` then stops the program for a
    /// minimum above the maximum or a NaN bound, and `set_value` still clamps.
    void refuse_bad_ranges() { bad_ranges_refused_ = true; }

private:
    void check_bounds(double min, double max) const;

    WidgetBase base_;
    std::string base_name_;
    bool nan_bounds_refused_ = false;
    bool bad_ranges_refused_ = false;
};

}  // namespace kestro
