/*
 * Builds the table of built-in themes at compile time. Each entry gives a key, a display name, a
 * description and two lists of packed colours, one for roles and one for hues, which light_theme
 * unpacks into a Theme and dark_theme then marks as dark. Other code finds entries by key, taking
 * the first match, so keys must be unique. It also points into the table and uses an entry's
 * position as the index of its palette. The array's stated size has to change along with the
 * number of entries.
 */
#include "kestro/style/theme.hpp"

namespace kestro {
namespace {

/// background, text, surface, accent, selection, border, text_muted, success, warning, error
using Roles = std::array<PackedRgb, 10>;
/// blue, green, yellow, red, purple, cyan, orange, pink
using Hues = std::array<PackedRgb, 8>;

// The numbers carry no names, so their order is all that ties a colour to its purpose, and it must
// follow the comments on Roles and Hues. In the github-dark entry, for instance, the fourth role,
// 0x2F81F7, is the accent. A list with too many numbers does not compile, but one that is too
// short does, and its missing colours take a default value.
constexpr Theme light_theme(std::string_view key, std::string_view name, std::string_view description,
                            const Roles& roles, const Hues& hues) {
    const auto role = [&](std::size_t i) { return Rgb::from_u32(roles[i]); };
    const auto hue = [&](std::size_t i) { return Rgb::from_u32(hues[i]); };
    // Filled by position: the ten roles first, then the eight hues, in the order in which
    // ThemeColors declares its fields. Reordering those fields without changing this line would
    // swap colours without an error. Values may repeat within a theme, as with Dracula's selection
    // and border, both 0x44475A, so a colour does not identify a single role.
    const ThemeColors colors{role(0), role(1), role(2), role(3), role(4), role(5), role(6), role(7), role(8),
                             role(9), hue(0),  hue(1),  hue(2),  hue(3),  hue(4),  hue(5),  hue(6),  hue(7)};
    // The final false is the dark flag.
    return {colors, key, name, description, false};
}

// Takes the same lists in the same order as light_theme. The flag does not alter the colours here;
// it steers how derive_palette lightens, darkens and shades them, and which label the theme list
// prints.
constexpr Theme dark_theme(std::string_view key, std::string_view name, std::string_view description,
                           const Roles& roles, const Hues& hues) {
    Theme theme = light_theme(key, name, description, roles, hues);
    theme.dark = true;
    return theme;
}

}  // namespace

// clang-format off
constexpr std::array<Theme, 12> THEMES{
    dark_theme("github-dark", "GitHub Dark", "GitHub Primer dark; most-installed VS Code color theme family.",
        {0x0D1117, 0xE6EDF3, 0x161B22, 0x2F81F7, 0x1F6FEB, 0x30363D, 0x8B949E, 0x3FB950, 0xD29922, 0xF85149},
        {0x2F81F7, 0x3FB950, 0xD29922, 0xF85149, 0xBC8CFF, 0x39C5CF, 0xDB6D28, 0xF778BA}),
    dark_theme("one-dark", "One Dark", "Atom One Dark blue-grey dark theme.",
        {0x282C34, 0xABB2BF, 0x21252B, 0x61AFEF, 0x3E4451, 0x4B5263, 0x828997, 0x98C379, 0xE5C07B, 0xE06C75},
        {0x61AFEF, 0x98C379, 0xE5C07B, 0xE06C75, 0xC678DD, 0x56B6C2, 0xD19A66, 0xABB2BF}),
    dark_theme("dracula", "Dracula", "Dark purple-grey with candy-bright pink, purple, green and cyan.",
        {0x282A36, 0xF8F8F2, 0x343746, 0xBD93F9, 0x44475A, 0x44475A, 0x6272A4, 0x50FA7B, 0xF1FA8C, 0xFF5555},
        {0xBD93F9, 0x50FA7B, 0xF1FA8C, 0xFF5555, 0xFF79C6, 0x8BE9FD, 0xFFB86C, 0xF8F8F2}),
    dark_theme("monokai", "Monokai", "Sublime-era olive-black with hot pink, lime and orange.",
        {0x272822, 0xF8F8F2, 0x3E3D31, 0x66D9EF, 0x49483E, 0x75715E, 0xA59F85, 0xA6E22E, 0xE6DB74, 0xF92672},
        {0x66D9EF, 0xA6E22E, 0xE6DB74, 0xF92672, 0xAE81FF, 0xA1EFE4, 0xFD971F, 0xF8F8F2}),
    dark_theme("tokyo-night", "Tokyo Night", "Deep blue-black city-night palette with neon blue and violet.",
        {0x1A1B26, 0xC0CAF5, 0x24283B, 0x7AA2F7, 0x292E42, 0x3B4261, 0x9AA5CE, 0x9ECE6A, 0xE0AF68, 0xF7768E},
        {0x7AA2F7, 0x9ECE6A, 0xE0AF68, 0xF7768E, 0xBB9AF7, 0x7DCFFF, 0xFF9E64, 0x73DACA}),
    dark_theme("catppuccin-mocha", "Catppuccin Mocha", "Soothing pastel dark flavour of Catppuccin.",
        {0x1E1E2E, 0xCDD6F4, 0x313244, 0xCBA6F7, 0x45475A, 0x585B70, 0xA6ADC8, 0xA6E3A1, 0xF9E2AF, 0xF38BA8},
        {0x89B4FA, 0xA6E3A1, 0xF9E2AF, 0xF38BA8, 0xCBA6F7, 0x94E2D5, 0xFAB387, 0xF5C2E7}),
    dark_theme("nord", "Nord", "Arctic north-bluish polar-night and frost palette.",
        {0x2E3440, 0xECEFF4, 0x3B4252, 0x88C0D0, 0x434C5E, 0x4C566A, 0xD8DEE9, 0xA3BE8C, 0xEBCB8B, 0xBF616A},
        {0x88C0D0, 0xA3BE8C, 0xEBCB8B, 0xBF616A, 0xB48EAD, 0x8FBCBB, 0xD08770, 0x81A1C1}),
    dark_theme("solarized-dark", "Solarized Dark", "CIELAB-designed low-contrast teal-on-navy classic.",
        {0x002B36, 0x93A1A1, 0x073642, 0x268BD2, 0x073642, 0x586E75, 0x839496, 0x859900, 0xB58900, 0xDC322F},
        {0x268BD2, 0x859900, 0xB58900, 0xDC322F, 0x6C71C4, 0x2AA198, 0xCB4B16, 0xD33682}),
    dark_theme("gruvbox-dark", "Gruvbox Dark", "Warm retro-groove browns, cream, mustard and orange.",
        {0x282828, 0xEBDBB2, 0x3C3836, 0x83A598, 0x504945, 0x665C54, 0xBDAE93, 0xB8BB26, 0xFABD2F, 0xFB4934},
        {0x83A598, 0xB8BB26, 0xFABD2F, 0xFB4934, 0xD3869B, 0x8EC07C, 0xFE8019, 0xEBDBB2}),
    light_theme("github-light", "GitHub Light", "GitHub Primer light; familiar white and blue-grey.",
        {0xFFFFFF, 0x1F2328, 0xF6F8FA, 0x0969DA, 0xDDF4FF, 0xD0D7DE, 0x59636E, 0x1A7F37, 0x9A6700, 0xCF222E},
        {0x0969DA, 0x1A7F37, 0x9A6700, 0xCF222E, 0x8250DF, 0x1B7C83, 0xBC4C00, 0xBF3989}),
    light_theme("catppuccin-latte", "Catppuccin Latte", "Pastel light flavour of Catppuccin.",
        {0xEFF1F5, 0x4C4F69, 0xE6E9EF, 0x8839EF, 0xCCD0DA, 0xBCC0CC, 0x5C5F77, 0x2F8A20, 0xDF8E1D, 0xD20F39},
        {0x1E66F5, 0x2F8A20, 0xDF8E1D, 0xD20F39, 0x8839EF, 0x179299, 0xFE640B, 0xEA76CB}),
    light_theme("solarized-light", "Solarized Light", "Ink-on-cream Solarized counterpart sharing the accent set.",
        {0xFDF6E3, 0x586E75, 0xEEE8D5, 0x268BD2, 0xEEE8D5, 0x93A1A1, 0x657B83, 0x6B7F00, 0xB58900, 0xDC322F},
        {0x268BD2, 0x6B7F00, 0xB58900, 0xDC322F, 0x6C71C4, 0x2AA198, 0xCB4B16, 0xD33682}),
};
// clang-format on

}  // namespace kestro
