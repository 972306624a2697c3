// The registry kinds whose indicator charts differ from the usual.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace kestro {

// The search halves the list at each step and so needs it sorted; in an unsorted one it could miss
// a name that is there. Names must match whole and in case: "IndDecycler" does not find
// "IndEhlersDecycler". A name that is not listed gives false, and the chart keeps its usual look
// or bar count.
inline bool is_listed(std::span<const std::string_view> kinds, std::string_view name) {
    return std::ranges::binary_search(kinds, name);
}

// clang-format off
/// They start with 200 bars in view.
inline constexpr std::string_view WIDE_VIEW_INDICATORS[]{
    "IndATR", "IndAccumulationDistributionLine", "IndAnchoredVWAP", "IndAutocorrelation", "IndBollingerBands",
    "IndBollingerBandwidth", "IndBollingerPercentB", "IndCamarillaPivotPoints", "IndChaikinMoneyFlow",
    "IndChaikinOscillator", "IndChaikinVolatility", "IndChandelierExit", "IndCloseVolatility", "IndCorrelation",
    "IndCovariance", "IndCumulativeVolumeDelta", "IndDemandIndex", "IndDominantCyclePeriod", "IndDonchianChannels",
    "IndEaseOfMovement", "IndEfficiencyRatio", "IndFibonacciPivotPoints", "IndFractalDimension",
    "IndGarmanKlassVolatility", "IndGopalakrishnanRangeIndex", "IndHighLowRange", "IndHistoricalVolatility",
    "IndHurstExponent", "IndIntradayIntensityIndex", "IndKeltnerBandwidth", "IndKeltnerChannels",
    "IndKlingerVolumeOscillator", "IndKurtosis", "IndLinearRegressionForecast", "IndLinearRegressionIntercept",
    "IndLinearRegressionSlope", "IndMassIndex", "IndMedianPrice", "IndMoneyFlowIndex", "IndMoneyFlowVolume", "IndNATR",
    "IndNegativeVolumeIndex", "IndOBV", "IndParkinsonVolatility", "IndPercentageVolumeOscillator", "IndPercentileRank",
    "IndPositiveVolumeIndex", "IndRSquared", "IndRelativeVolatilityIndex", "IndRelativeVolume",
    "IndRogersSatchellVolatility", "IndShannonEntropy", "IndSkewness", "IndStandardError", "IndStandardPivotPoints",
    "IndStdDev", "IndTTMSqueeze", "IndTrueRange", "IndTwiggsMoneyFlow", "IndTypicalPrice", "IndUlcerIndex",
    "IndUpDownRatio", "IndUpDownVolumeRatio", "IndVWAP", "IndVWAPBands", "IndVariance", "IndVolatilityRatio",
    "IndVolatilityStop", "IndVolumeAverage", "IndVolumeDelta", "IndVolumeOscillator", "IndVolumePriceTrend",
    "IndVolumeRateOfChange", "IndVolumeWeightedMovingAverage", "IndVolumeZoneOscillator", "IndWeightedClose",
    "IndWilderVolatilitySystem", "IndWoodiePivotPoints", "IndYangZhangVolatility", "IndZScore",
};
// Stops the build when a name is added out of order. The order is by character code, with digits
// before capitals and capitals before small letters, so "IndATR" comes before
// "IndAccumulationDistributionLine". None of these names is in SHORT_DEMO_INDICATORS, so their
// charts begin with 250 bars, of which 200 fit the view. With 120 bars a count of 200 would exceed
// the data, and ChartView would show them all.
static_assert(std::ranges::is_sorted(WIDE_VIEW_INDICATORS));

/// Their candles are pale.
inline constexpr std::string_view MUTED_CANDLE_INDICATORS[]{
    "IndALMA", "IndAlligatorJaw", "IndAlligatorLips", "IndAlligatorTeeth", "IndChandeKrollStop",
    "IndChandelierExitLong", "IndChandelierExitShort", "IndChikouSpan", "IndDEMA", "IndDonchianLower",
    "IndDonchianMiddle", "IndDonchianUpper", "IndEMA", "IndEhlersDecycler", "IndEhlersSuperSmoother",
    "IndEhlersTrendline", "IndElderSafeZone", "IndFAMA", "IndFRAMA", "IndFractalDown", "IndFractalUp", "IndGaussianMA",
    "IndGuppyMMA", "IndHMA", "IndHalfTrend", "IndKAMA", "IndKijunSen", "IndLSMA", "IndLinReg", "IndMAEnvelopeLower",
    "IndMAEnvelopeUpper", "IndMAMA", "IndMcGinley", "IndMedianMA", "IndMovingAverageRibbon", "IndPSAR", "IndPivotPoint",
    "IndRMA", "IndRegressionChannel", "IndSMA", "IndSMMA", "IndSSLChannel", "IndSenkouSpanA", "IndSenkouSpanB",
    "IndSineWMA", "IndSupertrend", "IndT3", "IndTEMA", "IndTRIMA", "IndTSF", "IndTSMA", "IndTenkanSen", "IndUTBot",
    "IndVIDYA", "IndVWEMA", "IndVWMA", "IndWMA", "IndWildersMA", "IndZLEMA", "IndZigZag",
};
// The IndicatorChart constructor tests this list before WICKLESS_CANDLE_INDICATORS and takes the
// first match, so a name added to both would get pale candles with wicks. The two have no name in
// common now. The pale colours apply when there is no current theme.
static_assert(std::ranges::is_sorted(MUTED_CANDLE_INDICATORS));

