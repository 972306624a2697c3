// Indicators of the direction and strength of a trend.
#pragma once

#include "indicators/series.hpp"

namespace kestro::indicators {

// directional_movement.cpp
IndicatorOutput adx(Bars bars, Params params);
IndicatorOutput plus_di(Bars bars, Params params);
IndicatorOutput minus_di(Bars bars, Params params);
// The distance between the two directional lines as a percentage of their sum: 30 and 10 give 50.
// NaN when both are 0.
IndicatorOutput dx(Bars bars, Params params);
// The mean of the ADX now and n bars earlier; NaN while either is missing.
IndicatorOutput adx_rating(Bars bars, Params params);
// Returns the line of the highs first, then that of the lows. With n = 25, a highest high 5 bars
// old gives (25 - 5) / 25 * 100 = 80.
IndicatorOutput aroon(Bars bars, Params params);
IndicatorOutput aroon_oscillator(Bars bars, Params params);
IndicatorOutput vortex(Bars bars, Params params);
// Divides the distance from the low n bars ago to the present high by ATR * √n, then does the same
// from the old high to the present low. For n = 4, a distance of 12 and an ATR of 3 give 2.
IndicatorOutput random_walk_index(Bars bars, Params params);

// efficiency.cpp
IndicatorOutput mass_index(Bars bars, Params params);
IndicatorOutput vertical_horizontal_filter(Bars bars, Params params);
IndicatorOutput efficiency_ratio(Bars bars, Params params);
IndicatorOutput polarized_fractal_efficiency(Bars bars, Params params);
IndicatorOutput trend_intensity_index(Bars bars, Params params);

// oscillators.cpp
IndicatorOutput relative_vigor_index(Bars bars, Params params);
IndicatorOutput demarker(Bars bars, Params params);
IndicatorOutput balance_of_power(Bars bars, Params params);
IndicatorOutput bull_power(Bars bars, Params params);
IndicatorOutput bear_power(Bars bars, Params params);
IndicatorOutput force_index(Bars bars, Params params);
IndicatorOutput ease_of_movement(Bars bars, Params params);
IndicatorOutput detrended_price_oscillator(Bars bars, Params params);
IndicatorOutput qstick(Bars bars, Params params);
IndicatorOutput intraday_momentum_index(Bars bars, Params params);
IndicatorOutput swing_index(Bars bars, Params params);
IndicatorOutput accumulative_swing_index(Bars bars, Params params);
IndicatorOutput gator_oscillator(Bars bars, Params params);
IndicatorOutput projection_oscillator(Bars bars, Params params);
IndicatorOutput disparity_index(Bars bars, Params params);
IndicatorOutput sum_of_closes(Bars bars, Params params);

}  // namespace kestro::indicators
