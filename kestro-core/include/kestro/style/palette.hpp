// What themed widgets draw with: a theme's colours, and the gradients, radii and shadows derived from them.
#pragma once

#include <array>

#include "kestro/style/rgb.hpp"
#include "kestro/style/theme.hpp"

namespace kestro {

inline constexpr float kDefaultFontSize = 16.0F;

struct Shadow {
    int dx = 0;
    int dy = 0;
    int blur = 0;
    float alpha = 0.0F;
    Rgb color;

    bool operator==(const Shadow&) const = default;
};

/// A vertical blend of two colours.
struct Gradient {
    Rgb top;
    Rgb bottom;

    bool operator==(const Gradient&) const = default;
};

/// All sizes are pixels, scaled from `font_size`.
struct Palette : ThemeColors {
    float font_size = kDefaultFontSize;

    std::array<float, 4> radius_factors{1.1F, 0.9F, 0.5F, 0.35F};  ///< of the font size, for xl, lg, md and sm
    int radius_xl = 0;
    int radius_lg = 0;
    int radius_lg2 = 0;
    int radius_md = 0;
    int radius_sm = 0;
    int radius_none = 0;

    Shadow shadow_large;
    Shadow shadow_medium;
    Shadow shadow_none;

    Rgb surface_top;  ///< control faces
    Rgb surface_bottom;
    Rgb field_top;  ///< recessed areas
    Rgb field_bottom;
    Rgb accent_top;
    Rgb accent_bottom;
    Rgb gradient_from;  ///< the area graph's fill
    Rgb gradient_to;

    int border_width = 1;
    Rgb border_color;
    Rgb highlight;
    Rgb focus_color;
    int focus_width = 2;

    std::array<int, 4> spacing{};     ///< the third pads the captions of buttons and checks
    std::array<int, 4> text_sizes{};  ///< from the largest down
    float graph_line_width = 2.5F;
    float graph_fill_alpha = 0.0F;
    int size_three_quarters = 0;
    Rgb border_subtle;
    bool dark = false;

    /// A copy for another base size. Sizes other than the radii are rounded anew, so repeated steps may drift.
    [[nodiscard]] Palette rescale(float new_font_size) const;

    bool operator==(const Palette&) const = default;
};

/// A size that is not above 0 means the default.
Palette derive_palette(const Theme& theme, float font_size = kDefaultFontSize);

/// The current theme's palette at the default size. Null without a theme: widgets then draw their plain look.
const Palette* current_palette();

/// The corner radius that suits a box of that size.
int radius_for_size(const Palette& palette, int width, int height);

/// The fill of a rounded control face of that colour.
Gradient face_gradient(const Palette& palette, Rgb base);

}  // namespace kestro