/// Their candles are grey and have no wicks.
inline constexpr std::string_view WICKLESS_CANDLE_INDICATORS[]{
    "IndDecycler", "IndElderImpulse", "IndGannHiLoActivator", "IndJurikMovingAverage", "IndLaguerreFilter",
    "IndSuperSmoother",
};
// With a theme, these candles take its colours but still lack wicks. The names are in neither the
// wide nor the short list, so their charts open with all 250 demo bars in view.
static_assert(std::ranges::is_sorted(WICKLESS_CANDLE_INDICATORS));

/// They have no formula, but still draw the candles.
inline constexpr std::string_view PRICE_CANDLE_INDICATORS[]{
    "IndChandeKrollStop", "IndElderSafeZone", "IndGannHiLoActivator", "IndHalfTrend", "IndMedianMA",
    "IndMovingAverageRibbon", "IndSSLChannel", "IndTSMA", "IndUTBot", "IndVWEMA", "IndVolatilityStop",
    "IndWilderVolatilitySystem",
};
// Lists may overlap, as each settles a different question. The names here also appear in one of
// the lists above: "IndVolatilityStop" in the wide views, "IndGannHiLoActivator" among the
// wickless candles and "IndUTBot" among the muted ones. Renaming a kind therefore means changing
// it in each list that holds it.
static_assert(std::ranges::is_sorted(PRICE_CANDLE_INDICATORS));

/// They start with 120 made-up bars in place of 250.
inline constexpr std::string_view SHORT_DEMO_INDICATORS[]{
    "IndADX", "IndADXR", "IndALMA", "IndAccumulativeSwingIndex", "IndAlligatorJaw", "IndAlligatorLips",
    "IndAlligatorTeeth", "IndAroonDown", "IndAroonOscillator", "IndAroonUp", "IndChandeKrollStop",
    "IndChandelierExitLong", "IndChandelierExitShort", "IndChikouSpan", "IndDEMA", "IndDPO", "IndDX",
    "IndDonchianLower", "IndDonchianMiddle", "IndDonchianUpper", "IndEMA", "IndEhlersDecycler",
    "IndEhlersSuperSmoother", "IndEhlersTrendline", "IndElderRayBear", "IndElderRayBull", "IndElderSafeZone", "IndFAMA",
    "IndFRAMA", "IndFractalDimensionIndex", "IndFractalDown", "IndFractalUp", "IndGatorOscillator", "IndGaussianMA",
    "IndGuppyMMA", "IndHMA", "IndHalfTrend", "IndKAMA", "IndKijunSen", "IndLSMA", "IndLinReg", "IndLinRegAngle",
    "IndLinRegIntercept", "IndLinRegSlope", "IndMAEnvelopeLower", "IndMAEnvelopeUpper", "IndMAMA", "IndMcGinley",
    "IndMedianMA", "IndMinusDI", "IndMovingAverageRibbon", "IndPSAR", "IndPivotPoint", "IndPlusDI", "IndQStick",
    "IndRMA", "IndRWIHigh", "IndRWILow", "IndRegressionChannel", "IndSMA", "IndSMMA", "IndSSLChannel", "IndSenkouSpanA",
    "IndSenkouSpanB", "IndSineWMA", "IndSupertrend", "IndSwingIndex", "IndT3", "IndTEMA", "IndTRIMA", "IndTRIX",
    "IndTSF", "IndTSMA", "IndTenkanSen", "IndTrendIntensityIndex", "IndUTBot", "IndVHF", "IndVIDYA", "IndVWEMA",
    "IndVWMA", "IndVortex", "IndWMA", "IndWildersMA", "IndZLEMA", "IndZigZag",
};
// demo_bar_count looks names up here, both when a chart is built and when its demo bars are loaded
// again, so the two give the same number. The 120 bars equal the first 120 of the longer series.
// The names in MUTED_CANDLE_INDICATORS are all repeated here.
static_assert(std::ranges::is_sorted(SHORT_DEMO_INDICATORS));
// clang-format on

}  // namespace kestro
