// The built-in colour themes, and the one that the process has chosen.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "kestro/style/rgb.hpp"

namespace kestro {

/// Ten colours named by role, then eight hues for series and marks.
struct ThemeColors {
    Rgb background;
    Rgb text;
    Rgb surface;
    Rgb accent;
    Rgb selection;
    Rgb border;
    Rgb text_muted;
    Rgb success;
    Rgb warning;
    Rgb error;

    Rgb blue;
    Rgb green;
    Rgb yellow;
    Rgb red;
    Rgb purple;
    Rgb cyan;
    Rgb orange;
    Rgb pink;

    bool operator==(const ThemeColors&) const = default;
};

struct Theme : ThemeColors {
    std::string_view key;  ///< as given to --theme
    std::string_view name;
    std::string_view description;
    bool dark = false;
};

extern const std::array<Theme, 12> THEMES;

/// By exact key; null when there is none.
const Theme* find_theme(std::string_view key);

/// Chooses one of `THEMES` for the life of the process. Only the first call has an effect.
void set_current_theme(const Theme& theme);

/// Null when no theme was chosen: widgets then keep their own fixed colours.
const Theme* current_theme();

/// What a bare --theme prints.
std::string theme_list_text();

/// The current theme's counterpart of one of a widget's fixed colours, or the colour itself.
Rgb theme_remap(Rgb color);

/// For tests: makes a theme current, or none for an empty key, until the scope ends.
class [[nodiscard]] ScopedTheme {
public:
    explicit ScopedTheme(std::string_view key);
    ScopedTheme(const ScopedTheme&) = delete;
    ScopedTheme& operator=(const ScopedTheme&) = delete;
    ~ScopedTheme();

private:
    const Theme* previous_;
};

}  // namespace kestro
