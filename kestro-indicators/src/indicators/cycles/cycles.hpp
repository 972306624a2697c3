// Indicators that look for the cycle in the price.
#pragma once

#include "indicators/series.hpp"

namespace kestro::indicators {

// cycle_filters.cpp
IndicatorOutput cyber_cycle(Bars bars, Params params);
// The first series is 0 when all closes in the window are equal.
IndicatorOutput center_of_gravity(Bars bars, Params params);
IndicatorOutput ehlers_stochastic(Bars bars, Params params);
// Takes `params` only to fit `ComputeFn`: the periods are fixed at 48 and 10 bars.
IndicatorOutput roofing_filter(Bars bars, Params params);
// Reads a period at position 0 and a factor at position 1, 20 and 0.3 when the list is empty.
IndicatorOutput band_pass_filter(Bars bars, Params params);
IndicatorOutput high_pass_filter(Bars bars, Params params);
// Ignores `params` as well, as does the next one, so values given in a spec have no effect on
// either.
IndicatorOutput wave_trend(Bars bars, Params params);
IndicatorOutput price_momentum_oscillator(Bars bars, Params params);

// hilbert.cpp
IndicatorOutput ht_dc_period(Bars bars, Params params);
IndicatorOutput ht_dc_phase(Bars bars, Params params);
IndicatorOutput ht_phasor(Bars bars, Params params);
IndicatorOutput ht_sine(Bars bars, Params params);
IndicatorOutput ht_trend_mode(Bars bars, Params params);
IndicatorOutput ht_trendline(Bars bars, Params params);
IndicatorOutput mama(Bars bars, Params params);
IndicatorOutput fama(Bars bars, Params params);

}  // namespace kestro::indicators
