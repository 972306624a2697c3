// WCAG 2 contrast between colours, across a theme and for the focus ring. Colour texts are "#rrggbb".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kestro/base/result.hpp"
#include "kestro/style/theme.hpp"

namespace kestro::accessibility {

/// Red, green and blue, each in 0..1.
using Channels = std::array<double, 3>;

/// Ignores white space around the text and any number of leading '#'.
[[nodiscard]] Result<Channels> parse_hex_rgb(std::string_view text);

/// Channels out of range are clamped.
std::string rgb_to_hex(double r, double g, double b);
std::string rgb_to_hex(Rgb color);

/// From 1 for equal colours to 21 for black and white, in either order.
double contrast_ratio_rgb(const Channels& a, const Channels& b);
[[nodiscard]] Result<double> contrast_ratio(std::string_view a, std::string_view b);

/// Colour texts under the keys "bg", "fg", "surface", "accent", "selection", "border", "muted", "success", "warning"
/// and "error".
struct ThemeSlots {
    std::vector<std::pair<std::string, std::string>> entries;

    static ThemeSlots from_theme(const Theme& theme);

    /// Null when there is no such key.
    const std::string* find(std::string_view key) const;
};

/// The look without a theme.
extern const ThemeSlots LEGACY_SLOTS;
extern const ThemeSlots HIGH_CONTRAST_SLOTS;

struct ContrastPair {
    std::string_view fg;  ///< a slot's key
    std::string_view bg;
    double min_ratio = 0.0;
    std::string_view label;
};

extern const std::array<ContrastPair, 11> CONTRAST_PAIRS;

struct ContrastCheck : ContrastPair {
    double ratio = 0.0;
    bool pass = false;
};

/// Measures `CONTRAST_PAIRS`, leaving out a pair whose colour is missing or does not parse.
std::vector<ContrastCheck> check_theme_contrast(const ThemeSlots& slots);

/// Of `LEGACY_SLOTS` when the theme is null.
std::vector<ContrastCheck> theme_contrast_checks(const Theme* theme);

/// "legacy", then every built-in theme under its key.
std::vector<std::pair<std::string, std::vector<ContrastCheck>>> builtin_theme_contrast();

/// The colour against a slot's, or 1 when either does not parse. A missing key is misuse.
double contrast_or_fallback(const ThemeSlots& slots, std::string_view color, std::string_view key);

struct FocusRingReport {
    std::string color;
    std::string source;  ///< "accent", or "fg-fallback" where the accent is too faint
    double width = 2.0;
    double offset = 2.0;  ///< from the control
    double corner_radius = 2.0;
    double ratio_bg = 0.0;
    double ratio_surface = 0.0;
    bool ok = false;  ///< both ratios are at least 3
};

/// Chooses a ring that stands out on the background and on cards. With `high_contrast` the theme is ignored.
FocusRingReport theme_contrast_report(const Theme* theme, bool high_contrast);

}  // namespace kestro::accessibility
