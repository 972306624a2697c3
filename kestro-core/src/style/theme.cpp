/*
 * Holds the process-wide choice of theme and translates fixed widget colours into that theme. The
 * choice is an atomic pointer into THEMES, where null means that no theme is in use and colours
 * pass through unchanged. set_current_theme makes the lasting choice, and ScopedTheme replaces it
 * for the length of a scope. theme_remap tries the theme's own colours, then the table of fixed
 * colours, then a rule for greys.
 */
#include "kestro/style/theme.hpp"

#include <algorithm>
#include <atomic>

#include <fmt/core.h>

#include "kestro/base/misuse.hpp"

namespace kestro {
namespace {

// constinit rules out initialisation at run time, so static objects elsewhere can read this before
// main starts.
constinit std::atomic<const Theme*> chosen_theme = nullptr;

/// A colour that is written into some widget, and the role that it plays there.
struct FixedColor {
    Rgb color;
    Rgb ThemeColors::* role;
};

constexpr std::array kFixedColors{
    FixedColor{{12, 12, 14}, &ThemeColors::background},   FixedColor{{238, 238, 238}, &ThemeColors::surface},
    FixedColor{{248, 248, 250}, &ThemeColors::surface},   FixedColor{{250, 250, 250}, &ThemeColors::surface},
    FixedColor{{0, 100, 200}, &ThemeColors::accent},      FixedColor{{0, 120, 200}, &ThemeColors::accent},
    FixedColor{{40, 80, 160}, &ThemeColors::accent},      FixedColor{{40, 120, 230}, &ThemeColors::accent},
    FixedColor{{52, 101, 164}, &ThemeColors::accent},     FixedColor{{59, 130, 246}, &ThemeColors::accent},
    FixedColor{{198, 220, 245}, &ThemeColors::selection}, FixedColor{{200, 210, 240}, &ThemeColors::selection},
    FixedColor{{220, 235, 250}, &ThemeColors::selection}, FixedColor{{224, 232, 255}, &ThemeColors::selection},
    FixedColor{{205, 205, 205}, &ThemeColors::border},    FixedColor{{225, 225, 225}, &ThemeColors::border},
    FixedColor{{232, 232, 236}, &ThemeColors::border},    FixedColor{{0, 150, 0}, &ThemeColors::success},
    FixedColor{{30, 200, 60}, &ThemeColors::success},     FixedColor{{34, 197, 94}, &ThemeColors::success},
    FixedColor{{120, 190, 120}, &ThemeColors::success},   FixedColor{{230, 160, 20}, &ThemeColors::warning},
    FixedColor{{232, 160, 32}, &ThemeColors::warning},    FixedColor{{245, 158, 11}, &ThemeColors::warning},
    FixedColor{{255, 176, 0}, &ThemeColors::warning},     FixedColor{{192, 0, 0}, &ThemeColors::error},
    FixedColor{{200, 30, 30}, &ThemeColors::error},       FixedColor{{200, 120, 120}, &ThemeColors::error},
    FixedColor{{220, 30, 30}, &ThemeColors::error},       FixedColor{{220, 32, 32}, &ThemeColors::error},
    FixedColor{{239, 68, 68}, &ThemeColors::error},       FixedColor{{168, 85, 247}, &ThemeColors::purple},
    FixedColor{{34, 211, 238}, &ThemeColors::cyan},
};

// The list has to cover the colours that theme_remap can return. That makes remapping a colour
// twice the same as remapping it once.
bool has_color(const Theme& t, Rgb color) {
    const std::array slots{t.background, t.text,    t.surface, t.accent, t.selection, t.border,
                           t.text_muted, t.success, t.warning, t.error,  t.blue,      t.green,
                           t.yellow,     t.red,     t.purple,  t.cyan,   t.orange,    t.pink};
    return std::ranges::find(slots, color) != slots.end();
}

bool is_near_grey(Rgb color) {
    // The initializer-list form of minmax returns values, whereas the two-argument form would
    // return references to temporaries.
    const auto [least, most] = std::minmax<std::int64_t>({color.r, color.g, color.b});
    return most - least < 21;
}

// Light greys count as surfaces and dark ones as text, whatever the theme. The limits are sums of
// three channels: a grey of 128 sums to 384 and becomes the border colour, while 100 sums to 300
// and becomes muted text.
Rgb role_of_grey(const Theme& theme, Rgb grey) {
    const std::int64_t brightness = std::int64_t{grey.r} + grey.g + grey.b;
    if (brightness >= 552) {
        return theme.surface;
    }
    if (brightness >= 345) {
        return theme.border;
    }
    return brightness >= 138 ? theme.text_muted : theme.text;
}

}  // namespace

const Theme* find_theme(std::string_view key) {
    const auto theme = std::ranges::find(THEMES, key, &Theme::key);
    return theme == THEMES.end() ? nullptr : &*theme;
}

void set_current_theme(const Theme& theme) {
    // Looks the theme up by key so that the stored pointer leads into THEMES even if the caller
    // passed a copy. current_palette depends on this.
    const Theme* built_in = find_theme(theme.key);
    require(built_in != nullptr, "theme must be one of THEMES");
    const Theme* none = nullptr;
    // Stores only if nothing is chosen yet, so the first choice wins and later calls change
    // nothing.
    chosen_theme.compare_exchange_strong(none, built_in);
}

const Theme* current_theme() {
    return chosen_theme;
}

std::string theme_list_text() {
    std::string text = "Available themes (--theme <name> or VELTRANO_THEME=<name>):\n";
    for (const Theme& theme : THEMES) {
        text += fmt::format("  {:<20} {} ({})\n", theme.key, theme.description, theme.dark ? "dark" : "light");
    }
    return text;
}

Rgb theme_remap(Rgb color) {
    const Theme* theme = current_theme();
    if (!theme || has_color(*theme, color)) {
        return color;
    }
    // Must come before the grey rule, which would decide some of these differently: 205, 205, 205
    // is listed as a border, but its sum of 615 would make it a surface.
    if (const auto fixed = std::ranges::find(kFixedColors, color, &FixedColor::color); fixed != kFixedColors.end()) {
        return theme->*fixed->role;
    }
    return is_near_grey(color) ? role_of_grey(*theme, color) : color;
}

ScopedTheme::ScopedTheme(std::string_view key) : previous_(current_theme()) {
    const Theme* theme = find_theme(key);
    // An empty key is allowed and switches theming off for the scope. The check precedes the
    // store, so a rejected key leaves the choice as it was.
    require(theme != nullptr || key.empty(), "theme must be one of THEMES");
    chosen_theme = theme;
}

ScopedTheme::~ScopedTheme() {
    // Puts back what the constructor saw, so nested scopes must end in reverse order.
    chosen_theme = previous_;
}

}  // namespace kestro
