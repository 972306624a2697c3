// Oscillators that measure how fast and how one-sidedly the price moves.
#pragma once

#include "indicators/combinators.hpp"

namespace kestro::indicators {

/// Where `x` lies between the lowest `low` (0) and the highest `high` (`full`) of each window that has a range.
Series position_in_range(SeriesView x, SeriesView high, SeriesView low, std::size_t n, double full);

/// The change over `n` bars in percent of the earlier value, unless that is 0.
Series percent_change(SeriesView x, std::size_t n);

// rsi.cpp
IndicatorOutput relative_strength_index(Bars bars, Params params);
IndicatorOutput laguerre_rsi(Bars bars, Params params);
IndicatorOutput connors_rsi(Bars bars, Params params);
IndicatorOutput inverse_fisher_rsi(Bars bars, Params params);
IndicatorOutput chande_momentum_oscillator(Bars bars, Params params);
IndicatorOutput relative_momentum_index(Bars bars, Params params);

// stochastics.cpp
IndicatorOutput stochastic_fast(Bars bars, Params params);
IndicatorOutput stochastic_slow(Bars bars, Params params);
IndicatorOutput stochastic_full(Bars bars, Params params);
IndicatorOutput stochastic_rsi(Bars bars, Params params);
IndicatorOutput stochastic_momentum_index(Bars bars, Params params);
IndicatorOutput williams_percent_r(Bars bars, Params params);
IndicatorOutput fisher_transform(Bars bars, Params params);

// price_oscillators.cpp
IndicatorOutput macd(Bars bars, Params params);
IndicatorOutput macd_histogram(Bars bars, Params params);
IndicatorOutput percentage_price_oscillator(Bars bars, Params params);
IndicatorOutput absolute_price_oscillator(Bars bars, Params params);
IndicatorOutput trix(Bars bars, Params params);
IndicatorOutput true_strength_index(Bars bars, Params params);
IndicatorOutput schaff_trend_cycle(Bars bars, Params params);

// rates_of_change.cpp
IndicatorOutput rate_of_change(Bars bars, Params params);
IndicatorOutput momentum(Bars bars, Params params);
IndicatorOutput coppock_curve(Bars bars, Params params);
IndicatorOutput know_sure_thing(Bars bars, Params params);

// range_oscillators.cpp
IndicatorOutput commodity_channel_index(Bars bars, Params params);
IndicatorOutput ultimate_oscillator(Bars bars, Params params);
IndicatorOutput awesome_oscillator(Bars bars, Params params);
IndicatorOutput accelerator_oscillator(Bars bars, Params params);

}  // namespace kestro::indicators
