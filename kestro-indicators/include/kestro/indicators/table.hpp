// The table of all technical indicators.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "kestro/indicators/bar.hpp"
#include "kestro/indicators/params.hpp"

namespace kestro {

/// One or more series, each with one value per bar and NaN where there is none.
using IndicatorOutput = std::vector<std::vector<double>>;

/// Never fails and keeps no state.
using ComputeFn = IndicatorOutput (*)(Bars bars, IndicatorParams params);

enum class PaneKind : std::uint8_t {
    Overlay,  ///< over the price chart, on the price scale
    Pane,     ///< in a pane of its own, scaled to the visible values
    Markers,  ///< above (-1) or below (+1) the bars of the price chart
};

struct IndicatorDef {
    std::string_view name;
    std::string_view default_params;
    ComputeFn compute = nullptr;
    int colour_base = 0;  ///< palette index of the first series
    PaneKind pane = PaneKind::Overlay;
    bool zero_based = false;  ///< drawn as bars from the zero line
};

extern const std::span<const IndicatorDef> INDICATOR_TABLE;

/// The row with exactly this name, or null.
const IndicatorDef* find_indicator(std::string_view name);

/// In table order.
std::vector<std::string_view> indicator_names();

/// Each channel is in 0..1.
struct IndicatorColour {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;

    bool operator==(const IndicatorColour&) const = default;
};

inline constexpr std::array INDICATOR_PALETTE{
    IndicatorColour{0.13, 0.35, 0.85},  // blue
    IndicatorColour{0.95, 0.55, 0.1},   // orange
    IndicatorColour{0.55, 0.25, 0.8},   // purple
    IndicatorColour{0.0, 0.6, 0.6},     // teal
    IndicatorColour{0.85, 0.2, 0.55},   // pink
    IndicatorColour{0.55, 0.35, 0.15},  // brown
    IndicatorColour{0.2, 0.65, 0.25},   // green
    IndicatorColour{0.8, 0.15, 0.15},   // red
    IndicatorColour{0.1, 0.55, 0.8},    // sky
    IndicatorColour{0.65, 0.65, 0.1},   // olive
    IndicatorColour{0.35, 0.35, 0.35},  // grey
    IndicatorColour{0.9, 0.7, 0.1},     // gold
    IndicatorColour{0.25, 0.25, 0.7},   // indigo
    IndicatorColour{0.6, 0.2, 0.2},     // maroon
};

/// The colour of series `k`: an indicator's series take consecutive palette entries from `base`, wrapping round.
IndicatorColour series_colour(int base, int k);

}  // namespace kestro
