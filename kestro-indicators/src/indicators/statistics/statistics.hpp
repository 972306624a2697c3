// Volatility, dispersion and regression.
#pragma once

#include "indicators/series.hpp"

namespace kestro::indicators {

// moments.cpp
IndicatorOutput standard_deviation(Bars bars, Params params);
IndicatorOutput variance(Bars bars, Params params);
// At equal spread, a window four times as long halves the result.
IndicatorOutput standard_error(Bars bars, Params params);
IndicatorOutput mean_deviation(Bars bars, Params params);
IndicatorOutput skewness(Bars bars, Params params);
IndicatorOutput kurtosis(Bars bars, Params params);
IndicatorOutput z_score(Bars bars, Params params);

// range_estimators.cpp
IndicatorOutput parkinson_volatility(Bars bars, Params params);
IndicatorOutput garman_klass_volatility(Bars bars, Params params);
IndicatorOutput rogers_satchell_volatility(Bars bars, Params params);
// Unlike the three above, this one also reads the previous close, so gaps between bars count.
IndicatorOutput yang_zhang_volatility(Bars bars, Params params);

// regression.cpp
IndicatorOutput regression_slope(Bars bars, Params params);
IndicatorOutput regression_intercept(Bars bars, Params params);
// Works on the raw slope in price per bar, so rescaling the prices changes the angle.
IndicatorOutput regression_angle(Bars bars, Params params);
IndicatorOutput r_squared(Bars bars, Params params);
IndicatorOutput time_series_forecast(Bars bars, Params params);
// In percent of the close; positive when the close lies above the forecast made one bar earlier.
IndicatorOutput forecast_oscillator(Bars bars, Params params);
IndicatorOutput squeeze_momentum(Bars bars, Params params);

// volatility.cpp
IndicatorOutput average_true_range(Bars bars, Params params);
IndicatorOutput normalized_atr(Bars bars, Params params);
// Ignores its parameters; they are there to keep the signature uniform.
IndicatorOutput true_range_line(Bars bars, Params params);
IndicatorOutput historical_volatility(Bars bars, Params params);
// Parameter 0 smooths the range, parameter 1 sets how many bars back it is compared.
IndicatorOutput chaikin_volatility(Bars bars, Params params);
IndicatorOutput ulcer_index(Bars bars, Params params);
IndicatorOutput choppiness_index(Bars bars, Params params);
// Uses one length for both the deviation and the averaging after it.
IndicatorOutput relative_volatility_index(Bars bars, Params params);
IndicatorOutput market_thermometer(Bars bars, Params params);

}  // namespace kestro::indicators
