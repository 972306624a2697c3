// Indicators that weigh prices by the volume traded.
#pragma once

#include "indicators/series.hpp"

namespace kestro::indicators {

/// The volume, times 1 for a close at the high down to -1 for one at the low.
double money_flow_volume(const Bar& bar);

/// The running sum of `money_flow_volume`.
Series accumulation_distribution_core(Bars bars);

// cumulative.cpp
IndicatorOutput volume(Bars bars, Params params);
IndicatorOutput on_balance_volume(Bars bars, Params params);
IndicatorOutput price_volume_trend(Bars bars, Params params);
IndicatorOutput accumulation_distribution(Bars bars, Params params);
IndicatorOutput accumulation_percent(Bars bars, Params params);
IndicatorOutput williams_accumulation_distribution(Bars bars, Params params);
IndicatorOutput negative_volume_index(Bars bars, Params params);
IndicatorOutput positive_volume_index(Bars bars, Params params);

// flow_oscillators.cpp
IndicatorOutput volume_ma(Bars bars, Params params);
IndicatorOutput chaikin_oscillator(Bars bars, Params params);
IndicatorOutput chaikin_money_flow(Bars bars, Params params);
IndicatorOutput money_flow_index(Bars bars, Params params);
IndicatorOutput volume_oscillator(Bars bars, Params params);
IndicatorOutput percentage_volume_oscillator(Bars bars, Params params);
IndicatorOutput volume_rate_of_change(Bars bars, Params params);
IndicatorOutput klinger_oscillator(Bars bars, Params params);
IndicatorOutput twiggs_money_flow(Bars bars, Params params);
IndicatorOutput intraday_intensity(Bars bars, Params params);
IndicatorOutput demand_index(Bars bars, Params params);

}  // namespace kestro::indicators
