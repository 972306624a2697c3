// List boxes, views, menus and combo boxes.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "kestro/style/theme.hpp"
#include "kestro/widget/activatable_widget.hpp"

namespace kestro {

/// A column of texts to choose from. A combo shows only the chosen one; a "CheckListBox" has a box on each row.
class ListWidget : public ActivatableWidget {
public:
    struct Settings {
        int row_height = 20;
        Rgb selection_color = theme_remap({198, 220, 245});
        bool multi_select = false;
        bool sorted = false;
        int sort_type = 0;
        int style_kind = 0;
        int drop_down_count = 8;
        int drop_down_width = 0;
        int max_length = 0;
        int char_case = 0;
        int view_style = 0;
        int header_height = 22;
        int indent = 16;
        int button_width = 0;
        int button_height = 0;
        bool read_only = false;
        bool auto_complete = false;
        bool grid_lines = false;
        bool row_select = true;
        bool headers_visible = true;
        bool show_buttons = true;
        bool show_lines = true;
        bool show_root = true;
        bool show_captions = true;
        bool flat = false;
    };

    using ActivatableWidget::ActivatableWidget;

    Archetype archetype() const override { return Archetype::List; }
    void paint(Painter& painter, const StyleSet& styles) override;
    bool mouse_press(int x, int y, int button) override;
    bool mouse_release(int x, int y, int button) override;
    bool key_press(NavKey key, std::optional<char> ch) override;

    /// Of a combo, the selected item.
    const std::string& text() const override;

    std::vector<std::string> items() const override;
    /// Check marks and selections stay at their row numbers, as far as those still exist.
    void set_items(const std::vector<std::string>& items) override;

    std::optional<std::size_t> selected() const override { return selected_; }
    /// With `multi_select`, every row that was selected, in that order.
    const std::vector<std::size_t>& selection() const { return selection_; }
    void select(std::size_t index) override;
    /// A negative index selects nothing.
    void set_item_index(int index) override;

    /// In byte order. Check marks move with their items; selections do not.
    void sort_items();
    void set_sorted(bool sorted) override;
    /// 1 sorts the items now and 2 sorts them in reverse.
    void set_sort_type(int sort_type) override;

    /// Takes row numbers between commas.
    void set_checked_items(std::string_view indices) override;
    std::string checked_items_text() const;

    const Settings& settings() const { return settings_; }
    void set_default_row_height(int value) override { settings_.row_height = std::max(value, 1); }
    void set_multi_select(bool on) override { settings_.multi_select = on; }
    void set_style_kind(int value) override { settings_.style_kind = value; }
    void set_drop_down_count(int value) override { settings_.drop_down_count = std::max(value, 1); }
    void set_drop_down_width(int value) override { settings_.drop_down_width = std::max(value, 0); }
    void set_max_length(int value) override { settings_.max_length = std::max(value, 0); }
    void set_char_case(int value) override { settings_.char_case = value; }
    void set_view_style(int value) override { settings_.view_style = value; }
    void set_header_height(int value) override { settings_.header_height = std::max(value, 1); }
    void set_indent(int value) override { settings_.indent = std::max(value, 0); }
    void set_button_width(int value) override { settings_.button_width = std::max(value, 0); }
    void set_button_height(int value) override { settings_.button_height = std::max(value, 0); }
    void set_read_only(bool on) override { settings_.read_only = on; }
    void set_auto_complete(bool on) override { settings_.auto_complete = on; }
    void set_grid_lines(bool on) override { settings_.grid_lines = on; }
    void set_row_select(bool on) override { settings_.row_select = on; }
    void set_headers_visible(bool on) override { settings_.headers_visible = on; }
    void set_show_buttons(bool on) override { settings_.show_buttons = on; }
    void set_show_lines(bool on) override { settings_.show_lines = on; }
    void set_show_root(bool on) override { settings_.show_root = on; }
    void set_show_captions(bool on) override { settings_.show_captions = on; }
    void set_flat(bool on) override { settings_.flat = on; }

private:
    struct Row {
        std::string text;
        bool checked = false;
    };

    bool is_combo() const;
    bool has_check_boxes() const { return base_name() == "CheckListBox"; }
    void paint_row(Painter& painter, const Style& style, std::size_t index, int top) const;

    std::vector<Row> rows_;
    std::optional<std::size_t> selected_;
    std::vector<std::size_t> selection_;
    Settings settings_;
};

}  // namespace kestro
