// Text fields.
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "kestro/widget/activatable_widget.hpp"

namespace kestro {

/// One line of editable text. Positions and lengths count characters.
class EntryWidget : public ActivatableWidget {
public:
    struct Settings {
        std::string placeholder_text;
        int alignment = 0;   ///< left, centre or right
        int char_case = 0;   ///< as typed, upper or lower
        int max_length = 0;  ///< 0 for no limit
        bool editable = true;
        bool password = false;
        bool show_password = false;
        bool cursor_visible = true;
        bool numbers_only = false;
        bool hide_selection = false;
        bool auto_select = false;
    };

    using ActivatableWidget::ActivatableWidget;

    Archetype archetype() const override { return Archetype::Entry; }
    void paint(Painter& painter, const StyleSet& styles) override;
    bool mouse_press(int x, int y, int button) override;
    bool mouse_release(int x, int y, int button) override;
    bool key_press(NavKey key, std::optional<char> ch) override;

    /// Filters and limits the text, and puts the caret at its end.
    void set_text(std::string_view text) override;
    std::string filtered_text(std::string_view text) const;

    /// Never beyond the text, even when that was changed through `base_mut`.
    std::size_t cursor() const;
    std::optional<std::size_t> selection_anchor() const { return selection_anchor_; }

    const Settings& settings() const { return settings_; }
    void set_placeholder_text(std::string_view text) override { settings_.placeholder_text = text; }
    void set_alignment(int value) override { settings_.alignment = value; }
    void set_char_case(int value) override { settings_.char_case = value; }
    void set_max_length(int value) override { settings_.max_length = std::max(value, 0); }
    void set_editable(bool on) override { settings_.editable = on; }
    void set_password(bool on) override { settings_.password = on; }
    void set_show_password(bool on) override { settings_.show_password = on; }
    void set_cursor_visible(bool on) override { settings_.cursor_visible = on; }
    void set_numbers_only(bool on) override { settings_.numbers_only = on; }
    void set_hide_selection(bool on) override { settings_.hide_selection = on; }
    void set_auto_select(bool on) override { settings_.auto_select = on; }

private:
    bool type(char ch);

    std::size_t cursor_ = 0;
    std::optional<std::size_t> selection_anchor_;
    Settings settings_;
};

/// What the entry would keep of the text: only digits when it is numbers-only, and ASCII letters in its case.
std::string filter_entry_chars(std::string_view text, const EntryWidget& entry);

}  // namespace kestro
