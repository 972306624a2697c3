/*
 * Turns a theme's plain colours and a font size into the measures and shades that drawing needs.
 * derive_palette first fixes the font size and radii, then the sizes and shadows that depend on
 * them, then the colours. current_palette does this once for each built-in theme and hands out the
 * entry for the chosen one. The last two functions pick a corner radius or a face gradient from a
 * finished palette.
 */
#include "kestro/style/palette.hpp"

#include <algorithm>

#include "kestro/base/numbers.hpp"

namespace kestro {
namespace {

// A size that is zero, negative or NaN fails the comparison and gives the default. The size is
// stored before the radii are worked out, because the lambda reads it back from the palette.
void set_font_size_and_radii(Palette& palette, float font_size) {
    palette.font_size = font_size > 0 ? font_size : kDefaultFontSize;
    const auto radius = [&](std::size_t i) { return round_to<int>(palette.radius_factors[i] * palette.font_size); };
    palette.radius_xl = radius(0);
    palette.radius_lg = radius(1);
    palette.radius_lg2 = radius(1);
    palette.radius_md = radius(2);
    palette.radius_sm = radius(3);
}

void derive_sizes_and_shadows(Palette& palette) {
    const auto em = [&](float factor) { return round_to<int>(factor * palette.font_size); };
    // On a light theme the shadow is a darkened muted text colour and not pure black. This needs
    // palette.dark to be set already.
    const Rgb shade = palette.dark ? Rgb{0, 0, 0} : palette.text_muted.darken(0.35F);
    palette.shadow_large = {0, em(0.375F), em(0.875F), palette.dark ? 0.45F : 0.22F, shade};
    palette.shadow_medium = {0, em(0.125F), em(0.375F), palette.dark ? 0.35F : 0.18F, shade};
    palette.shadow_none = {.color = shade};
    palette.spacing = {em(1.0F), em(0.75F), em(0.75F), em(0.75F)};
    palette.text_sizes = {em(1.875F), em(1.0625F), em(0.8125F), em(0.6875F)};
    palette.size_three_quarters = em(0.75F);
}

void derive_colors(Palette& palette, const Theme& theme) {
    palette.surface_top = theme.surface.lighten(theme.dark ? 0.10F : 0.35F);
    palette.surface_bottom = theme.surface.darken(theme.dark ? 0.06F : 0.04F);
    // mix moves the first colour towards its argument, so this starts 55% of the way from the
    // background to the surface and is then lightened.
    palette.field_top = theme.background.mix(theme.surface, 0.55F).lighten(theme.dark ? 0.05F : 0.175F);
    palette.field_bottom = theme.background.mix(theme.surface, 0.35F);
    palette.accent_top = theme.accent.lighten(0.14F);
    palette.accent_bottom = theme.accent.darken(0.10F);
    palette.gradient_from = theme.purple;
    palette.gradient_to = theme.accent;
    palette.border_color = theme.border.mix(theme.background, 0.25F);
    palette.border_subtle = theme.border.mix(theme.background, 0.35F);
    palette.highlight = theme.surface.lighten(theme.dark ? 0.22F : 0.60F);
    palette.focus_color = theme.accent;
    palette.graph_fill_alpha = theme.dark ? 0.55F : 0.35F;
}

}  // namespace

// Radii are worked out afresh from their factors, while the other sizes are scaled from values
// that are already rounded. The result can therefore differ from a newly derived palette: 0.75 em
// at size 10 is 7.5, stored as 8, and becomes 16 at size 20, where deriving gives 15.
Palette Palette::rescale(float new_font_size) const {
    Palette scaled = *this;
    set_font_size_and_radii(scaled, new_font_size);
    // The ratio uses the stored size and not the argument, which may have been replaced by the
    // default.
    const float ratio = scaled.font_size / font_size;
    const auto scale = [ratio](int& size) { size = round_to<int>(static_cast<float>(size) * ratio); };
    for (Shadow* shadow : {&scaled.shadow_large, &scaled.shadow_medium}) {
        scale(shadow->dy);
        scale(shadow->blur);
    }
    std::ranges::for_each(scaled.spacing, scale);
    std::ranges::for_each(scaled.text_sizes, scale);
    scale(scaled.size_three_quarters);
    return scaled;
}

Palette derive_palette(const Theme& theme, float font_size) {
    Palette palette{static_cast<const ThemeColors&>(theme)};
    palette.dark = theme.dark;
    set_font_size_and_radii(palette, font_size);
    derive_sizes_and_shadows(palette);
    derive_colors(palette, theme);
    return palette;
}

// Gives null while no theme is chosen. The index is the distance between pointers, so the current
// theme has to be an element of THEMES itself and not a copy.
const Palette* current_palette() {
    static const auto palettes = [] {
        std::array<Palette, THEMES.size()> derived;
        std::ranges::transform(THEMES, derived.begin(), [](const Theme& theme) { return derive_palette(theme); });
        return derived;
    }();
    const Theme* theme = current_theme();
    return theme ? &palettes[static_cast<std::size_t>(theme - THEMES.data())] : nullptr;
}

// The largest radius needs both height and width; the others go by height alone. At font size 16
// the limits are 72 by 120, then heights of 44 and 24, so a box 80 high and 100 wide gets
// radius_lg.
int radius_for_size(const Palette& palette, int width, int height) {
    const auto reaches = [&](int length, float ems) { return static_cast<float>(length) >= ems * palette.font_size; };
    if (reaches(height, 4.5F) && reaches(width, 7.5F)) {
        return palette.radius_xl;
    }
    if (reaches(height, 2.75F)) {
        return palette.radius_lg;
    }
    return reaches(height, 1.5F) ? palette.radius_md : palette.radius_sm;
}

Gradient face_gradient(const Palette& palette, Rgb base) {
    if (base == palette.surface) {
        return {palette.surface_top, palette.surface_bottom};
    }
    if (base == palette.accent) {
        return {palette.accent_top, palette.accent_bottom};
    }
    return {base.lighten(0.08F), base.darken(0.05F)};
}

}  // namespace kestro
