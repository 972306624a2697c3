// Boxes, frames, notebooks, grids and windows.
#pragma once

#include <algorithm>
#include <vector>

#include "kestro/archetypes/parent_widget.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/style/theme.hpp"

namespace kestro {

/// A panel with a caption, behind its children.
class ContainerWidget : public ParentWidget {
public:
    // One struct serves every kind of container, so each widget carries all of these fields
    // whether or not its kind uses them.
    struct Settings {
        std::vector<std::string> pages;
        int current_page = 0;
        double label_xalign = 0.0;
        int inset = 8;
        int top_inset = 14;
        // Unlike the colours below, this one starts as a plain default Rgb and does not go through
        // theme_remap.
        Rgb color;
        // The remapped defaults are worked out anew for each widget as it is constructed. The
        // colour setters store what they are given without remapping, so a caller who wants a
        // themed colour must remap it first.
        Rgb grid_color = theme_remap({205, 205, 205});
        Rgb selected_fill_color = theme_remap({52, 101, 164});
        Rgb selected_text_color = theme_remap({255, 255, 255});
        Rgb today_color = theme_remap({200, 50, 50});
        Rgb dim_text_color = theme_remap({110, 110, 110});
        Rgb weekends_color = theme_remap({170, 60, 60});
        Rgb disabled_color = theme_remap({150, 150, 150});
        int tab_height = 26;
        int tab_position = 0;
        int tab_width = 0;
        int split_position = 100;
        int min_size = 0;
        int resize_style = 0;
        int container_int = 0;
        int fixed_cols = 0;
        int fixed_rows = 0;
        int default_col_width = 84;
        int default_row_height = 20;
        int grid_line_width = 1;
        int grid_cols = 4;
        int grid_rows = 5;
        int header_height = 22;
        bool container_flag = false;
        bool auto_snap = false;
        bool size_grip = true;
        bool headers_visible = true;
    };

    using ParentWidget::ParentWidget;

    Archetype archetype() const override { return Archetype::Container; }
    void paint(Painter& painter, const StyleSet& styles) override;

    // The cast relies on set_page keeping the index at 0 or above; a negative int would turn into
    // a huge page number.
    std::size_t current_page() const override { return static_cast<std::size_t>(settings_.current_page); }
    // Replaces the whole list and leaves current_page as it was.
    void set_items(const std::vector<std::string>& titles) override { settings_.pages = titles; }
    // Columns and rows are set together here; neither has a setter of its own in this class.
    void set_grid_size(int columns, int rows) override;

    // The reference stays valid as long as the widget and shows later changes, so copy the struct
    // to keep a snapshot.
    const Settings& settings() const { return settings_; }
    // Only the lower end is limited: -3 becomes 0, but a large value is kept. A page can thus be
    // chosen before its titles arrive, and code that indexes pages must compare with its size
    // first.
    void set_page(int value) override { settings_.current_page = std::max(value, 0); }
    void set_xalign(double value) override { settings_.label_xalign = clamp_to(value, 0.0, 1.0); }
    // Both insets are stored as given, negative values included.
    void set_inset(int value) override { settings_.inset = value; }
    void set_top_inset(int value) override { settings_.top_inset = value; }
    void set_color(Rgb color) override { settings_.color = color; }
    void set_grid_color(Rgb color) override { settings_.grid_color = color; }
    void set_selected_fill_color(Rgb color) override { settings_.selected_fill_color = color; }
    void set_selected_text_color(Rgb color) override { settings_.selected_text_color = color; }
    void set_today_color(Rgb color) override { settings_.today_color = color; }
    void set_dim_text_color(Rgb color) override { settings_.dim_text_color = color; }
    void set_weekends_color(Rgb color) override { settings_.weekends_color = color; }
    void set_disabled_color(Rgb color) override { settings_.disabled_color = color; }
    // Sizes that a tab or cell needs in order to exist are held at 1 or more, here and for
    // columns, rows, grid lines and the header.
    void set_tab_height(int value) override { settings_.tab_height = std::max(value, 1); }
    void set_tab_position(int value) override { settings_.tab_position = value; }
    // Zero is allowed here, unlike for the height, and is also the default.
    void set_tab_width(int value) override { settings_.tab_width = std::max(value, 0); }
    // Stored without regard to min_size, so the order in which the two are set does not matter.
    void set_split_position(int value) override { settings_.split_position = value; }
    void set_min_size(int value) override { settings_.min_size = std::max(value, 0); }
    void set_resize_style(int value) override { settings_.resize_style = value; }
    void set_container_int(int value) override { settings_.container_int = value; }
    // Zero means no fixed columns, so the floor is 0 and not 1; rows work the same way.
    void set_fixed_cols(int value) override { settings_.fixed_cols = std::max(value, 0); }
    void set_fixed_rows(int value) override { settings_.fixed_rows = std::max(value, 0); }
    // With at least 1, a loop that steps across by this width always moves on.
    void set_default_col_width(int value) override { settings_.default_col_width = std::max(value, 1); }
    void set_default_row_height(int value) override { settings_.default_row_height = std::max(value, 1); }
    void set_grid_line_width(int value) override { settings_.grid_line_width = std::max(value, 1); }
    void set_header_height(int value) override { settings_.header_height = std::max(value, 1); }
    void set_container_flag(bool on) override { settings_.container_flag = on; }
    void set_auto_snap(bool on) override { settings_.auto_snap = on; }
    void set_size_grip(bool on) override { settings_.size_grip = on; }
    void set_headers_visible(bool on) override { settings_.headers_visible = on; }

private:
    Settings settings_;
};

}  // namespace kestro
