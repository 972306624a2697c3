// The monitors' fixed colours, before the theme remaps them.
#pragma once

#include <array>

#include "kestro/style/theme.hpp"

namespace kestro::monitor {

inline constexpr Rgb kInk{20, 20, 20};
inline constexpr Rgb kTrack{200, 200, 200};
inline constexpr Rgb kLight{250, 250, 250};
inline constexpr Rgb kGrid{225, 225, 225};

inline constexpr Rgb kGreen{34, 197, 94};
inline constexpr Rgb kBlue{59, 130, 246};
inline constexpr Rgb kAmber{245, 158, 11};
inline constexpr Rgb kCyan{34, 211, 238};
inline constexpr Rgb kPurple{168, 85, 247};
inline constexpr Rgb kRed{239, 68, 68};

inline constexpr std::array kSeriesColors{kGreen, kBlue, kAmber, kCyan, kPurple, kRed};

constexpr Rgb status_color(double level, double amber_from, double red_from) {
    if (level >= red_from) {
        return kRed;
    }
    return level >= amber_from ? kAmber : kGreen;
}

/// For secondary text. `theme_remap` would make this grey the border colour, which cannot be read on a card.
inline Rgb muted_color() {
    const Theme* theme = current_theme();
    return theme ? theme->text_muted : Rgb{120, 120, 120};
}

}  // namespace kestro::monitor
