// Indicators that follow the price: averages, filters, bands, levels and stops.
#pragma once

#include "indicators/combinators.hpp"

namespace kestro::indicators {

/// A two-pole low-pass filter of period `n`, from index 0. After a gap it resumes from the current value.
Series super_smoother_core(SeriesView values, std::size_t n);

/// A two-pole high-pass filter of period `n`, from index 0. A missing value leaves a gap of three.
Series high_pass_core(SeriesView values, std::size_t n);

// moving_averages.cpp
IndicatorOutput simple_ma(Bars bars, Params params);
IndicatorOutput exponential_ma(Bars bars, Params params);
IndicatorOutput weighted_ma(Bars bars, Params params);
IndicatorOutput smoothed_ma(Bars bars, Params params);
IndicatorOutput double_ema(Bars bars, Params params);
IndicatorOutput triple_ema(Bars bars, Params params);
IndicatorOutput triangular_ma(Bars bars, Params params);
IndicatorOutput kaufman_adaptive_ma(Bars bars, Params params);
// Parameter 0 is the period of all six averages, parameter 1 the factor from which their weights
// are derived.
IndicatorOutput tillson_t3(Bars bars, Params params);
IndicatorOutput hull_ma(Bars bars, Params params);
IndicatorOutput zero_lag_ema(Bars bars, Params params);
IndicatorOutput volume_weighted_ma(Bars bars, Params params);
// linear_regression_channel calls this with its own period, so parameter 0 must stay the window
// and the fitted line the first output.
IndicatorOutput least_squares_ma(Bars bars, Params params);
// Parameter 1 places the peak and parameter 2 divides the period to get the width, so a larger
// value narrows the bell.
IndicatorOutput arnaud_legoux_ma(Bars bars, Params params);

// adaptive_averages.cpp
IndicatorOutput mcginley_dynamic(Bars bars, Params params);
IndicatorOutput geometric_ma(Bars bars, Params params);
IndicatorOutput vidya(Bars bars, Params params);
IndicatorOutput variable_ma(Bars bars, Params params);
IndicatorOutput fractal_adaptive_ma(Bars bars, Params params);
IndicatorOutput jurik_ma(Bars bars, Params params);

// price_transforms.cpp
IndicatorOutput median_price(Bars bars, Params params);
IndicatorOutput typical_price(Bars bars, Params params);
IndicatorOutput weighted_close(Bars bars, Params params);
// ichimoku builds its midpoint lines from this, relying on the period in parameter 0 and on the
// first output line.
IndicatorOutput midprice(Bars bars, Params params);
IndicatorOutput midpoint(Bars bars, Params params);
// Ignores its parameters. The totals run from the first bar without a daily reset, and vwap_bands
// uses the line as its middle.
IndicatorOutput vwap(Bars bars, Params params);
IndicatorOutput heikin_ashi_close(Bars bars, Params params);

// filters.cpp
IndicatorOutput super_smoother(Bars bars, Params params);
IndicatorOutput decycler(Bars bars, Params params);
// Four exponential passes in a row, each with a factor of 2 / (n + 1), so the line lags more than
// a single average of that period.
IndicatorOutput gaussian_filter(Bars bars, Params params);
IndicatorOutput butterworth_filter(Bars bars, Params params);
// Parameter 0 is the damping factor, not a number of bars.
IndicatorOutput laguerre_filter(Bars bars, Params params);

// bands.cpp
IndicatorOutput bollinger_bands(Bars bars, Params params);
// Takes the parameters of bollinger_bands, as does the bandwidth, and recomputes the bands on each
// call.
IndicatorOutput bollinger_percent_b(Bars bars, Params params);
IndicatorOutput bollinger_bandwidth(Bars bars, Params params);
// The multiplier is parameter 1, between the period of the average and that of the range.
// starc_bands keeps the same order.
IndicatorOutput keltner_channels(Bars bars, Params params);
IndicatorOutput donchian_channels(Bars bars, Params params);
IndicatorOutput starc_bands(Bars bars, Params params);
IndicatorOutput ma_envelope(Bars bars, Params params);
IndicatorOutput linear_regression_channel(Bars bars, Params params);
IndicatorOutput projection_bands(Bars bars, Params params);
// Centred on the close itself, with an upper and a lower line and no middle.
IndicatorOutput atr_bands(Bars bars, Params params);
IndicatorOutput high_low_bands(Bars bars, Params params);
// The highest high and lowest low of the window, without a search for fractals.
IndicatorOutput fractal_chaos_bands(Bars bars, Params params);
// With no period to set, the multiplier is parameter 0 here.
IndicatorOutput vwap_bands(Bars bars, Params params);

// ribbons.cpp
IndicatorOutput alligator(Bars bars, Params params);
IndicatorOutput guppy_mma(Bars bars, Params params);
IndicatorOutput rainbow_ma(Bars bars, Params params);
IndicatorOutput highest_high(Bars bars, Params params);
IndicatorOutput lowest_low(Bars bars, Params params);

// markers.cpp
IndicatorOutput williams_fractals(Bars bars, Params params);
// The period in parameter 0 affects just the trend average; the MACD periods are fixed at 12 and
// 26.
IndicatorOutput elder_impulse(Bars bars, Params params);

// levels.cpp
IndicatorOutput ichimoku(Bars bars, Params params);
// Parameter 0 picks the formula. Levels that a formula lacks still occupy their line.
IndicatorOutput pivot_points(Bars bars, Params params);

// stops.cpp
IndicatorOutput supertrend(Bars bars, Params params);
IndicatorOutput parabolic_sar(Bars bars, Params params);
IndicatorOutput chandelier_exit(Bars bars, Params params);
IndicatorOutput atr_trailing_stop(Bars bars, Params params);
IndicatorOutput zigzag(Bars bars, Params params);

}  // namespace kestro::indicators
